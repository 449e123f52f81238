/*
 * Paints curve graphs onto the painter given to attach, offsetting every graph coordinate by the
 * attached rectangle's top left. The geometry taken from the curve scale sets the grid spacing,
 * the band that curves are clamped to and the zero line, and valueAt inverts that mapping for
 * pointer positions. Each drawing call first checks ready and holds a PainterState while it works,
 * so attach with an active painter must come before any drawing.
 */
#include "render/curve_graph_painter.h"

#include "engine/curve_scale.h"
#include "engine/rounding.h"
#include "render/painter_state.h"

#include <QPainter>
#include <algorithm>

const QColor CurveGraphPainter::Background(255, 255, 255);
const QColor CurveGraphPainter::GridColour(224, 224, 224);
const QColor CurveGraphPainter::ZeroLineColour(160, 160, 160);

GraphGeometry GraphGeometry::of(const CurveScale& scale)
{
    return {scale.xStep(),  scale.yStep(),    scale.xMax(),
            scale.margin(), scale.zeroLine(), scale.height()};
}

namespace {

// Whether c continues the straight line from a through b.
bool onOneLine(const QPoint& a, const QPoint& b, const QPoint& c)
{
    // The slopes are compared by cross-multiplying, so there is no division: with a=(0,0), b=(1,2)
    // and c=(2,4), both sides are 2.
    return (b.x() - a.x()) * (c.y() - b.y()) == (b.y() - a.y()) * (c.x() - b.x());
}


constexpr int ChannelCount = 3;

QPen straightPen(const QColor& colour, int width)
{
    QPen pen(colour, width);
    // Flat caps end each line at its end points, so grid lines do not spill past the graph edge by
    // half a pen width.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

} // namespace

CurveGraphPainter::CurveGraphPainter(const GraphGeometry& geometry, CurveMode curveMode)
    : m_geometry(geometry), m_curveMode(curveMode)
{
}

void CurveGraphPainter::attach(QPainter* painter, const QRect& graph)
{
    m_painter = painter;
    m_graph = graph;
}

QColor CurveGraphPainter::channelColour(int channel) const
{
    static const std::array<QColor, ChannelCount> rgb = {QColor(255, 0, 0), QColor(0, 255, 0),
                                                         QColor(0, 0, 255)};
    static const std::array<QColor, ChannelCount> cmy = {QColor(0, 255, 255), QColor(255, 0, 255),
                                                         QColor(255, 255, 0)};
    if (channel < 0 || channel >= ChannelCount)
        return {};
    return (m_curveMode == CurveMode::Cmy ? cmy : rgb)[std::size_t(channel)];
}

QPixmap CurveGraphPainter::channelSwatch(int channel) const
{
    constexpr int side = 14;
    QPixmap swatch(side, side);
    swatch.fill(channelColour(channel));
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, side - 1, side - 1);
    return swatch;
}

bool CurveGraphPainter::ready(int channel) const
{
    // The channel defaults to 0, so a call without a channel only checks the painter.
    return m_painter != nullptr && m_painter->isActive() && channel >= 0 && channel < ChannelCount;
}

bool CurveGraphPainter::drawBackground()
{
    if (!ready())
        return false;
    PainterState state(*m_painter);
    m_painter->fillRect(m_graph, Background);
    return true;
}

void CurveGraphPainter::horizontalLine(int y, int width, const QColor& colour)
{
    m_painter->setPen(straightPen(colour, width));
    m_painter->drawLine(m_graph.left(), m_graph.top() + y, m_graph.left() + m_graph.width(),
                        m_graph.top() + y);
}

void CurveGraphPainter::verticalLine(int gridValue, int width, const QColor& colour)
{
    const int x = m_graph.left() + (m_geometry.xMax * gridValue + 50) / 100;
    m_painter->setPen(straightPen(colour, width));
    m_painter->drawLine(x, m_graph.top(), x, m_graph.top() + m_graph.height());
}

bool CurveGraphPainter::drawGrid()
{
    // A margin or step of zero would never reach the end of the graph.
    if (!ready() || m_geometry.margin <= 0 || m_geometry.xStep <= 0)
        return false;
    PainterState state(*m_painter);
    const int m = m_geometry.margin;
    const int h = m_geometry.height;
    const int xs = m_geometry.xStep;
    // Thick lines fall at odd multiples of the margin and thin ones at even multiples, down to the
    // height.
    for (int y = m; y <= h; y += 2 * m)
        horizontalLine(y, 3, GridColour);
    for (int y = 2 * m; y <= h; y += 2 * m)
        horizontalLine(y, 1, GridColour);
    // The vertical lines sit at multiples of 5 * xStep, thin at the odd fives and thick at the
    // tens, up to 100 * xStep, which verticalLine maps to xMax.
    for (int v = 5 * xs; v <= 100 * xs; v += 10 * xs)
        verticalLine(v, 1, GridColour);
    for (int v = 10 * xs; v <= 100 * xs; v += 10 * xs)
        verticalLine(v, 3, GridColour);
    // The zero line and the frame are drawn after the grid lines, so they cover them.
    horizontalLine(m_geometry.zeroLine, 3, ZeroLineColour);
    verticalLine(0, 3, GridColour);
    verticalLine(100 * xs, 4, GridColour);
    horizontalLine(0, 1, GridColour);
    horizontalLine(h, 3, GridColour);
    return true;
}

bool CurveGraphPainter::drawCurve(std::span<const std::int16_t> pixelTable, int channel)
{
    if (!ready(channel))
        return false;
    // An empty table is not an error: nothing is drawn and the call reports success.
    if (pixelTable.empty())
        return true;
    PainterState state(*m_painter);
    QPen pen(channelColour(channel), 3);
    pen.setCapStyle(Qt::RoundCap);
    // Mitred joins: on a curve three pixels wide they cover what round ones
    // do, give or take a corner pixel, without the trigonometry a round join
    // costs at each of the many corners of a dragged curve.
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter->setPen(pen);
    // Every y, the first included, stays on the graph: a curve that leaves
    // the band is drawn along its edge instead of across the page.
    const auto yAt = [this, pixelTable](std::size_t x) {
        return m_graph.top() + std::clamp<int>(pixelTable[x], m_geometry.margin, m_geometry.height);
    };
    // Only the corners go to the stroker: a point on the straight run between
    // two corners changes nothing drawn but adds a join, and the joins are
    // most of what redrawing a curve costs while a point is dragged.
    QPolygon line;
    line.reserve(int(pixelTable.size()));
    for (std::size_t x = 0; x < pixelTable.size(); ++x) {
        const QPoint point(m_graph.left() + int(x), yAt(x));
        const qsizetype n = line.size();
        // For y values 10, 11 and 12 at x 0, 1 and 2, the third point is collinear, so it replaces
        // the second and the polyline keeps two points.
        if (n >= 2 && onOneLine(line[n - 2], line[n - 1], point))
            line[n - 1] = point;
        else
            line.append(point);
    }
    m_painter->drawPolyline(line);
    return true;
}

bool CurveGraphPainter::drawPoints(std::span<const QPoint> points, int channel, bool hollow,
                                   int skip)
{
    if (!ready(channel))
        return false;
    PainterState state(*m_painter);
    const QColor colour = channelColour(channel);
    const int radius = hollow ? 4 : 5;
    m_painter->setPen(QPen(colour, 1));
    m_painter->setBrush(hollow ? Background : colour);
    // With skip 1 and five points, indices 1 to 3 are drawn. A negative skip counts as 0, and a
    // skip that covers every point draws nothing.
    const int first = std::max(skip, 0);
    const int last = int(points.size()) - 1 - std::max(skip, 0);
    for (int i = first; i <= last; ++i) {
        // The points are relative to the graph, so the graph's top left shifts them onto the
        // painter.
        const QPoint centre = m_graph.topLeft() + points[std::size_t(i)];
        m_painter->drawEllipse(
            QRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
    }
    return true;
}

bool CurveGraphPainter::drawSegments(const std::array<QPoint, 3>& points, int channel,
                                     int highlight)
{
    if (!ready(channel))
        return false;
    PainterState state(*m_painter);
    // The origin sits one pixel above the graph, so the three one-pixel lines at offsets 0, 1 and
    // 2 are centred on each segment's y.
    const QPoint origin(m_graph.left(), m_graph.top() - 1);
    for (int segment = 0; segment < 2; ++segment) {
        QPen pen(channelColour(channel), 1);
        // A highlight of 3 dots both segments, and 0 or any other value dots neither.
        if (highlight == segment + 1 || highlight == 3)
            pen.setDashPattern({1, 1});
        m_painter->setPen(pen);
        for (int k = 0; k < 3; ++k) {
            m_painter->drawLine(origin + points[std::size_t(segment)] + QPoint(0, k),
                                origin + points[std::size_t(segment) + 1] + QPoint(0, k));
        }
    }
    return true;
}

GraphValue CurveGraphPainter::valueAt(const QPoint& point) const
{
    const QPoint local = point - m_graph.topLeft();
    const int low = m_geometry.margin;
    // The y is held between margin and height minus margin, or at margin alone when that range is
    // empty.
    const int y = std::clamp(local.y(), low, std::max(low, m_geometry.height - low));
    GraphValue value;
    // With xStep 2, a local x of 5 gives 2.5 before roundHalfAway, and a step of 0 or less is
    // treated as 1.
    value.inputStep = roundHalfAway(double(local.x()) / std::max(m_geometry.xStep, 1));
    // The offset is positive above the zero line, because y grows downward.
    value.offsetSteps =
        roundHalfAway(double(m_geometry.zeroLine - y) / std::max(m_geometry.yStep, 1));
    return value;
}
