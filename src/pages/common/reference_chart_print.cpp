/*
 * Prints the reference chart and the check chart through one path that differs only in how the
 * patch chart is built. printPatchSheet records the file choice in the registry, builds the
 * ChartRequest, optionally adds a plain gray picture, builds the patch chart with the given
 * callback and hands the request to the shared printer. Each failure stops the path with a failed
 * outcome: registry and print failures are shown through showPrintOutcome, picture failures
 * through reportPictureFailure.
 */
#include "pages/common/reference_chart_print.h"

#include "desktop/message_box.h"
#include "files/registry_settings.h"
#include "pages/common/page_context.h"
#include "pages/common/picture_failure.h"
#include "pages/common/print_outcome_message.h"
#include "pages/common/wizard_session.h"
#include "print/chart_request.h"
#include "print/shared_chart_printer.h"
#include "strings/string_ids.h"

#include <functional>

namespace {

// Builds the patch chart in the picture it is given; loaded, or the failure.
using PatchChartBuild = std::function<PictureLoad(ReferenceChart&)>;

PrintOutcome printPatchSheet(QWidget& page, const PageContext& context,
                             const WizardSession& session, const ReferenceChartJob& job,
                             const PatchChartBuild& buildPatchChart)
{
    const WizardSelection& selection = session.selection();
    // The registry is written before anything is built, so a failure here stops the print before
    // any picture is loaded.
    if (!RegistrySettings(context.registry)
             .WriteFileChoice(selection.shortModelName(), AdjustmentKind::Ton, false))
        return showPrintOutcome(&page, PrintOutcome::failed(Str::CannotWriteRegistry));

    // The header names the printer's model, even where the page shows the
    // generic paper table in its place: that table is no printer.
    ChartRequest request(job.chartType, selection.printerName, selection.paperKey,
                         selection.shortModelName(), selection.paperName);
    if (job.withPlainGrays) {
        const auto plain = ReferenceGrayImage::Template::Plain;
        auto grays = std::make_shared<ReferenceGrayImage>(plain);
        const PictureLoad built = grays->build(nullptr, nullptr, nullptr);
        if (!built.isLoaded()) {
            reportPictureFailure(&page, built, ReferenceGrayImage::templateFileName(plain));
            // Returned directly rather than through showPrintOutcome, since reportPictureFailure
            // has already told the user whatever there was to tell.
            return PrintOutcome::failed(built.message());
        }
        request.resultImage = std::move(grays);
    }
    auto patchChart = std::make_shared<ReferenceChart>();
    const PictureLoad built = buildPatchChart(*patchChart);
    if (!built.isLoaded()) {
        reportPictureFailure(&page, built, ReferenceChart::templateFileName());
        return PrintOutcome::failed(built.message());
    }
    request.patchChart = std::move(patchChart);
    return showPrintOutcome(&page, context.charts.print(&page, request));
}

} // namespace

PrintOutcome printReferenceChart(QWidget& page, const PageContext& context,
                                 const WizardSession& session, const ReferenceChartJob& job)
{
    return printPatchSheet(page, context, session, job, [&](ReferenceChart& chart) {
        return chart.build(session.balance().lattice(), job.selections);
    });
}

PrintOutcome printCheckChart(QWidget& page, const PageContext& context,
                             const WizardSession& session, const CheckChart& chart)
{
    // A check chart takes no selections and no plain grays; its patches come from buildCheck.
    const ReferenceChartJob job{ChartType::Check, {}, false};
    return printPatchSheet(page, context, session, job,
                           [&](ReferenceChart& sheet) { return sheet.buildCheck(chart); });
}
