#pragma once

// The make and model a queue's PPD gives its printer, the way the printing
// system names the queue's printer-make-and-model: the "*NickName", or the
// "*ModelName" when there is none. Only those two lines are read; the rest of
// the PPD is the printing system's business.

#include <QString>

// The make and model, or empty when the file cannot be read or names none.
QString ppdMakeAndModel(const QString& ppdPath);
