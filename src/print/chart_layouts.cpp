/*
 * Draws one chart page: the logo at the origin, then a column of label and value lines through
 * ChartText at point offsets from the top, then the pictures. draw() picks the text block by chart
 * type. The proof and the ring-around hand their pictures to their own sheet classes, and every
 * other type goes through ChartPictures. Several choices compare ChartType values with < and >, so
 * they rely on the enum's declared order. The print date comes from the injected clock each time a
 * block is drawn.
 */
#include "print/chart_layouts.h"

#include "files/date_text.h"
#include "render/artwork.h"
#include "render/painter_state.h"
#include "platform/table_text.h"
#include "print/chart_request.h"
#include "print/chart_pictures.h"
#include "print/chart_text.h"
#include "print/page_metrics.h"
#include "print/proof_sheet.h"
#include "print/reference_chart.h"
#include "print/ring_around_sheet.h"
#include "strings/string_ids.h"

#include <QDir>
#include <QPainter>

namespace {

constexpr int TextSize = 50;      // tenths of a point, scaled by the page
// Worked example: a 240 x 60 logo gives page.points(96) by page.points(24).
constexpr double LogoScale = 0.4; // of the 240 x 60 logo, in points
// Used for the realignment label and for the check chart's title.
const QColor RealignRed(200, 0, 0);

bool isResultType(ChartType chartType)
{
    // An enum range: every type declared from FourPointResult through TestImage counts as a result
    // type.
    return chartType >= ChartType::FourPointResult && chartType <= ChartType::TestImage;
}

bool isReferenceType(ChartType chartType)
{
    // Check lies outside the reference range, so it is added by name.
    return (chartType >= ChartType::FourPointReference &&
            chartType <= ChartType::RealignReference) ||
           chartType == ChartType::Check;
}

void drawLogo(QPainter& painter, const PageMetrics& page)
{
    const QImage logo = Artwork::logo();
    const QRect rect(0, 0, page.points(logo.width() * LogoScale),
                     page.points(logo.height() * LogoScale));
    const PainterState state(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect, logo);
}

// The balance file's name, comment, gray type and creation date, from 72
// points down.
void drawBalanceFile(ChartText& out, const ChartRequest& request, const QString& label)
{
    out.label(72, label);
    out.value(80, request.balanceFileName, true);
    out.label(92, tableText(Str::LabelComment));
    out.comment(100, request.balanceComment);
    // When there is no gray type its two rows stay blank and the file date does not move up.
    if (!request.grayTypeText.isEmpty()) {
        out.label(144, tableText(Str::LabelGrayType));
        out.value(152, request.grayTypeText);
    }
    out.label(164, tableText(Str::LabelFileDate));
    out.value(172, request.balanceDate);
}

// Chooses the pictures for every type except the proof and the ring-around, which return before
// this runs.
void drawPictures(QPainter& painter, const PageMetrics& page, const ChartRequest& request)
{
    const ChartType chartType = request.chartType;
    ChartPictures pictures(painter, page, chartType);
    // The result picture appears only on types declared up to FourPointReference.
    if (request.resultImage != nullptr && chartType <= ChartType::FourPointReference)
        pictures.drawResult(*request.resultImage);
    if (isResultType(chartType)) {
        if (request.grayStrips)
            pictures.drawStrips(*request.grayStrips);
        if (!request.testPictureName.isEmpty())
            pictures.drawTestPicture(request.testPictureName);
        // Within the result types, only those declared up to GrayTone carry the graph.
        if (!request.graph.isNull() && chartType <= ChartType::GrayTone)
            pictures.drawGraph(request.graph);
    }
    if (isReferenceType(chartType) && request.patchChart != nullptr)
        pictures.drawReferenceChart(*request.patchChart, request.fontFace);
}

// The before-and-after proof's pictures, with the test picture of the
// request when it can be read.
void drawProof(QPainter& painter, const PageMetrics& page, const ChartRequest& request)
{
    // The load's result is dropped on purpose, so the sheet is drawn even when the name is empty
    // or unreadable. ProofSheet is then sized from whatever `picture` holds.
    Picture picture;
    // The folder is resolved against the process's current directory, not the executable's.
    const QString folder = QDir::current().filePath(QStringLiteral("IMG"));
    if (!request.testPictureName.isEmpty())
        static_cast<void>(picture.loadByKind(folder, request.testPictureName, Picture::Kind::Jpeg));
    const ProofSheet sheet(page, QSize(picture.width(), picture.height()));
    sheet.draw(painter, picture, request);
}

} // namespace

ChartLayouts::ChartLayouts(Clock clock) : m_clock(std::move(clock)) {}

QString ChartLayouts::printDate(const QDateTime& when)
{
    return formatDateText(when, shortDateOrder());
}

void ChartLayouts::draw(QPainter& painter, const PageMetrics& page,
                        const ChartRequest& request) const
{
    const ChartType chartType = request.chartType;
    // The sheets numbered apart from the nine of the adjustments.
    const bool apart = chartType == ChartType::BeforeAfterProof ||
                       chartType == ChartType::RingAround || chartType == ChartType::Check;
    // Any other type draws nothing at all, not even the logo.
    if (!apart &&
        (chartType < ChartType::FourPointResult || chartType > ChartType::RealignReference))
        return;
    drawLogo(painter, page);
    ChartText text(painter, page, request.fontFace, page.points(TextSize));
    drawHeader(text, request);
    // The proof and the ring-around have their own text block and sheet and return here, so
    // drawPictures never runs for them.
    if (chartType == ChartType::BeforeAfterProof) {
        drawProofBlock(text, request);
        drawProof(painter, page, request);
        return;
    }
    if (chartType == ChartType::RingAround) {
        drawRingAroundBlock(text, request);
        RingAroundSheet(page).draw(painter, request);
        return;
    }
    // Check counts as a reference type, so it takes the reference block.
    if (chartType == ChartType::GrayTone)
        drawToneBlock(text, request);
    else if (isReferenceType(chartType))
        drawReferenceBlock(text, chartType);
    else
        drawBalanceBlock(text, request);
    drawPictures(painter, page, request);
}

void ChartLayouts::drawHeader(ChartText& out, const ChartRequest& request) const
{
    out.label(32, tableText(Str::LabelPrinter));
    out.value(40, request.printerName, true);
    // Without a paper name the paper rows at 52 and 60 stay blank. Later blocks start at fixed
    // offsets and do not move up.
    if (request.paperName.isEmpty())
        return;
    out.label(52, tableText(Str::LabelPaper));
    out.value(60, request.paperName, true);
}

// Types 1 to 4 and 6: the balance file in use, then the print date.
void ChartLayouts::drawBalanceBlock(ChartText& out, const ChartRequest& request) const
{
    // Without a balance file the print date still sits at 184, leaving the rows from 72 to 172
    // empty.
    if (!request.balanceFileName.isEmpty())
        drawBalanceFile(out, request, tableText(Str::LabelFileName));
    out.label(184, tableText(Str::LabelPrintDate));
    out.value(192, printDate(m_clock()));
    if (request.chartType == ChartType::RealignResult) {
        // The colour stays set on `out`, so it must come after every black line of the block.
        out.setColour(RealignRed);
        out.label(204, tableText(Str::Realignment));
    }
}

// Type 5: the balance file and the tone file, then the print date.
void ChartLayouts::drawToneBlock(ChartText& out, const ChartRequest& request) const
{
    if (!request.balanceFileName.isEmpty())
        drawBalanceFile(out, request, tableText(Str::LabelGrayBalance));
    // The tone rows begin at 196, below the balance file block's last row at 172. Only the tone
    // date is optional inside this block.
    if (!request.toneFileName.isEmpty()) {
        out.label(196, tableText(Str::LabelGrayTone));
        out.value(204, request.toneFileName, true);
        out.label(216, tableText(Str::LabelComment));
        out.comment(224, request.toneComment);
        if (!request.toneDate.isEmpty()) {
            out.label(268, tableText(Str::LabelFileDate));
            out.value(276, request.toneDate);
        }
    }
    // The print date keeps its place at 288 even when neither file is named.
    out.label(288, tableText(Str::LabelPrintDate));
    out.value(296, printDate(m_clock()));
}

// Types 7 to 9 and the check chart: only the print date beside the chart, and what
// kind of sheet it is where that is not the plain one.
void ChartLayouts::drawReferenceBlock(ChartText& out, ChartType chartType) const
{
    // Only the print date appears here, so it takes the rows at 72 and 80 where the other blocks
    // put the file name.
    out.label(72, tableText(Str::LabelPrintDate));
    out.value(80, printDate(m_clock()));
    if (chartType == ChartType::RealignReference) {
        out.setColour(RealignRed);
        out.label(92, tableText(Str::Realignment));
    } else if (chartType == ChartType::Check) {
        // Said plainly, so that the sheet is never taken for a reference chart.
        out.setColour(RealignRed);
        out.label(92, tableText(Str::CheckChartTitle));
    }
}

// The proof: each half's file and its date, then the print date.
void ChartLayouts::drawProofBlock(ChartText& out, const ChartRequest& request) const
{
    const int labels[ProofSheet::Halves] = {Str::LabelProofBefore, Str::LabelProofAfter};
    // Each half takes 28 points: label at y, name at y + 8, date at y + 16. The result is 72/80/88
    // for the before half, 100/108/116 for the after half, and the print date at 128/136.
    double y = 72;
    for (int half = 0; half < ProofSheet::Halves; ++half) {
        const ChartRequest::ProofHalf& file = request.proof[std::size_t(half)];
        out.label(y, tableText(labels[half]));
        // A half with no file prints the "no gray balance" text instead of a blank.
        out.value(y + 8, file.fileName.isEmpty() ? tableText(Str::NoGrayBalance) : file.fileName,
                  true);
        if (!file.date.isEmpty())
            out.value(y + 16, file.date);
        y += 28;
    }
    out.label(y, tableText(Str::LabelPrintDate));
    out.value(y + 8, printDate(m_clock()));
}

// The ring-around: the file in force and its date, then the print date.
void ChartLayouts::drawRingAroundBlock(ChartText& out, const ChartRequest& request) const
{
    // Without a file the print date still sits at 112.
    if (!request.balanceFileName.isEmpty()) {
        out.label(72, tableText(Str::LabelFileName));
        out.value(80, request.balanceFileName, true);
        out.label(92, tableText(Str::LabelFileDate));
        out.value(100, request.balanceDate);
    }
    out.label(112, tableText(Str::LabelPrintDate));
    out.value(120, printDate(m_clock()));
}
