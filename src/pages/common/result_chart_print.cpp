/*
 * Prints a result chart in three steps: it puts the job's model file in force in the registry
 * store and, when the context has a put-in-force hook, through that hook; it builds the reference
 * gray picture from the request's gray strips; then it hands the request with that picture to the
 * shared chart printer. A failure at any step ends the print before the sheet is sent.
 */
#include "pages/common/result_chart_print.h"

#include "desktop/message_box.h"
#include "files/registry_settings.h"
#include "pages/common/page_context.h"
#include "pages/common/picture_failure.h"
#include "pages/common/print_outcome_message.h"
#include "print/shared_chart_printer.h"
#include "strings/string_ids.h"

PrintOutcome printResultChart(QWidget& owner, const PageContext& context, const ResultChartJob& job)
{
    // An empty model skips both steps that put a file in force, so the store is left as it is. A
    // failed write is told here and then returned as failed.
    if (!job.modelInForce.isEmpty() &&
        !RegistrySettings(context.registry)
             .WriteFileChoice(job.modelInForce, AdjustmentKind::Ton, true))
        return showPrintOutcome(&owner, PrintOutcome::failed(Str::CannotWriteRegistry));
    // A server that refused the balance would print the sheet with another
    // one; the refusal has been told, and nothing prints.
    if (!job.modelInForce.isEmpty() && context.putInForce && !context.putInForce())
        return PrintOutcome::cancelled();

    // A local copy of the request, so the job stays as it was given while the picture is added to
    // the copy.
    ChartRequest request = job.request;
    // A request without gray strips falls back to a default renderer, whose level table and patch
    // numbers then feed the picture.
    const GrayStripRenderer strips = request.grayStrips.value_or(GrayStripRenderer{});
    const ReferenceGrayImage::LevelTable levels = strips.levelTable();
    auto image = std::make_shared<ReferenceGrayImage>(job.grayTemplate);
    // Only with levelsFromStrips does the picture get the strips' level table; otherwise null is
    // passed for it. Both patch number lists are passed in every case.
    const PictureLoad built = image->build(job.levelsFromStrips ? &levels : nullptr,
                                           &strips.mainPatchNumbers(), &strips.extraPatchNumbers());
    if (!built.isLoaded()) {
        reportPictureFailure(&owner, built, ReferenceGrayImage::templateFileName(job.grayTemplate));
        // Returned without showPrintOutcome, since reportPictureFailure has just told the user
        // about the picture.
        return PrintOutcome::failed(built.message());
    }
    request.resultImage = std::move(image);
    return showPrintOutcome(&owner, context.charts.print(&owner, request));
}
