/*
 * Draws the texts of a chart with a QPainter. The font is sized once, at construction. textAt
 * draws a string with its top at y, and label, value and comment turn positions in points into
 * device pixels through PageMetrics before calling it. Each draw sets font, pen and background
 * mode inside a PainterState scope.
 */
#include "print/chart_text.h"

#include "engine/rounding.h"
#include "render/painter_state.h"
#include "print/page_metrics.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// Font sizes are given for the screen; charts keep that size in pixels so
// that their texts fit their lines whatever screen the program runs on.
constexpr int ScreenDpi = 96;
constexpr int ColumnWidth = 170;

QString asValue(const QString& text)
{
    return QStringLiteral("  ") + text;
}

} // namespace

ChartText::ChartText(QPainter& painter, const PageMetrics& page, const QString& face, int tenths)
    : m_painter(painter), m_page(page), m_font(font(face, tenths))
{
}

QFont ChartText::font(const QString& face, int tenths)
{
    QFont font(face);
    // 100 tenths (10 pt) gives 96 × 100 / 720 = 13.33, so 13 pixels; the size is never below 1.
    font.setPixelSize(std::max(1, roundHalfAway(double(ScreenDpi) * tenths / 720.0)));
    return font;
}

void ChartText::textAt(int x, int y, const QString& text)
{
    const PainterState state(m_painter);
    m_painter.setFont(m_font);
    m_painter.setPen(m_colour);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    // drawText places the baseline, so the ascent measured on the painter's device is added to put
    // the top of the text at y.
    m_painter.drawText(x, y + QFontMetrics(m_font, m_painter.device()).ascent(), text);
}

void ChartText::label(double y, const QString& text)
{
    textAt(0, m_page.points(y), text);
}

void ChartText::value(double y, const QString& text, bool clipped)
{
    const int top = m_page.points(y);
    if (!clipped) {
        textAt(0, top, asValue(text));
        return;
    }
    const PainterState state(m_painter);
    // The clip runs from this line's top to the next line's top, 170 points wide, intersected with
    // any clip already set.
    m_painter.setClipRect(
        QRect(0, top, m_page.points(ColumnWidth), m_page.points(y + LineSpacing) - top),
        Qt::IntersectClip);
    textAt(0, top, asValue(text));
}

void ChartText::comment(double y, const QStringList& lines)
{
    for (const QString& line : lines) {
        // Each line goes through value, so it also gets the two leading blanks.
        value(y, cut(line, MaxCommentCharacters));
        y += LineSpacing;
    }
}

QString ChartText::cut(const QString& line, int count)
{
    if (line.size() <= count)
        return line;
    // A kept unit that is a high surrogate would split a pair, so one unit fewer is kept: with
    // count 127, a high surrogate at index 126 leaves 126 units.
    const bool splitsPair = count > 0 && line.at(count - 1).isHighSurrogate();
    return line.left(splitsPair ? count - 1 : count);
}
