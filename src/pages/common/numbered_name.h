#pragma once

// Names for numbered copies of a file: "tono.gap" becomes "tono01.gap" up to
// "tono05.gap", taking the smallest number that the folder does not hold
// yet. Numbering a numbered name ("tono02.gap") numbers its base name. Only
// the name is made; nothing is written.

#include <QString>

// The new name, or an empty text when the name has no point or all five
// numbers are taken. Names in the folder are compared without regard to case.
QString numberedName(const QString& folder, const QString& fileName);
