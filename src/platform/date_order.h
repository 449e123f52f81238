#pragma once

// The short-date order of the program's date locale (string 191, "1034":
// Spanish as written in Spain). It decides how default file names and the
// date texts of adjustment files put day and month. The order comes from the
// locale data Qt ships; when that cannot be read, day-first is assumed,
// which is what the locale says anyway.

#include <QString>

namespace DateOrder {
constexpr int MonthDayYear = 0;
constexpr int DayMonthYear = 1;
constexpr int YearMonthDay = 2;
} // namespace DateOrder

// The order of the date locale: one of the DateOrder values.
int shortDateOrder();

// The order in which a date pattern such as "d/M/yy" names day, month and
// year, or -1 when the pattern does not name all three. Quoted literal text
// ('de') names nothing.
int dateOrderOfPattern(const QString& pattern);

// Makes shortDateOrder() answer `order` while it lives, so that tests can
// check both orders on any machine.
class ScopedShortDateOrder
{
public:
    explicit ScopedShortDateOrder(int order);
    ~ScopedShortDateOrder();
    ScopedShortDateOrder(const ScopedShortDateOrder&) = delete;
    ScopedShortDateOrder& operator=(const ScopedShortDateOrder&) = delete;

private:
    int m_previous = -1;
};
