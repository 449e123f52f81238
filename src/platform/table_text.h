#pragma once

// The string table's texts as Qt strings. Which number to look up stays with
// the caller; the table itself holds only the Spanish originals.

#include <QString>

// The text of string `id` in the language of the interface (see
// app/qt_translations.h), for every place that puts one on a widget, into a
// message or on a printed chart; an empty string when the table has no such
// entry.
QString tableText(int id);

// The Spanish original of string `id`, whatever the language of the
// interface: for texts that are stored in files or in the settings, which the
// printer driver and every later run read the same in every language.
QString storedText(int id);
