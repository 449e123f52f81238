#pragma once

// Draws the graph of the curve editor and the gray tone page: background,
// grid, zero line, a channel's curve, its control points and the highlighted
// segments of a three-point curve. It also turns a graph pixel back into
// graph values for the read-out. Curves arrive as pixel tables and point
// lists already in graph pixels; what they mean and how they are edited is
// the curve model's business.

#include "engine/adjustment_codes.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>
#include <span>

class CurveScale;
class QPainter;

// The sizes of one curve graph, as the page's curve scale gives them.
struct GraphGeometry
{
    int xStep = 1;    // pixels per input step
    int yStep = 1;    // pixels per output step
    int xMax = 255;   // largest input on the graph
    int margin = 0;   // unused band above (and below) the editable band
    int zeroLine = 0; // y of the zero line, from the graph's top
    int height = 0;

    static GraphGeometry of(const CurveScale& scale);
};

// A graph pixel read back: the input step under it and how many y steps it
// lies above the zero line.
struct GraphValue
{
    int inputStep = 0;
    int offsetSteps = 0;
};

class CurveGraphPainter
{
public:
    // The CMY mode draws channels in cyan, magenta and yellow; any other in
    // red, green and blue.
    CurveGraphPainter(const GraphGeometry& geometry, CurveMode curveMode);

    // Sets what the following drawing calls paint on; the painter must stay
    // alive while they run.
    void attach(QPainter* painter, const QRect& graph);

    // Each drawing call restores the painter's pen and brush afterwards and
    // reports false when nothing is attached or the channel is not 0..2.
    bool drawBackground();
    bool drawGrid();

    // The curve as a polyline through (x, pixelTable[x]), each y kept within
    // the graph from the margin down to the bottom.
    bool drawCurve(std::span<const std::int16_t> pixelTable, int channel);

    // Circles around the points from index `skip` to count - 1 - `skip`:
    // hollow ones of radius 4, filled ones of radius 5.
    bool drawPoints(std::span<const QPoint> points, int channel, bool hollow, int skip);

    // The two segments p0-p1 and p1-p2, three pixels thick. `highlight` 1 or
    // 2 dots the first or second segment, 3 both.
    bool drawSegments(const std::array<QPoint, 3>& points, int channel, int highlight);

    GraphValue valueAt(const QPoint& point) const;

    QColor channelColour(int channel) const;
    // The small framed square of a channel's colour that names the channel
    // beside a graph.
    QPixmap channelSwatch(int channel) const;

    static const QColor Background;
    static const QColor GridColour;
    static const QColor ZeroLineColour;

private:
    bool ready(int channel = 0) const;
    void horizontalLine(int y, int width, const QColor& colour);
    void verticalLine(int gridValue, int width, const QColor& colour);

    GraphGeometry m_geometry;
    CurveMode m_curveMode;
    QPainter* m_painter = nullptr;
    QRect m_graph;
};
