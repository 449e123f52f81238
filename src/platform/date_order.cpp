#include "platform/date_order.h"

#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QLocale>

namespace {

// -1 while no test has fixed the order.
int g_forcedOrder = -1;

// Windows locale numbers name a language in their low ten bits and a region
// above them; 0x0A is Spanish, regions 1 and 3 are the two sort orders of
// Spain. Only that locale is ever asked for.
bool isSpanishOfSpain(int localeNumber)
{
    const int language = localeNumber & 0x3FF;
    const int region = localeNumber >> 10;
    return language == 0x0A && (region == 1 || region == 3);
}

} // namespace

int dateOrderOfPattern(const QString& pattern)
{
    // The first day, month and year letters outside quoted literal text.
    qsizetype day = -1, month = -1, year = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\'')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'd' && day < 0)
            day = i;
        else if (c == u'M' && month < 0)
            month = i;
        else if (c == u'y' && year < 0)
            year = i;
    }
    if (day < 0 || month < 0 || year < 0)
        return -1;
    if (year < month && month < day)
        return DateOrder::YearMonthDay;
    if (day < month)
        return DateOrder::DayMonthYear;
    return DateOrder::MonthDayYear;
}

int shortDateOrder()
{
    if (g_forcedOrder >= 0)
        return g_forcedOrder;
    const int localeNumber = storedText(Str::DateLocale).toInt();
    if (!isSpanishOfSpain(localeNumber))
        return DateOrder::DayMonthYear;
    const QLocale spain(QLocale::Spanish, QLocale::Spain);
    const int order = dateOrderOfPattern(spain.dateFormat(QLocale::ShortFormat));
    return order >= 0 ? order : DateOrder::DayMonthYear;
}

ScopedShortDateOrder::ScopedShortDateOrder(int order) : m_previous(g_forcedOrder)
{
    g_forcedOrder = order;
}

ScopedShortDateOrder::~ScopedShortDateOrder()
{
    g_forcedOrder = m_previous;
}
