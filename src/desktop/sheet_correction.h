#pragma once

// What the printer does to a sheet's pixels before they reach the paper, for
// a spooler that keeps a picture of each printed sheet: given the printer's
// driver name, it changes the picture in place into what that printer would
// print. The spooler only calls it; which correction is in force is the
// caller's to know (the printing side lives above the platform).

#include <QString>
#include <functional>

class QImage;

using SheetCorrection = std::function<void(const QString& driverName, QImage& sheet)>;
