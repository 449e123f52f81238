#include "files/date_text.h"

#include <QLocale>

DateOrder localeDateOrder()
{
    // Locale 1034 of the string table is Spanish as written in Spain. A locale
    // made by name carries none of the user's overrides, as the program wants.
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    return dateOrderOfPattern(spanish.dateFormat(QLocale::ShortFormat), DateOrder::DayMonthYear);
}

DateOrder dateOrderOfPattern(QStringView pattern, DateOrder fallback)
{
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
        return fallback;
    if (year < day && year < month)
        return DateOrder::YearMonthDay;
    return day < month ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
}

QString formatDateText(int year, int month, int day, int hour, int minute, DateOrder order)
{
    const int yy = year % 100;
    int a = day, b = month, c = yy;
    if (order == DateOrder::MonthDayYear) {
        a = month;
        b = day;
    } else if (order == DateOrder::YearMonthDay) {
        a = yy;
        c = day;
    }
    return QString::asprintf("%02d/%02d/%02d %02d:%02d", a, b, c, hour, minute);
}

QString formatDateText(const QDateTime& when, DateOrder order)
{
    const QDateTime local = when.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    return formatDateText(d.year(), d.month(), d.day(), t.hour(), t.minute(), order);
}
