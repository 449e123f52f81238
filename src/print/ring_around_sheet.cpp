#include "print/ring_around_sheet.h"

#include "print/chart_request.h"
#include "print/chart_text.h"
#include "print/page_metrics.h"
#include "render/painter_state.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>

namespace {

// Sizes and positions in points.
constexpr double PatchWidth = 54;  // across the flats: 19 mm, well above 15
constexpr double PatchFill = 0.94; // of the patch's cell: a white seam between patches
constexpr double ChartWidth = 396.72;
constexpr int TextColumn = 170;
constexpr double RowHeight = 200; // from one rosette row to the next
constexpr double PercentTop = 0;  // of a rosette's cell
constexpr double RosetteTop = 22;
constexpr int PercentSize = 140; // tenths of a point
constexpr int NumberSize = 80;
// Rosettes of 40 % gray or lighter are numbered in black, darker ones in white.
constexpr int LastBlackPercent = 40;

// Where each number sits around the centre, in patch widths across and rows
// down: the lattice chart's hues in the lattice chart's places (green top
// left, cyan top right, blue right, magenta bottom right, red bottom left,
// yellow left).
struct Offset
{
    double across;
    int rows;
};
constexpr Offset kPlaces[RingAround::PatchCount] = {
    {0, 0}, {-0.5, -1}, {0.5, -1}, {1, 0}, {0.5, 1}, {-0.5, 1}, {-1, 0},
};

// Pointed-top hexagons: rows lie three quarters of a hexagon's height apart.
const double HexHeight = 2 * PatchWidth / std::sqrt(3.0);
const double RowStep = 0.75 * HexHeight;

} // namespace

RingAroundSheet::RingAroundSheet(const PageMetrics& page) : m_page(page) {}

QPoint RingAroundSheet::rosetteCentre(int point) const
{
    const int width = m_page.points(ChartWidth);
    const int left = std::max(m_page.pageWidth - width, m_page.points(TextColumn));
    const int column = point % 2;
    const int row = point / 2;
    const int x = left + (2 * column + 1) * width / 4;
    const int y = m_page.points(row * RowHeight + RosetteTop + RowStep + HexHeight / 2);
    return {x, y};
}

QPoint RingAroundSheet::patchCentre(int point, int number) const
{
    const Offset place = kPlaces[number];
    const QPoint centre = rosetteCentre(point);
    return {centre.x() + m_page.points(place.across * PatchWidth),
            centre.y() + m_page.points(place.rows * RowStep)};
}

int RingAroundSheet::innerRadius() const
{
    return int(m_page.points(PatchWidth * PatchFill / 2));
}

void RingAroundSheet::draw(QPainter& painter, const ChartRequest& request) const
{
    for (int point = 0; point < RingAround::PointCount; ++point)
        drawRosette(painter, point, request.ringAround[std::size_t(point)], request.fontFace);
}

void RingAroundSheet::drawRosette(QPainter& painter, int point, const RingAround::Point& colours,
                                  const QString& face) const
{
    const int percent = 5 * colours.grayPoint;
    const QColor ink = percent <= LastBlackPercent ? Qt::black : Qt::white;
    ChartText percentText(painter, m_page, face, m_page.points(PercentSize));
    const QPoint first = patchCentre(point, 1);
    const int cellTop =
        rosetteCentre(point).y() - m_page.points(RowStep + HexHeight / 2 + RosetteTop - PercentTop);
    percentText.textAt(first.x() - m_page.points(PatchWidth / 2), cellTop,
                       QString::number(percent) + QLatin1Char('%'));

    ChartText number(painter, m_page, face, m_page.points(NumberSize));
    number.setColour(ink);
    // The corners of a hexagon around the origin, pointed top and bottom.
    const double radius = m_page.scale * PatchFill * HexHeight / 2;
    QPolygon hexagon;
    for (int corner = 0; corner < 6; ++corner) {
        const double angle = (60.0 * corner - 90.0) * M_PI / 180.0;
        hexagon << QPoint(int(std::lround(radius * std::cos(angle))),
                          int(std::lround(radius * std::sin(angle))));
    }
    const int digitRise = m_page.points(PatchWidth * 0.4);
    for (int n = 0; n < RingAround::PatchCount; ++n) {
        const QPoint centre = patchCentre(point, n);
        const RingAround::Rgb& rgb = colours.patches[std::size_t(n)];
        {
            const PainterState state(painter);
            // Plain edges: a softened edge would print colours the patch does not have.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(rgb[0], rgb[1], rgb[2]));
            painter.drawPolygon(hexagon.translated(centre));
        }
        // The number in the upper part of the patch, the middle left clear to judge.
        number.textAt(centre.x() - m_page.points(2), centre.y() - digitRise, QString::number(n));
    }
}
