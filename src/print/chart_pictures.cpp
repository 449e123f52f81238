/*
 * Works out where each picture element of a chart goes, in device pixels, and draws it. Every
 * rectangle comes from three values set at construction: the chart width W = page.points(396.72),
 * the left edge L and the chart type's lower edge B. L puts the chart against the right of the
 * page, but never left of the 170-point text column. Pictures are drawn with stretchPicture, the
 * graph with copyRegion. Reference chart labels are placed by scaling anchors given in template
 * pixels.
 */
#include "print/chart_pictures.h"

#include "engine/rounding.h"
#include "render/copy_region.h"
#include "render/gray_strip_renderer.h"
#include "render/reference_gray_image.h"
#include "platform/table_text.h"
#include "print/chart_text.h"
#include "print/page_metrics.h"
#include "print/reference_chart.h"
#include "print/stretch_picture.h"
#include "strings/string_ids.h"

#include <QDir>
#include <algorithm>

namespace {

constexpr double ChartWidth = 396.72;
constexpr int TextColumn = 170;
constexpr int TestPictureHeight = 180;
constexpr int MainWindowMargin = 20;
constexpr int MainWindowPictureTop = 216;
constexpr int GraphWidth = 160;
constexpr int ChartTop = 100;

constexpr int PercentSize = 144;
constexpr int StepSize = 88;
// Charts of 40 % gray or lighter are labelled in black, darker ones in white.
constexpr int LastWhiteLabelPercent = 40;

// Label anchors in the template's pixels, for the charts from the darkest
// (place 0, top left) to the lightest (place 3, bottom right).
constexpr int PercentX[2] = {655, 1368};
// A label's column is index % 2 and its row is index / 2, so index 0 is top left and 3 is bottom
// right.
constexpr int PercentY[2] = {750, 1599};
constexpr int StepX[2] = {635, 1348};
constexpr int StepY[2] = {810, 1659};

QString percentText(int percent)
{
    // A single digit gets a leading space so the numbers line up. For example, 5 gives " 5%" and
    // 40 gives "40%".
    return QString::asprintf(percent < 10 ? " %d" : "%d", percent) + QLatin1Char('%');
}

QString stepText(StepChoice stepChoice)
{
    return tableText(stepChoice == StepChoice::Detail ? Str::StepDetail : Str::StepStandard);
}

} // namespace

// The std::max favours the text column: on a page narrower than W plus the column, the chart runs
// past the right edge rather than over the text.
ChartPictures::ChartPictures(QPainter& painter, const PageMetrics& page, ChartType chartType)
    : m_painter(painter), m_page(page), m_chartType(chartType), m_width(page.points(ChartWidth)),
      m_left(std::max(page.pageWidth - m_width, page.points(TextColumn))),
      m_lowerEdge(page.lowerEdge(chartType))
{
}

QRect ChartPictures::resultRect() const
{
    // The height is about half the width, rounded by integer division. For example, W = 1000 gives
    // 502.
    return {m_left, 0, m_width, (m_width + 5) / 2};
}

QRect ChartPictures::stripBand() const
{
    // For example, W = 1000 gives a band 100 high.
    return {m_left, 0, m_width, (m_width + 5) / 10};
}

QRect ChartPictures::testPictureRect() const
{
    // The main window's sheet has no strips or graph: its picture takes the
    // width of the page below the text block.
    if (m_chartType == ChartType::TestImage) {
        const int margin = m_page.points(MainWindowMargin);
        const int top = m_page.points(MainWindowPictureTop);
        return {margin, top, m_page.pageWidth - 2 * margin, m_lowerEdge - top};
    }
    // The other types get a band 180 points tall that ends at the lower edge.
    const int top = m_lowerEdge - m_page.points(TestPictureHeight);
    return {m_left, top, m_width, m_lowerEdge - top};
}

QRect ChartPictures::graphRect(const QSize& region) const
{
    if (region.isEmpty())
        return {};
    const int width = m_page.points(GraphWidth);
    // The height follows the region's aspect ratio. For example, a width of 640 and a 400 x 300
    // region give 480. The 64-bit product keeps width times height from overflowing.
    const int height = int(std::int64_t(width) * region.height() / region.width());
    return {0, m_lowerEdge - height, width, height};
}

QRect ChartPictures::referenceRect() const
{
    const int top = m_page.points(ChartTop);
    return {0, top, m_page.pageWidth, m_page.pageHeight - top};
}

QRect ChartPictures::fittedSource(const QSize& picture, const QSize& rect)
{
    if (picture.isEmpty() || rect.isEmpty())
        return {};
    // The rows that match the rectangle's shape at full picture width. For example, a 2000 x 3000
    // picture in a 1000 x 500 rect gives 1000 rows. A 2000 x 500 picture also gives 1000 rows,
    // which the min cuts to all 500.
    const int rows = roundHalfAway(double(rect.height()) * picture.width() / rect.width());
    return {0, 0, picture.width(), std::min(picture.height(), rows)};
}

void ChartPictures::drawResult(const ReferenceGrayImage& image)
{
    stretchPicture(m_painter, image, QRect(0, 0, image.width(), image.height()), resultRect(),
                   Stretch::Smooth);
}

void ChartPictures::drawStrips(const GrayStripRenderer& strips)
{
    const QRect band = stripBand();
    strips.drawPrint(m_painter, band.left(), band.top(), band.left() + band.width(),
                     band.top() + band.height());
}

void ChartPictures::drawTestPicture(const QString& name)
{
    Picture picture;
    const QString folder = QDir::current().filePath(QStringLiteral("IMG"));
    if (!picture.loadByKind(folder, name, Picture::Kind::Jpeg).isLoaded())
        return;
    const QRect rect = testPictureRect();
    stretchPicture(m_painter, picture,
                   fittedSource(QSize(picture.width(), picture.height()), rect.size()), rect,
                   Stretch::Smooth);
}

void ChartPictures::drawGraph(const QImage& graph)
{
    const QRect region = graph.rect();
    const QRect rect = graphRect(region.size());
    if (!rect.isEmpty())
        copyRegion(m_painter, rect, graph, region);
}

void ChartPictures::drawReferenceChart(const ReferenceChart& chart, const QString& face)
{
    if (chart.isNull())
        return;
    stretchPicture(m_painter, chart, QRect(0, 0, chart.width(), chart.height()), referenceRect(),
                   Stretch::Copy);
    drawChartLabels(chart, face);
}

void ChartPictures::drawChartLabels(const ReferenceChart& chart, const QString& face)
{
    const int top = m_page.points(ChartTop);
    // These factors map template pixels onto the rectangle from referenceRect(), so the labels
    // land on the stretched chart.
    const double sx = double(m_page.pageWidth) / chart.width();
    const double sy = double(m_page.pageHeight - top) / chart.height();
    ChartText percent(m_painter, m_page, face, m_page.points(PercentSize));
    ChartText step(m_painter, m_page, face, m_page.points(StepSize));
    // The colour is never set back to white, so once a chart at 40 % or lighter is met, every
    // later label is black. For example, labels at 80, 60, 40 and 20 % print white, white, black,
    // black. This holds only while the labels come darkest first.
    QColor colour = Qt::white;
    // At most four labels, one per template place, whatever the chart holds.
    const int count = std::min<int>(int(chart.labels().size()), 4);
    for (int g = 0; g < count; ++g) {
        const ReferenceChart::Label& label = chart.labels()[g];
        if (label.percent <= LastWhiteLabelPercent)
            colour = Qt::black;
        percent.setColour(colour);
        step.setColour(colour);
        const int column = g % 2;
        const int row = g / 2;
        percent.textAt(truncTowardZero(sx * PercentX[column]),
                       truncTowardZero(sy * PercentY[row] + top), percentText(label.percent));
        const QString choice = stepText(label.stepChoice);
        // The step line is left out when the string table has no text for the choice.
        if (!choice.isEmpty()) {
            step.textAt(truncTowardZero(sx * StepX[column]), truncTowardZero(sy * StepY[row] + top),
                        choice);
        }
    }
}
