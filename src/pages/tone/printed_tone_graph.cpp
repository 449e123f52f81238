/*
 * Draws the gray tone graph for the printed chart into an offscreen canvas the size of
 * kPrintedGraph and returns its image. Curves and points come from ToneColours, and the drawing is
 * done by CurveGraphPainter.
 */
#include "pages/tone/printed_tone_graph.h"

#include "render/curve_graph_painter.h"
#include "render/offscreen_canvas.h"

#include <QPainter>

namespace {

// Where the graph lies on the printed chart's picture of it.
const QRect kPrintedGraph(0, 0, 400, 100);

} // namespace

QImage printedToneGraph(const ToneColours& colours, const ToneColours::Curves& curves)
{
    OffscreenCanvas canvas;
    canvas.create();
    QPainter* painter = canvas.begin(kPrintedGraph);
    // When painting cannot begin, an empty image is returned and the chart gets no graph.
    if (painter == nullptr)
        return {};
    CurveGraphPainter graph(GraphGeometry::of(curves[0].scale()), CurveMode::Cmy);
    graph.attach(painter, kPrintedGraph);
    graph.drawBackground();
    graph.drawGrid();
    // With no current channel only the flagged curves are drawn, highest channel first.
    for (const CurveGraphWidget::ThreePointCurve& curve : colours.segments(curves, std::nullopt))
        graph.drawSegments(curve.points, curve.channel, curve.highlight);
    // Only the first flagged channel gets its points marked; with nothing flagged, no points are
    // drawn.
    if (const std::optional<int> first = colours.firstFlagged()) {
        std::vector<QPoint> points;
        for (const CurvePoint& point : ToneColours::points(curves, *first))
            points.emplace_back(point.x, point.y);
        graph.drawPoints(points, *first, false, 0);
    }
    painter->end();
    return canvas.drawing();
}
