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

PrintOutcome printReferenceChart(QWidget& page, const PageContext& context,
                                 const WizardSession& session, const ReferenceChartJob& job)
{
    const WizardSelection& selection = session.selection();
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
            return PrintOutcome::failed(built.message());
        }
        request.resultImage = std::move(grays);
    }
    auto patchChart = std::make_shared<ReferenceChart>();
    const PictureLoad built = patchChart->build(session.balance().lattice(), job.selections);
    if (!built.isLoaded()) {
        reportPictureFailure(&page, built, ReferenceChart::templateFileName());
        return PrintOutcome::failed(built.message());
    }
    request.patchChart = std::move(patchChart);
    return showPrintOutcome(&page, context.charts.print(&page, request));
}
