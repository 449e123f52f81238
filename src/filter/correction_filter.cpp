#include "filter/correction_filter.h"

#include "correction/correction_lookup.h"
#include "filter/job_language.h"
#include "filter/job_options.h"
#include "filter/queue_ppd.h"
#include "platform/cups_raster_copier.h"
#include "platform/file_registry_store.h"
#include "platform/registry_snapshot.h"
#include "platform/table_text.h"
#include "printer/printer_pairs.h"
#include "strings/string_ids.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
// The descriptors the printing system connects a filter to.
constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;
// The filter arguments: job, user, title, copies, options and the optional file.
constexpr qsizetype kOptionsArgument = 4;
constexpr qsizetype kFileArgument = 5;

// One line to the printing system's log; the prefix sets its level.
void say(const char* level, const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "%s: %s\n", level, line.trimmed().toUtf8().constData());
}

// The raster the printer takes: the job's final format on a driverless
// queue, where this filter is the last step; CUPS raster for a driver.
CupsRasterCopier::Format outputFormat()
{
    const QString final = qEnvironmentVariable("FINAL_CONTENT_TYPE");
    if (final == QLatin1String("image/pwg-raster"))
        return CupsRasterCopier::Format::PwgRaster;
    if (final == QLatin1String("image/urf"))
        return CupsRasterCopier::Format::AppleRaster;
    return CupsRasterCopier::Format::CupsRaster;
}

} // namespace

int CorrectionFilter::run()
{
    if (m_arguments.size() != kFileArgument && m_arguments.size() != kFileArgument + 1) {
        say("ERROR", QStringLiteral("Usage: quillmere-correct job-id user title copies options [file]"));
        return kFailed;
    }
    QFile file;
    int input = kStandardInput;
    if (m_arguments.size() == kFileArgument + 1) {
        file.setFileName(m_arguments[kFileArgument]);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            say("ERROR", QStringLiteral("Cannot open the print file %1.").arg(file.fileName()));
            return kFailed;
        }
        input = file.handle();
    }

    const CorrectionInForce found = correctionForJob(QueuePpd::read(qEnvironmentVariable("PPD")));
    CupsRasterCopier::RgbPixels correct;
    if (found.tables) {
        correct = [&tables = *found.tables](std::span<std::uint8_t> pixels) {
            tables.apply(pixels);
        };
    }
    const CupsRasterCopier::Result result =
        CupsRasterCopier(input, kStandardOutput, outputFormat()).copy(correct);
    if (result.outcome != CupsRasterCopier::Outcome::Copied) {
        say("ERROR", result.problem);
        return kFailed;
    }
    if (found.tables && result.rgbPages < result.pages) {
        say("WARNING", QStringLiteral("%1 of %2 pages are not 8-bit RGB and were not corrected.")
                           .arg(result.pages - result.rgbPages)
                           .arg(result.pages));
    }
    return kDone;
}

CorrectionInForce CorrectionFilter::correctionForJob(const QueuePpd& ppd) const
{
    const QString switchValue = JobOptions(m_arguments[kOptionsArgument]).value(
        QString::fromLatin1(QueuePpd::kSwitchKeyword));
    const bool off = switchValue.isEmpty()
                         ? !ppd.correctsByDefault()
                         : switchValue.compare(QLatin1String("Off"), Qt::CaseInsensitive) == 0;
    if (off) {
        say("INFO", QStringLiteral("The gray balance correction is switched off for this job."));
        return {};
    }
    if (std::optional<CorrectionInForce> published = publishedCorrection(ppd))
        return *published;
    const QString model = ppd.printerModel();
    if (model.isEmpty()) {
        const QString queue = qEnvironmentVariable("PRINTER", QStringLiteral("QUEUE"));
        say("WARNING",
            QStringLiteral("The queue %1 is bound to no printer model, so its prints get no gray "
                           "balance correction. Bind it as an administrator with: "
                           "quillmere-correct-queue add %1 --model \"NALVO Lumen 7000\" (the "
                           "queue's model as the program lists it).")
                .arg(queue));
        return {};
    }
    const QString modelFolder = ModelPart(model);
    // One reading of the store for the whole job: the flag, the file name and
    // the error text then come from the same version of it.
    const FileRegistryStore files;
    RegistrySnapshot store(files);
    const CorrectionInForce found = CorrectionLookup(store).forModel(modelFolder);
    if (found.problem == CorrectionProblem::NotInForce &&
        store.holdsNoKey(RegistryRoot::LocalMachine))
        reportEmptyStore(files.hivePath(RegistryRoot::LocalMachine), modelFolder);
    else
        report(found, modelFolder);
    return found;
}

std::optional<CorrectionInForce> CorrectionFilter::publishedCorrection(const QueuePpd& ppd)
{
    const PublishedCorrection& published = ppd.published();
    const PublishedCorrection::Origin& origin = published.origin();
    const QString queue = qEnvironmentVariable("PRINTER", QStringLiteral("QUEUE"));
    switch (published.state()) {
    case PublishedCorrection::State::Absent:
        return std::nullopt;
    case PublishedCorrection::State::InForce: {
        say("INFO", QStringLiteral("Gray balance published to the queue %1: %2 of %3, published by "
                                   "%4 from %5 at %6.")
                        .arg(queue, published.fileName(), published.fileDate(), origin.by,
                             origin.from, origin.at));
        CorrectionInForce found;
        found.tables = CorrectionTables(*published.tables());
        found.problem = CorrectionProblem::None;
        found.path = published.fileName();
        return found;
    }
    case PublishedCorrection::State::Off:
        say("INFO",
            QStringLiteral("The gray balance is switched off for the queue %1, published by "
                           "%2 from %3 at %4.")
                .arg(queue, origin.by, origin.from, origin.at));
        return CorrectionInForce{};
    case PublishedCorrection::State::Damaged:
        // Never the tables of a block that does not add up, nor the server's
        // own store in place of what a workstation published: the print goes
        // out plain and the administrator learns why.
        say("WARNING", QStringLiteral("The gray balance published to the queue %1 is damaged (%2) "
                                      "and is not applied: its prints are not corrected. Put the "
                                      "gray balance in force again from the program.")
                           .arg(queue, published.problem()));
        return CorrectionInForce{};
    }
    return std::nullopt;
}

void CorrectionFilter::reportEmptyStore(const QString& storeFile, const QString& modelFolder)
{
    // Not a gray balance switched off: the program has saved nothing where
    // this filter looks (never run on this machine, or the filter pointed at
    // another folder), which the administrator should hear of.
    const QString state = QFileInfo::exists(storeFile) ? QStringLiteral("is empty")
                                                       : QStringLiteral("does not exist");
    say("WARNING", QStringLiteral("The settings store %1 %2, so no gray balance can be in force "
                                  "for %3: its prints are not corrected.")
                       .arg(storeFile, state, modelFolder));
}

void CorrectionFilter::report(const CorrectionInForce& found, const QString& modelFolder)
{
    switch (found.problem) {
    case CorrectionProblem::None:
        say("INFO", QStringLiteral("Gray balance of %1: %2").arg(modelFolder, found.path));
        return;
    case CorrectionProblem::NotInForce:
        // The program switches the gray balance off on purpose (for its
        // reference charts, say): nothing is wrong.
        say("INFO", QStringLiteral("No gray balance is in force for %1.").arg(modelFolder));
        return;
    default: {
        // The program's own text for the driver when it stored one; the code
        // and the file tell the administrator the rest.
        const QString text = found.errorText.isEmpty()
                                 ? QStringLiteral("The gray balance file cannot be used.")
                                 : found.errorText;
        say("WARNING", QStringLiteral("%1 (%2: %3)").arg(text, found.errorCode, found.path));
        tellWhoPrinted(found);
    }
    }
}

void CorrectionFilter::tellWhoPrinted(const CorrectionInForce& found)
{
    // The stored text above is for the administrator and names a program of
    // another system. The person who printed learns, in their language, what
    // became of the print and what to do; as the job's last warning it is
    // also the state message a print dialog shows beside the job.
    const char* notice = QT_TRANSLATE_NOOP(
        "CorrectionFilter",
        "%1: esta impresión sale sin el balance de grises, porque no se puede usar el archivo %2. "
        "Abra %1 y elija otro archivo de balance de grises para esta impresora, o vuelva a "
        "guardar el balance de grises.");
    const QString text = JobLanguage().text("CorrectionFilter", notice);
    say("WARNING", text.arg(storedText(Str::ProductTitle), QFileInfo(found.path).fileName()));
}
