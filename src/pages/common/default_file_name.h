#pragma once

// The name proposed for a new adjustment file: the date and time it was
// begun, so that two new files of one day do not collide. Day and month come
// in the order of the program's date locale.

#include <QDateTime>
#include <QString>

// "DDMM_hhmm" with the day-first order, "MMDD_hhmm" with any other.
QString defaultFileName(const QDateTime& when, int dateOrder);

// The name for the current local time and the date locale's order.
QString defaultFileName();
