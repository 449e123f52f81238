#pragma once

// The installed printers whose drivers are on the supported-driver list, as
// (printer name, driver name) pairs, and the model part that names a model's
// paper table, registry key and folder. Listing the installed printers is the
// spooler's job; showing them is the main window's.

#include <QList>
#include <QString>
#include <optional>

class SupportedDriverList;

struct PrinterPair
{
    QString printerName;
    QString driverName; // the model name, beginning with the maker word
    bool enrolled = false; // an administrator bound the printer to that model
};

// The installed printers, in the spooler's order, whose driver name equals a
// supported name exactly (case-sensitive), and those an administrator
// enrolled under a model of their own.
QList<PrinterPair> matchSupportedPrinters(const QList<PrinterPair>& installed,
                                          const SupportedDriverList& supported);

// The driver name paired with `printerName` (compared without regard to case);
// none for a printer without a pair.
std::optional<QString> driverNameOf(const QList<PrinterPair>& pairs, const QString& printerName);

// The driver name without the maker word and the blank after it; for a
// printer of another maker ("Estudio P900"), without its first word ("P900").
QString ModelPart(const QString& driverName);
