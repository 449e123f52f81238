#include "platform/spooler.h"

#include "platform/cups_spooler.h"
#include "platform/job_settings.h"
#include "platform/job_settings_dialog.h"
#include "platform/virtual_spooler.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

namespace {

std::unique_ptr<Spooler>& systemSpooler()
{
    static std::unique_ptr<Spooler> spooler;
    return spooler;
}

std::unique_ptr<Spooler> spoolerFromEnvironment()
{
    const QString choice = qEnvironmentVariable("QUILLMERE_SPOOLER");
    if (choice.isEmpty() || choice == QLatin1String("cups"))
        return std::make_unique<CupsSpooler>();
    const QLatin1String virtualPrefix("virtual:");
    if (choice.startsWith(virtualPrefix)) {
        const QString file = choice.mid(virtualPrefix.size());
        QString output = qEnvironmentVariable("QUILLMERE_SPOOLER_OUTPUT");
        if (output.isEmpty())
            output = QFileInfo(file).absoluteDir().filePath(QStringLiteral("output"));
        return VirtualSpooler::fromFile(file, output);
    }
    // An unknown choice must not send jobs anywhere unexpected: no printers.
    qWarning().noquote() << "QUILLMERE_SPOOLER: unknown spooler" << choice;
    return std::make_unique<VirtualSpooler>(std::vector<VirtualPrinter>{}, QString());
}

} // namespace

std::optional<PrinterInfo> Spooler::printer(const QString& name) const
{
    for (const PrinterInfo& info : printers()) {
        if (info.name.compare(name, Qt::CaseInsensitive) == 0)
            return info;
    }
    return std::nullopt;
}

bool Spooler::editJobSettings(QWidget* owner, const QString& printer, JobSettings& settings)
{
    if (jobSettingsSize(printer) != settings.size() || !settings.isValid())
        return false;
    return JobSettingsDialog::edit(owner, printer, settings, resolutions(printer));
}

Spooler& Spooler::system()
{
    std::unique_ptr<Spooler>& spooler = systemSpooler();
    if (!spooler)
        spooler = spoolerFromEnvironment();
    return *spooler;
}

std::unique_ptr<Spooler> Spooler::replaceSystem(std::unique_ptr<Spooler> spooler)
{
    std::swap(systemSpooler(), spooler);
    return spooler;
}
