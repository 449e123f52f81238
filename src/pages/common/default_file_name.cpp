/*
 * Builds the proposed file name from a date and time, putting the day or the month first according
 * to the given date order.
 */
#include "pages/common/default_file_name.h"

#include "platform/date_order.h"

QString defaultFileName(const QDateTime& when, int dateOrder)
{
    const QDate date = when.date();
    const QTime time = when.time();
    const bool dayFirst = dateOrder == DateOrder::DayMonthYear;
    // Each field is padded to two digits: 7 March at 09:05 gives "0703_0905" day-first and
    // "0307_0905" with any other order.
    return QString::asprintf("%02d%02d_%02d%02d", dayFirst ? date.day() : date.month(),
                             dayFirst ? date.month() : date.day(), time.hour(), time.minute());
}

QString defaultFileName()
{
    return defaultFileName(QDateTime::currentDateTime(), shortDateOrder());
}
