#pragma once

// The string table's texts as Qt strings, for every place that puts one on a
// widget, into a message or into a file name. Which number to look up stays
// with the caller; the table itself stays free of Qt.

#include <QString>

// The text of string `id`, or an empty string when the table has no such entry.
QString tableText(int id);
