/*
 * Builds the short date text from three two-digit date fields laid out by the order, then hour and
 * minute; the year keeps only its last two digits, so 2031 shows as 31.
 */
#include "files/date_text.h"

QString formatDateText(int year, int month, int day, int hour, int minute, int order)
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

QString formatDateText(const QDateTime& when, int order)
{
    const QDateTime local = when.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    return formatDateText(d.year(), d.month(), d.day(), t.hour(), t.minute(), order);
}
