/*
 * Offers the printers by pairing the spooler's queues with the supported-driver list from the
 * working folder, then selects the default one. fill() relies on readSupportedDrivers() having
 * filled m_supported, and it rebuilds m_pairs and m_servers, which modelName() and serverOf()
 * read. It publishes the spooler's default to the registry before reading it back. Both no-printer
 * texts test the same causes in the same order.
 */
#include "app/printer_choice.h"

#include "files/list_control.h"
#include "files/registry_settings.h"
#include "platform/registry_store.h"
#include "platform/registry_transaction.h"
#include "platform/spooler.h"
#include "strings/string_ids.h"

#include <QDir>
#include <QStringList>
#include <string>

PrinterChoice::PrinterChoice(Spooler& spooler, RegistryStore& registry)
    : m_spooler(spooler), m_registry(registry)
{
}

bool PrinterChoice::readSupportedDrivers()
{
    // Only a result of 1 counts as read; any other value gives false.
    return m_supported.ReadSupportedDrivers(QDir::currentPath().toStdString()) == 1;
}

int PrinterChoice::fill(ListControl& list)
{
    // Each refill starts from nothing, so a printer gone from the spooler leaves no stale pair or
    // server entry for modelName() or serverOf().
    list.clear();
    m_pairs.clear();
    m_servers.clear();
    QList<PrinterPair> installed;
    for (const PrinterInfo& printer : m_spooler.printers()) {
        installed.append({printer.name, printer.driverName, printer.enrolled});
        // Only queues filtered by another machine's server get an entry; serverOf() gives an empty
        // string for the rest.
        if (!printer.server.isEmpty())
            m_servers.insert(printer.name, printer.server);
    }
    m_pairs = matchSupportedPrinters(installed, m_supported);
    // With no pair the list stays empty, and the default printer is neither published nor read.
    if (m_pairs.isEmpty())
        return Str::NoSuchPrinter;
    for (const PrinterPair& pair : m_pairs)
        list.addSorted(pair.printerName);

    // Publishing first makes the value read next the spooler's current default rather than one
    // left in the registry.
    publishDefaultPrinter();
    const std::optional<QString> defaultName = RegistrySettings(m_registry).ReadDefaultPrinter();
    if (!defaultName)
        return Str::CannotReadRegistry;
    int selected = 0;
    for (int i = 0; i < list.count(); ++i) {
        // A case-insensitive prefix match on the sorted list, first hit wins: with entries "lab"
        // and "Office2" and default "Office", index 1 is selected; with no hit, index 0 stays.
        if (list.text(i).startsWith(*defaultName, Qt::CaseInsensitive)) {
            selected = i;
            break;
        }
    }
    list.setCurrentIndex(selected);
    return 0;
}

QString PrinterChoice::whyNoPrinter() const
{
    // Causes are tested from the most basic up, so only the first that applies is reported.
    if (!m_spooler.isAnswering())
        return QStringLiteral("no printing system answers: is the CUPS scheduler (cupsd) running?");
    if (m_spooler.printers().empty())
        return QStringLiteral("no printer queue is set up: add the printer to CUPS first");
    QStringList models;
    for (int i = 0; i < m_supported.DriverCount(); ++i)
        models.append(QString::fromStdString(std::string(m_supported.driverName(i))));
    return QStringLiteral("no printer queue is of a supported model (%1) or bound to a model "
                          "(quillmere-correct-queue add QUEUE --model MODEL)")
        .arg(models.isEmpty() ? QStringLiteral("the list of supported models is empty")
                              : models.join(QStringLiteral(", ")));
}

QString PrinterChoice::adviceForNoPrinter() const
{
    if (!m_spooler.isAnswering())
        return tr("No responde ningún sistema de impresión: compruebe que CUPS está en marcha.");
    const std::vector<PrinterInfo> queues = m_spooler.printers();
    if (queues.empty())
        return tr("No hay ninguna cola de impresión: añada primero la impresora al sistema de "
                  "impresión (CUPS).");
    QStringList candidates;
    for (const PrinterInfo& queue : queues)
        candidates.append(QStringLiteral("%1 (%2)").arg(queue.name, queue.driverName));
    QStringList models;
    for (int i = 0; i < m_supported.DriverCount(); ++i)
        models.append(QString::fromStdString(std::string(m_supported.driverName(i))));
    // With one queue the command can be given as it is to be typed.
    const QString queue = queues.size() == 1 ? queues.front().name : tr("COLA");
    // The first supported model fills the command as an example; the placeholder is used only when
    // there is no model.
    const QString model = models.isEmpty() ? tr("MODELO") : models.front();
    return tr("Ninguna cola de impresión es de un modelo admitido ni está vinculada a uno. Un "
              "miembro del grupo lpadmin vincula una cola a su modelo con la orden:\n"
              "%1 add \"%2\" --model \"%3\"\n"
              "Colas que se pueden vincular: %4\n"
              "Modelos admitidos: %5")
        .arg(QStringLiteral(QUILL_CORRECT_QUEUE_COMMAND), queue, model,
             candidates.join(QStringLiteral(", ")),
             models.isEmpty() ? tr("ninguno") : models.join(QStringLiteral(", ")));
}

QString PrinterChoice::modelName(const QString& printerName) const
{
    return driverNameOf(m_pairs, printerName).value_or(QString());
}

QString PrinterChoice::deviceText(const PrinterInfo& printer)
{
    // A queue "Lab" with driver "D1" on port "usb0" gives "Lab,D1,usb0".
    return printer.name + u',' + printer.driverName + u',' + printer.port;
}

// The spooler decides which printer is the default; the registry value is
// only how the program and the driver side are told. Without a default the
// value is emptied, so that no stale name from an earlier session wins. A
// failed write is not fatal: reading the value back decides, and a value
// that cannot be read back is told (message 158). The key and the value are
// one store of the user's file.
void PrinterChoice::publishDefaultPrinter()
{
    const QString name = m_spooler.defaultPrinter();
    // A name the spooler no longer reports also gives no PrinterInfo, so it too ends as an empty
    // text.
    const std::optional<PrinterInfo> printer =
        name.isEmpty() ? std::nullopt : m_spooler.printer(name);
    const QString text = printer ? deviceText(*printer) : QString();
    const QString key = RegistrySettings::deviceKeyPath();
    RegistryTransaction device(m_registry);
    if (device.createKey(RegistryRoot::CurrentUser, key))
        static_cast<void>(device.writeString(RegistryRoot::CurrentUser, key,
                                             RegistrySettings::deviceValueName(), text));
    static_cast<void>(device.commit());
}
