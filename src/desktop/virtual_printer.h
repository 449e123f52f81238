#pragma once

// One printer of the virtual spooler: what the spooler reports about it and
// the page it prints on by default. Made by VirtualPrinterFile from a line of
// the printers file.

#include "platform/device_metrics.h"
#include "platform/printer_info.h"

struct VirtualPrinter
{
    PrinterInfo info;
    int dpi = 0;
    int paperWidth = 0;  // tenths of a millimetre, portrait
    int paperHeight = 0; // tenths of a millimetre
    DeviceMetrics::Margins margins;
};
