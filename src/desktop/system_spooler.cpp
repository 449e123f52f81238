/*
 * Keeps the process's one spooler in a function-local static that get fills on first use from
 * QUILLMERE_SPOOLER and replace swaps.
 */
#include "desktop/system_spooler.h"

#include "desktop/cups_spooler.h"
#include "desktop/virtual_spooler.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

namespace {

std::unique_ptr<Spooler>& processSpooler()
{
    static std::unique_ptr<Spooler> spooler;
    return spooler;
}

std::unique_ptr<Spooler> spoolerFromEnvironment()
{
    // An unset variable reads as empty, so CUPS is the default.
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

Spooler& SystemSpooler::get()
{
    std::unique_ptr<Spooler>& spooler = processSpooler();
    // After replace with null, the next get builds a fresh spooler from the environment.
    if (!spooler)
        spooler = spoolerFromEnvironment();
    return *spooler;
}

std::unique_ptr<Spooler> SystemSpooler::replace(std::unique_ptr<Spooler> spooler)
{
    // References that get returned earlier refer to the old spooler, which lives only as long as
    // the returned pointer keeps it.
    std::swap(processSpooler(), spooler);
    return spooler;
}
