#pragma once

// The printers the main window offers: the installed printers whose driver is
// on the supported-driver list or that an administrator enrolled, paired with their driver (model) names, and
// the default printer that is selected first. The default printer reaches the
// program the way the driver side expects it, as the user's "Device" value in
// the registry, so the spooler's default is published there before it is
// read. Showing the messages and reacting to a choice are the main window's.

#include "printer/printer_pairs.h"
#include "printer/supported_driver_list.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>

class ListControl;
class RegistryStore;
class Spooler;
struct PrinterInfo;

class PrinterChoice
{
    Q_DECLARE_TR_FUNCTIONS(PrinterChoice)

public:
    // Both must outlive the object.
    PrinterChoice(Spooler& spooler, RegistryStore& registry);

    // Reads the supported-driver list from the working folder; false when it
    // cannot be read.
    [[nodiscard]] bool readSupportedDrivers();

    // Fills `list` (sorted) with the supported printers and selects the
    // first entry that begins with the default printer's name, entry 0 when
    // none does. 0 on success, otherwise the message to show: 124 when no
    // supported printer is installed, 158 when the default printer cannot be
    // read back from the registry.
    [[nodiscard]] int fill(ListControl& list);

    // Why fill() found no printer to offer, in one line for a terminal: no
    // printing system answering, no queue at all, or no queue of a
    // supported model (naming the supported models).
    QString whyNoPrinter() const;

    // What the person at the screen can do when fill() found no printer to
    // offer, in their language: start the printing system, add a queue, or
    // bind one of the queues there are to a model with the queue command
    // (naming the queues and the supported models).
    QString adviceForNoPrinter() const;

    // The driver name paired with a listed printer; empty for any other name.
    QString modelName(const QString& printerName) const;
    // The other machine's CUPS server that filters a listed printer's queue;
    // empty for this machine's (see PrinterInfo::server).
    QString serverOf(const QString& printerName) const { return m_servers.value(printerName); }

    const QList<PrinterPair>& pairs() const { return m_pairs; }

    // "name,driver,port", the form in which the registry keeps the default printer.
    static QString deviceText(const PrinterInfo& printer);

private:
    void publishDefaultPrinter();

    Spooler& m_spooler;
    RegistryStore& m_registry;
    SupportedDriverList m_supported;
    QList<PrinterPair> m_pairs;
    QHash<QString, QString> m_servers; // by printer name, for queues of another server
};
