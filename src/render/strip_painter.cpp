/*
 * Draws the pieces of a gray strip on one QPainter held by reference. Each public step first asks
 * a StripScale for cells, columns and sizes, then fills rectangles or writes text through fill,
 * frame and text. Positions run from 200 at the left to 0 at the right, so the loops walk n down
 * from StripScale::LastPosition in steps of the cell width. Colours go through tableColour, which
 * clamps both the input value and each table entry. The text and the black point line change the
 * font or pen inside a PainterState scope.
 */
#include "render/strip_painter.h"

#include "engine/rounding.h"
#include "render/painter_state.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// Ticks and labels on the dark part of a strip (darker than 40 %) are white.
QColor tickColour(int n)
{
    // Position 80 itself, 40 % gray, still gets black.
    return n > 80 ? QColor(Qt::white) : QColor(Qt::black);
}

// Light cells are framed so that they stay visible on a white sheet.
const QColor FrameGray(160, 160, 160);

int component(int v)
{
    return std::clamp(v, 0, 255);
}

// Text of the strips is placed by its top; this is how far above a tick's
// top the top of its label goes, in whole steps of 12 pixels per 8 points.
int labelRise(int tenths)
{
    // The steps are whole: 80 tenths give 12 pixels, 159 still give 12, and 160 give 24.
    return tenths / 80 * 12;
}

} // namespace

void StripPainter::fill(const QRect& rect, const QColor& colour)
{
    // The empty cells that StripScale::cell returns for parts outside the strip are skipped here.
    if (rect.isEmpty())
        return;
    m_painter.fillRect(rect, colour);
}

void StripPainter::frame(const QRect& rect, const QColor& colour)
{
    if (rect.isEmpty())
        return;
    // Four filled edges rather than a pen outline: the frame then covers the
    // rectangle's border pixels exactly, on any device and at any scale.
    fill(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    fill(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    fill(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
    fill(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

QColor StripPainter::tableColour(const GrayStripData::TableSet& tables, int v)
{
    // The value is clamped to the table's index range, and each entry is clamped again to 0..255
    // by component.
    const int i = std::clamp(v, 0, kCurveTableSize - 1);
    return QColor(component(tables[0][i]), component(tables[1][i]), component(tables[2][i]));
}

void StripPainter::tableRamp(const StripScale& scale, const GrayStripData::TableSet& tables,
                             int base, int w)
{
    if (scale.isEmpty() || w <= 0)
        return;
    // The last cell can start below w: w = 3 steps through 200, 197 .. 2, and the cell at 2
    // reaches past position 0, where StripScale::cell cuts it at the right edge.
    for (int n = StripScale::LastPosition; n >= 0; n -= w) {
        // The value rises from base at n = 200 to 255 at n = 0: base 55 at n = 100 gives 55 +
        // round(100 * 200 * 0.005) = 155.
        const int v = base + roundHalfAway((StripScale::LastPosition - n) * (255 - base) * 0.005);
        fill(scale.cell(n, w), tableColour(tables, v));
    }
}

void StripPainter::levelRamp(const StripScale& scale, const GrayStripData::LevelTable& levels,
                             const GrayStripData::TableSet& tables, int w)
{
    if (scale.isEmpty() || w <= 0)
        return;
    for (int n = StripScale::LastPosition; n >= 0; n -= w)
        fill(scale.cell(n, w), tableColour(tables, levels[n]));
}

void StripPainter::ticks(const StripScale& scale, int w, LabelStyle style)
{
    if (scale.isEmpty() || w <= 0)
        return;
    // At factor 1 this is round(0.2) + 1 = 1 pixel; at factor 3 (1200 pixels wide) it is
    // round(0.6) + 1 = 2.
    const int penWidth = scale.scaled(0.2) + 1;
    // The labels are 8 points at factor 1, growing with the strip's width.
    const int tenths = scale.scaled(80);
    const QFont font = stripFont(Str::DialogFont, tenths);
    for (int n = StripScale::LastPosition; n >= 0; n -= w) {
        const int x = scale.x(n);
        const int length = scale.tickLength(n);
        const int tickTop = scale.bottom() - length;
        // The tick runs from the bottom edge up to, not including, its top.
        fill(QRect(x - penWidth / 2, tickTop + 1, penWidth, length), tickColour(n));

        const int percent = n / 2;
        if (percent % 10 != 0)
            continue;
        const int top = tickTop - labelRise(tenths);
        if (style == LabelStyle::Percent) {
            // Percent labels leave out 0 % and 100 %, which lie at the strip's two ends.
            if (n > 0 && n < StripScale::LastPosition)
                text(QString::number(percent) + QLatin1Char('%'), x, top, tickColour(n), font);
            continue;
        }
        // The input value under the tick: percent 40 gives (25550 - 10200) / 100 = 153, percent 0
        // gives 255 and percent 100 gives 0.
        const int value = (25550 - percent * 255) / 100;
        // The shift left of the tick depends on the width of the number; 0, which sits at the
        // strip's left edge, starts just right of its tick instead.
        int left = x - scale.scaled(6);
        if (value == 255)
            left = x - scale.scaled(18);
        else if (value >= 100)
            left = x - scale.scaled(9);
        else if (value == 0)
            left = x + scale.scaled(1);
        text(QString::number(value), left, top, tickColour(n), font);
    }
}

void StripPainter::pointMarkers(const StripScale& scale, const GrayStripData::PatchNumbers& patches,
                                const GrayStripData::PointLevels& levels,
                                const GrayStripData::TableSet& tables)
{
    // Point k lies at n = 10 k, so point 7 marks 35 % gray.
    for (int k = GrayStripData::PointCount - 1; k >= 0; --k) {
        if (patches[k] == 0)
            continue;
        const int n = 10 * k;
        const QRect cell = scale.cell(n, 4);
        fill(cell, tableColour(tables, levels[k]));
        // Points up to n = 80, that is 40 % gray or lighter, get the frame.
        if (n <= 80)
            frame(cell, FrameGray);
    }
}

void StripPainter::chartNumbers(const StripScale& scale, const GrayStripData::PatchNumbers& patches,
                                NumberPlace place)
{
    if (scale.isEmpty())
        return;
    const int tenths = scale.scaled(80);
    const QFont font = stripFont(Str::ChartFont, tenths);
    const int top = place == NumberPlace::Below ? scale.bottom() : scale.top() - labelRise(tenths);
    // This shrinks as the strip widens: factor 0.5 gives 240 pixels, factor 1 gives 120 and factor
    // 2 gives 60.
    const int shift = roundHalfAway(120 / scale.factor());
    int drawn = 0;
    for (int k = GrayStripData::PointCount - 1; k >= 0; --k) {
        const int patch = patches[k];
        if (patch == 0)
            continue;
        // Numbers count back from the darkest point in use: the first one drawn prints patch + 300
        // (patch 5 prints "305"), the next patch + 200, and so on.
        const int chartNumber = patch - 100 * drawn + 300;
        ++drawn;
        const int left = scale.cellLeft(10 * k, 10) + shift;
        text(QString::asprintf("%03d", chartNumber), left, top, Qt::black, font);
    }
}

void StripPainter::controlCells(const StripScale& scale, const GrayStripData::PointSet& points,
                                CellStyle style)
{
    // The first and the last point of the set get no cell, and no more than kCurveSlots points are
    // read.
    const int count = std::min(points.count, kCurveSlots);
    for (int i = 1; i < count - 1; ++i) {
        // An x of 0..255 maps onto positions 200..0: x = 51 gives 200 - round(40) = 160.
        const int n =
            StripScale::LastPosition -
            roundHalfAway(points.channels[0][i].x * double(StripScale::LastPosition) / 255);
        QColor colour(102, 102, 102);
        if (style == CellStyle::Coloured)
            colour = QColor(component(points.channels[0][i].y), component(points.channels[1][i].y),
                            component(points.channels[2][i].y));
        else if (style == CellStyle::Light)
            colour = QColor(153, 153, 153);
        const QRect cell = scale.cell(n, 2);
        fill(cell, colour);
        // Cells at 20 % gray or lighter (n up to 40) are framed.
        if (n <= 40)
            frame(cell, FrameGray);
    }
}

void StripPainter::blackPointLine(const StripScale& band, int level)
{
    if (band.isEmpty())
        return;
    const PainterState saved(m_painter);
    QPen pen(Qt::black);
    // The pen is a third of one input step wide: a band 765 pixels wide gives 1.
    pen.setWidth(roundHalfAway(band.width() / 255.0 / 3));
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
    // Level 0 puts the top end on the band's left edge, which makes the line vertical.
    const int x = band.left() + roundHalfAway(double(level) * band.width() / 255);
    m_painter.drawLine(QPoint(x, band.top()), QPoint(band.left(), band.bottom()));
}

QFont StripPainter::stripFont(int familyId, int tenths)
{
    QFont font;
    // Where the named family is not installed, its metric-compatible
    // stand-in keeps the labels the size the layout expects.
    font.setFamilies({storedText(familyId), QStringLiteral("Liberation Sans")});
    // Tenths of a point turn into pixels at 96 per inch: 80 tenths give round(10.67) = 11 pixels,
    // and the size never drops below 1.
    font.setPixelSize(std::max(1, roundHalfAway(tenths * 96 / 720.0)));
    return font;
}

void StripPainter::text(const QString& text, int left, int top, const QColor& colour,
                        const QFont& font)
{
    const PainterState saved(m_painter);
    m_painter.setFont(font);
    m_painter.setPen(colour);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    // drawText places text by its baseline, so the ascent is added to put the top of the text at
    // `top`.
    m_painter.drawText(QPoint(left, top + m_painter.fontMetrics().ascent()), text);
}
