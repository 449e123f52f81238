#include "print/chart_layouts.h"

#include "files/date_text.h"
#include "render/artwork.h"
#include "render/painter_state.h"
#include "platform/table_text.h"
#include "print/chart_content.h"
#include "print/chart_pictures.h"
#include "print/chart_text.h"
#include "print/page_metrics.h"
#include "print/reference_chart.h"
#include "strings/string_ids.h"

#include <QPainter>

namespace {

constexpr int TextSize = 50;      // tenths of a point, scaled by the page
constexpr double LogoScale = 0.4; // of the 240 x 60 logo, in points
const QColor RealignRed(200, 0, 0);

bool isResultType(int chartType)
{
    return chartType >= 1 && chartType <= 6;
}

bool isReferenceType(int chartType)
{
    return chartType >= 7 && chartType <= 9;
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
void drawBalanceFile(ChartText& out, const ChartContent& content, const QString& label)
{
    out.label(72, label);
    out.value(80, content.balanceFileName, true);
    out.label(92, tableText(Str::LabelComment));
    out.comment(100, content.balanceComment);
    if (!content.grayTypeText.isEmpty()) {
        out.label(144, tableText(Str::LabelGrayType));
        out.value(152, content.grayTypeText);
    }
    out.label(164, tableText(Str::LabelFileDate));
    out.value(172, content.balanceDate);
}

void drawPictures(QPainter& painter, const PageMetrics& page, const ChartContent& content,
                  int chartType)
{
    ChartPictures pictures(painter, page, chartType);
    if (content.resultImage != nullptr && chartType <= 7)
        pictures.drawResult(*content.resultImage);
    if (isResultType(chartType)) {
        if (content.grayStrips != nullptr)
            pictures.drawStrips(*content.grayStrips);
        if (!content.testPictureName.isEmpty())
            pictures.drawTestPicture(content.testPictureName);
        if (content.graphCanvas != nullptr && chartType <= 5)
            pictures.drawGraph(*content.graphCanvas);
    }
    if (isReferenceType(chartType) && content.patchChart != nullptr)
        pictures.drawReferenceChart(*content.patchChart, content.fontFace);
}

} // namespace

ChartLayouts::ChartLayouts(Clock clock) : m_clock(std::move(clock)) {}

QString ChartLayouts::printDate(const QDateTime& when)
{
    return formatDateText(when, shortDateOrder());
}

void ChartLayouts::draw(QPainter& painter, const PageMetrics& page, const ChartContent& content,
                        int chartType) const
{
    if (chartType < 1 || chartType > 9)
        return;
    drawLogo(painter, page);
    ChartText text(painter, page, content.fontFace, page.points(TextSize));
    drawHeader(text, content);
    if (chartType == 5)
        drawToneBlock(text, content);
    else if (isReferenceType(chartType))
        drawReferenceBlock(text, chartType);
    else
        drawBalanceBlock(text, content, chartType);
    drawPictures(painter, page, content, chartType);
}

void ChartLayouts::drawHeader(ChartText& out, const ChartContent& content) const
{
    out.label(32, tableText(Str::LabelPrinter));
    out.value(40, content.printerName, true);
    if (content.paperName.isEmpty())
        return;
    out.label(52, tableText(Str::LabelPaper));
    out.value(60, content.paperName, true);
}

// Types 1 to 4 and 6: the balance file in use, then the print date.
void ChartLayouts::drawBalanceBlock(ChartText& out, const ChartContent& content,
                                    int chartType) const
{
    if (!content.balanceFileName.isEmpty())
        drawBalanceFile(out, content, tableText(Str::LabelFileName));
    out.label(184, tableText(Str::LabelPrintDate));
    out.value(192, printDate(m_clock()));
    if (chartType == 3) {
        out.setColour(RealignRed);
        out.label(204, tableText(Str::Realignment));
    }
}

// Type 5: the balance file and the tone file, then the print date.
void ChartLayouts::drawToneBlock(ChartText& out, const ChartContent& content) const
{
    if (!content.balanceFileName.isEmpty())
        drawBalanceFile(out, content, tableText(Str::LabelGrayBalance));
    if (!content.toneFileName.isEmpty()) {
        out.label(196, tableText(Str::LabelGrayTone));
        out.value(204, content.toneFileName, true);
        out.label(216, tableText(Str::LabelComment));
        out.comment(224, content.toneComment);
        if (!content.toneDate.isEmpty()) {
            out.label(268, tableText(Str::LabelFileDate));
            out.value(276, content.toneDate);
        }
    }
    out.label(288, tableText(Str::LabelPrintDate));
    out.value(296, printDate(m_clock()));
}

// Types 7 to 9: only the print date beside the reference chart.
void ChartLayouts::drawReferenceBlock(ChartText& out, int chartType) const
{
    out.label(72, tableText(Str::LabelPrintDate));
    out.value(80, printDate(m_clock()));
    if (chartType == 9) {
        out.setColour(RealignRed);
        out.label(92, tableText(Str::Realignment));
    }
}
