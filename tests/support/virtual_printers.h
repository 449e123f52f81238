#pragma once

// Virtual printers for tests: a printer of the virtual spooler described in
// code, with a small page (72 dpi unless asked) so that pictures of printed
// sheets stay small.

#include "desktop/virtual_printer.h"

#include <QString>

inline VirtualPrinter testPrinter(const QString& name, const QString& driverPath, int dpi = 72,
                                  int paperWidth = 2100, int paperHeight = 2970,
                                  DeviceMetrics::Margins margins = {50, 50, 50, 100})
{
    VirtualPrinter printer;
    printer.info = {name, QStringLiteral("NALVO Lumen 7000"), driverPath,
                    QStringLiteral("virtual:") + name};
    printer.dpi = dpi;
    printer.paperWidth = paperWidth;
    printer.paperHeight = paperHeight;
    printer.margins = margins;
    return printer;
}
