// The virtual spooler's printers file. Every printer it takes must describe a
// page the spooler can lay out: a resolution and paper sides in their ranges,
// and margins that leave a printable area.

#include "desktop/virtual_printer_file.h"
#include "fuzz/fuzz_check.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VirtualPrinterFile file;
    file.parse(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)),
               QStringLiteral("/printers"));
    for (const VirtualPrinter& printer : file.printers()) {
        const DeviceMetrics::Margins& m = printer.margins;
        fuzzCheck(printer.dpi >= 72 && printer.dpi <= 2880, "resolution in range");
        fuzzCheck(printer.paperWidth >= 250 && printer.paperWidth <= 30000 &&
                      printer.paperHeight >= 250 && printer.paperHeight <= 30000,
                  "paper sides in range");
        fuzzCheck(m.left >= 0 && m.top >= 0 && m.right >= 0 && m.bottom >= 0,
                  "margins not negative");
        fuzzCheck(std::int64_t(m.left) + m.right < printer.paperWidth &&
                      std::int64_t(m.top) + m.bottom < printer.paperHeight,
                  "margins leave a printable area");
    }
    return 0;
}
