/*
 * Lays the plot out as a grid: a label band on the left, a date band underneath and a margin, with
 * the rest shared out among the rows and columns of whatever area paint receives. cellCentre and
 * ringRadius both derive from that area and the column count, which counts as at least one so an
 * empty history divides by one rather than zero. marker places each dot from them, and paint draws
 * labels, dates, rings and dots in the same grid. Nothing is cached, so marker matches the painted
 * dots only when given the same area as paint.
 */
#include "render/history_plot_painter.h"

#include "render/painter_state.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Pixels of the plot at its own scale.
constexpr int LabelWidth = 56; // the point labels on the left
constexpr int DateHeight = 28; // the dates underneath
constexpr int Margin = 8;
constexpr int MinColumnWidth = 64;
constexpr int RowHeight = 56;

// The ring-around's places of the neighbours, as angles from the right,
// counter-clockwise: green top left, cyan top right, blue right, magenta
// bottom right, red bottom left, yellow left.
constexpr double Angles[7] = {0, 120, 60, 0, -60, -120, 180};

// Indexed by pick like Angles: 0 is the centre's dark gray, 1..6 the neighbours' hues in the same
// order as their angles.
const QColor Colours[7] = {
    QColor(80, 80, 80),  QColor(0, 150, 0), QColor(0, 160, 200), QColor(0, 0, 220),
    QColor(200, 0, 200), QColor(220, 0, 0), QColor(210, 160, 0),
};

constexpr int Percents[HistoryPlotPainter::PointCount] = {20, 45, 70, 90};

} // namespace

HistoryPlotPainter::HistoryPlotPainter(std::vector<Column> columns) : m_columns(std::move(columns))
{
}

QSize HistoryPlotPainter::preferredSize() const
{
    // With three columns: 56 + 3 × 64 + 8 = 256 wide and 4 × 56 + 28 + 8 = 260 high.
    const int columns = std::max<int>(1, int(m_columns.size()));
    return {LabelWidth + columns * MinColumnWidth + Margin,
            PointCount * RowHeight + DateHeight + Margin};
}

QColor HistoryPlotPainter::pickColour(int pick)
{
    // Clamping sends a pick below 0 to the centre's gray and one above 6 to the last hue, so any
    // int indexes the table.
    return Colours[std::clamp(pick, 0, 6)];
}

QPointF HistoryPlotPainter::cellCentre(const QRect& area, int point, int column) const
{
    const int columns = std::max<int>(1, int(m_columns.size()));
    // Each column gets an equal share of the width left after the labels and margin, each row an
    // equal share of the height left after the dates and margin.
    const double width = double(area.width() - LabelWidth - Margin) / columns;
    const double height = double(area.height() - DateHeight - Margin) / PointCount;
    return {area.left() + LabelWidth + (column + 0.5) * width,
            area.top() + Margin / 2.0 + (point + 0.5) * height};
}

double HistoryPlotPainter::ringRadius(const QRect& area) const
{
    const int columns = std::max<int>(1, int(m_columns.size()));
    const double width = double(area.width() - LabelWidth - Margin) / columns;
    const double height = double(area.height() - DateHeight - Margin) / PointCount;
    // 0.3 of the smaller cell side, so the dot pushed out on the ring stays inside its cell; cells
    // of 64 × 56 give 16.8, and tiny areas still get 4.
    return std::max(4.0, 0.3 * std::min(width, height));
}

QPointF HistoryPlotPainter::marker(const QRect& area, int point, int column) const
{
    const QPointF centre = cellCentre(area, point, column);
    const int pick = m_columns[std::size_t(column)].picks[std::size_t(point)];
    // Pick 0, and any pick outside 1..6, leaves the dot in the middle of the ring.
    if (pick < 1 || pick > 6)
        return centre;
    const double angle = Angles[pick] * M_PI / 180.0;
    const double radius = ringRadius(area);
    // The sine is subtracted because painter y grows downward, so positive angles point up: pick 2
    // (60°) at radius 16.8 moves the dot 8.4 right and about 14.5 up.
    return centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
}

void HistoryPlotPainter::paint(QPainter& painter, const QRect& area) const
{
    const PainterState state(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const double radius = ringRadius(area);
    for (int point = 0; point < PointCount; ++point) {
        const QPointF left = cellCentre(area, point, 0);
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(area.left(), left.y() - RowHeight / 2.0, LabelWidth - Margin, RowHeight),
            Qt::AlignRight | Qt::AlignVCenter,
            QString::number(Percents[point]) + QStringLiteral(" %"));
    }
    for (int column = 0; column < int(m_columns.size()); ++column) {
        const QPointF bottom = cellCentre(area, PointCount - 1, column);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(bottom.x() - MinColumnWidth / 2.0, area.bottom() - DateHeight,
                                MinColumnWidth, DateHeight),
                         Qt::AlignCenter, m_columns[std::size_t(column)].dateText);
        for (int point = 0; point < PointCount; ++point) {
            const QPointF centre = cellCentre(area, point, column);
            const int pick = m_columns[std::size_t(column)].picks[std::size_t(point)];
            // The ring stands for the neighbours; the dot is the one chosen.
            painter.setPen(QPen(QColor(170, 170, 170), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(centre, radius, radius);
            const QPointF dot = marker(area, point, column);
            // The connecting line is drawn only for a displaced dot.
            if (dot != centre) {
                painter.setPen(QPen(pickColour(pick), 2));
                painter.drawLine(centre, dot);
            }
            painter.setPen(Qt::NoPen);
            painter.setBrush(pickColour(pick));
            // The dot is 0.4 of the ring's radius, drawn last so it covers the end of the line.
            painter.drawEllipse(dot, radius * 0.4, radius * 0.4);
        }
    }
}
