/*
 * Finds an installed printer by name, asking printers() anew on each call.
 */
#include "platform/spooler.h"

std::optional<PrinterInfo> Spooler::printer(const QString& name) const
{
    for (const PrinterInfo& info : printers()) {
        if (info.name.compare(name, Qt::CaseInsensitive) == 0)
            return info;
    }
    return std::nullopt;
}
