#pragma once

// The short date-and-time text shown for an adjustment file,
// "dd/mm/yy hh:mm" with day, month and year in the order of the program's
// locale (Spanish, Spain). Which moment a file's text shows is left to the
// record file classes.

#include <QDateTime>
#include <QString>
#include <QStringView>

// Order of day, month and year in a short date.
enum class DateOrder
{
    MonthDayYear = 0,
    DayMonthYear = 1,
    YearMonthDay = 2
};

// The short-date order of the Spanish (Spain) locale as Qt's locale data
// gives it, ignoring the user's own overrides; day-first when the data says
// nothing usable.
DateOrder localeDateOrder();

// The order a short-date pattern such as "d/M/yy" uses; `fallback` when the
// pattern lacks a day, month or year.
DateOrder dateOrderOfPattern(QStringView pattern, DateOrder fallback);

// "%02d/%02d/%02d %02d:%02d": the date in `order` with a two-digit year, then
// hour and minute.
QString formatDateText(int year, int month, int day, int hour, int minute, DateOrder order);
QString formatDateText(const QDateTime& when, DateOrder order);
