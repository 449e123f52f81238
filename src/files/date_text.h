#pragma once

// The short date-and-time text shown for an adjustment file,
// "dd/mm/yy hh:mm" with day, month and year in the given short-date order
// (normally shortDateOrder(), the order of the program's locale). Which
// moment a file's text shows is left to the record file classes.

#include "platform/date_order.h"

#include <QDateTime>
#include <QString>

// "%02d/%02d/%02d %02d:%02d": the date in `order` (a DateOrder value) with a
// two-digit year, then hour and minute.
QString formatDateText(int year, int month, int day, int hour, int minute, int order);
// The same for a moment, shown in local time.
QString formatDateText(const QDateTime& when, int order);
