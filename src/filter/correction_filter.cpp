#include "filter/correction_filter.h"

#include "correction/correction_lookup.h"
#include "filter/ppd_make_and_model.h"
#include "platform/cups_raster_copier.h"
#include "platform/file_registry_store.h"
#include "printer/printer_pairs.h"

#include <QFile>
#include <cstdio>

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
// The descriptors the printing system connects a filter to.
constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;

// One line to the printing system's log; the prefix sets its level.
void say(const char* level, const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "%s: %s\n", level, line.trimmed().toUtf8().constData());
}

} // namespace

int CorrectionFilter::run()
{
    // "job user title copies options", and the file to read when it is not
    // standard input.
    if (m_arguments.size() != 5 && m_arguments.size() != 6) {
        say("ERROR", QStringLiteral("Usage: quillmere-correct job-id user title copies options [file]"));
        return kFailed;
    }
    QFile file;
    int input = kStandardInput;
    if (m_arguments.size() == 6) {
        file.setFileName(m_arguments[5]);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            say("ERROR", QStringLiteral("Cannot open the print file %1.").arg(m_arguments[5]));
            return kFailed;
        }
        input = file.handle();
    }

    const QString model = modelFolder();
    FileRegistryStore store;
    const CorrectionInForce found =
        model.isEmpty() ? CorrectionInForce{} : CorrectionLookup(store).forModel(model);
    report(found, model);

    CupsRasterCopier::RgbPixels correct;
    if (found.tables) {
        correct = [&tables = *found.tables](std::span<std::uint8_t> pixels) {
            tables.apply(pixels);
        };
    }
    const CupsRasterCopier::Result result = CupsRasterCopier(input, kStandardOutput).copy(correct);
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

QString CorrectionFilter::modelFolder()
{
    const QString ppd = qEnvironmentVariable("PPD");
    const QString makeAndModel = ppd.isEmpty() ? QString() : ppdMakeAndModel(ppd);
    if (makeAndModel.isEmpty())
        say("WARNING", QStringLiteral("The queue's PPD names no printer model: no gray balance "
                                      "correction."));
    return ModelPart(makeAndModel);
}

void CorrectionFilter::report(const CorrectionInForce& found, const QString& modelFolder)
{
    switch (found.problem) {
    case CorrectionProblem::None:
        say("INFO", QStringLiteral("Gray balance of %1: %2").arg(modelFolder, found.path));
        return;
    case CorrectionProblem::NotInForce:
        if (!modelFolder.isEmpty())
            say("INFO", QStringLiteral("No gray balance is in force for %1.").arg(modelFolder));
        return;
    default: {
        // The program's own text for the driver when it stored one; the code
        // and the file tell the administrator the rest.
        const QString text = found.errorText.isEmpty()
                                 ? QStringLiteral("The gray balance file cannot be used.")
                                 : found.errorText;
        say("WARNING", QStringLiteral("%1 (%2: %3)").arg(text, found.errorCode, found.path));
    }
    }
}
