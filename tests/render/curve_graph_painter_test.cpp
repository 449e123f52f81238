/*
 * Tests CurveGraphPainter, which draws a curve editor's background, grid, curves, control points
 * and segments onto an attached QPainter, and maps a screen pixel back to graph values. Each
 * painting test draws on a black 600 by 260 image with the graph's 510 by 180 rectangle at (20,
 * 30), and samples pixels relative to that corner through at. The mode picks the colour set: in
 * mode 1, channels 0, 1 and 2 are red, green and blue; in mode 2 they are cyan, magenta and
 * yellow. Drawing without a painter, or with channels such as 3 or -1, returns false.
 */
#include "render/curve_graph_painter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The curve editor's graph (x step 2, y step 2, x max 255, margin 10, zero
// line 90, height 180) placed at (20, 30) on a black screen.
constexpr GraphGeometry EditorGraph{2, 2, 255, 10, 90, 180};
constexpr int Left = 20;
constexpr int Top = 30;

class CurveGraphPainterTest : public ::testing::Test
{
protected:
    CurveGraphPainterTest() { screen.fill(Qt::black); }

    // Runs `draw` with a painter attached in the given curve mode.
    template <typename Draw> void paint(int curveMode, Draw draw)
    {
        // The painter lives only for this call, so each paint has finished drawing before the test
        // reads the image.
        CurveGraphPainter graph(EditorGraph, static_cast<CurveMode>(curveMode));
        QPainter painter(&screen);
        // 510 is x max 255 times x step 2, and 180 is the graph height.
        graph.attach(&painter, QRect(Left, Top, 510, 180));
        draw(graph);
    }

    QRgb at(int x, int y) const { return screen.pixel(Left + x, Top + y); }

    QImage screen{600, 260, QImage::Format_RGB32};
};

const QRgb White = qRgb(255, 255, 255);
const QRgb Grid = qRgb(224, 224, 224);
const QRgb Zero = qRgb(160, 160, 160);

TEST_F(CurveGraphPainterTest, GridLinesFallWhereTheScaleSays)
{
    paint(1, [](CurveGraphPainter& graph) {
        ASSERT_TRUE(graph.drawBackground());
        ASSERT_TRUE(graph.drawGrid());
    });
    // Sampled at y = 5 and x = 40, away from crossing lines.
    for (int x : {51, 102, 153, 204, 255, 306, 357, 408, 459}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(at(x - 1, 5), Grid) << "thick lines are three pixels wide";
        EXPECT_EQ(at(x, 5), Grid);
        EXPECT_EQ(at(x + 1, 5), Grid);
        EXPECT_EQ(at(x + 2, 5), White);
    }
    for (int x : {26, 77, 128, 179, 230, 281, 332, 383, 434, 485}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(at(x, 5), Grid);
        EXPECT_EQ(at(x - 1, 5), White) << "thin lines are one pixel wide";
        EXPECT_EQ(at(x + 1, 5), White);
    }
    // Horizontal lines run every 20 pixels from the margin at 10: those at 10, 30 and on to 170
    // are three wide, and those at 20, 40 and on to 160 are one wide.
    for (int y : {10, 30, 50, 70, 110, 130, 150, 170}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(at(40, y - 1), Grid);
        EXPECT_EQ(at(40, y + 1), Grid);
        EXPECT_EQ(at(40, y + 2), White);
    }
    for (int y : {20, 40, 60, 80, 100, 120, 140, 160}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(at(40, y), Grid);
        EXPECT_EQ(at(40, y + 1), White);
    }
    EXPECT_EQ(at(40, 89), Zero) << "the zero line covers the grid line under it";
    EXPECT_EQ(at(40, 91), Zero);
    EXPECT_EQ(at(40, 181), Grid) << "bottom line, three wide";
    EXPECT_EQ(at(40, 0), Grid) << "top line";
    EXPECT_EQ(at(-1, 40), Grid) << "left edge, three wide";
    EXPECT_EQ(at(511, 40), Grid) << "right edge, four wide";
    EXPECT_EQ(at(40, 182), qRgb(0, 0, 0)) << "nothing below the graph";
}

TEST_F(CurveGraphPainterTest, CurvesStayWithinTheGraphAndTakeTheirChannelColour)
{
    // Far above the graph for the first half, far below it for the second.
    std::vector<std::int16_t> table(510);
    for (std::size_t x = 0; x < table.size(); ++x)
        table[x] = x < 255 ? -400 : 900;
    struct Case
    {
        int curveMode;
        int channel;
        QRgb colour;
    };
    // Mode 0 is expected to colour channel 0 as mode 1 does.
    const Case cases[] = {
        {1, 0, qRgb(255, 0, 0)},   {1, 1, qRgb(0, 255, 0)},   {1, 2, qRgb(0, 0, 255)},
        {2, 0, qRgb(0, 255, 255)}, {2, 1, qRgb(255, 0, 255)}, {2, 2, qRgb(255, 255, 0)},
        {0, 0, qRgb(255, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.curveMode << " channel " << c.channel);
        screen.fill(Qt::black);
        paint(c.curveMode, [&](CurveGraphPainter& graph) {
            graph.drawBackground();
            ASSERT_TRUE(graph.drawCurve(table, c.channel));
        });
        // Row 10 is the margin line and row 180 the bottom line; the white at row 8 and the black
        // at row 182 show that nothing was drawn past them.
        EXPECT_EQ(at(0, 10), c.colour) << "the first point is held on the graph too";
        EXPECT_EQ(at(100, 10), c.colour) << "above the graph: on the margin line";
        EXPECT_EQ(at(100, 8), White);
        EXPECT_EQ(at(400, 180), c.colour) << "below the graph: on the bottom line";
        EXPECT_EQ(at(400, 182), qRgb(0, 0, 0));
    }
}

TEST_F(CurveGraphPainterTest, PointsAreCirclesAroundTheirCentre)
{
    const std::vector<QPoint> points = {{0, 90}, {100, 50}, {300, 120}, {509, 90}};
    paint(1, [&](CurveGraphPainter& graph) {
        graph.drawBackground();
        // Channel 1 in mode 1 is green. true asks for hollow circles, and the last argument 1
        // leaves out (0, 90) and (509, 90).
        ASSERT_TRUE(graph.drawPoints(points, 1, true, 1)); // the ends are skipped
    });
    const QRgb green = qRgb(0, 255, 0);
    // A hollow point has radius 4: the ring sits at 96 and 104, and 105 is white again.
    EXPECT_EQ(at(100, 50), White) << "hollow inside";
    EXPECT_EQ(at(96, 50), green);
    EXPECT_EQ(at(104, 50), green);
    EXPECT_EQ(at(100, 46), green);
    EXPECT_EQ(at(100, 54), green);
    EXPECT_EQ(at(105, 50), White);
    EXPECT_EQ(at(304, 120), green);
    EXPECT_EQ(at(4, 90), White) << "skipped end point";

    paint(2, [&](CurveGraphPainter& graph) {
        // With skip 0 every point is drawn, filled with radius 5, in cyan for mode 2 channel 0.
        ASSERT_TRUE(graph.drawPoints(points, 0, false, 0));
        EXPECT_TRUE(graph.drawPoints(points, 0, false, 10)) << "skipping all draws nothing";
        EXPECT_TRUE(graph.drawPoints(points, 0, false, -3));
    });
    const QRgb cyan = qRgb(0, 255, 255);
    EXPECT_EQ(at(100, 50), cyan) << "filled";
    EXPECT_EQ(at(105, 50), cyan) << "radius 5";
    EXPECT_EQ(at(106, 50), White);
    EXPECT_EQ(at(5, 90), cyan);
}

TEST_F(CurveGraphPainterTest, HighlightedSegmentsAreDotted)
{
    // Two horizontal segments, drawn as three lines from y - 1 to y + 1.
    const std::array<QPoint, 3> points = {QPoint(0, 60), QPoint(200, 60), QPoint(400, 60)};
    const auto coloured = [this](int from, int to, int y) {
        int count = 0;
        for (int x = from; x < to; ++x)
            count += at(x, y) == qRgb(255, 0, 255) ? 1 : 0;
        return count;
    };
    struct Case
    {
        int highlight;
        bool firstDotted;
        bool secondDotted;
    };
    for (const Case& c :
         {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
        SCOPED_TRACE(c.highlight);
        screen.fill(Qt::white);
        paint(2, [&](CurveGraphPainter& graph) {
            ASSERT_TRUE(graph.drawSegments(points, 1, c.highlight));
        });
        for (int y : {59, 60, 61}) {
            // Sampling 20 to 180 and 220 to 380 keeps clear of the segment ends. A dotted segment
            // colours exactly half of those 160 pixels, a plain one all of them.
            EXPECT_EQ(coloured(20, 180, y), c.firstDotted ? 80 : 160) << y;
            EXPECT_EQ(coloured(220, 380, y), c.secondDotted ? 80 : 160) << y;
        }
        // Rows 58 and 62 stay free, so each segment is exactly three pixels thick.
        EXPECT_EQ(coloured(20, 380, 58) + coloured(20, 380, 62), 0);
    }
}

TEST_F(CurveGraphPainterTest, RefusesBadChannelsAndMissingPainter)
{
    CurveGraphPainter unattached(EditorGraph, CurveMode::Rgb);
    EXPECT_FALSE(unattached.drawBackground());
    EXPECT_FALSE(unattached.drawGrid());
    const std::vector<std::int16_t> table(10, 90);
    paint(1, [&](CurveGraphPainter& graph) {
        EXPECT_FALSE(graph.drawCurve(table, 3));
        EXPECT_FALSE(graph.drawCurve(table, -1));
        EXPECT_FALSE(graph.drawPoints({}, 5, true, 0));
        EXPECT_FALSE(graph.drawSegments({}, 3, 0));
        // An empty table is no error: it draws nothing and still returns true.
        EXPECT_TRUE(graph.drawCurve({}, 0));
    });
    EXPECT_EQ(at(5, 90), qRgb(0, 0, 0)) << "nothing drawn";
}

TEST(CurveGraphPainterValues, ReadsInputAndOffsetStepsBackFromAPixel)
{
    CurveGraphPainter graph(EditorGraph, CurveMode::Rgb);
    // valueAt needs only the rectangle, so no painter is attached.
    graph.attach(nullptr, QRect(Left, Top, 510, 180));
    struct Case
    {
        QPoint local;
        int input;
        int offset;
    };
    // Input is local x divided by x step 2, and offset is (90 - y) divided by y step 2, both with
    // halves rounded away from zero: (3, 89) turns 1.5 into 2 and 0.5 into 1. y is first held
    // between the margin 10 and 170, so (100, 0) gives 40 and (100, 179) gives -40. x is not held,
    // so -3 gives -2.
    const Case cases[] = {
        {{0, 90}, 0, 0},       {{256, 90}, 128, 0},  {{3, 89}, 2, 1},    // halves away from zero
        {{5, 91}, 3, -1},      {{509, 10}, 255, 40}, {{100, 0}, 50, 40}, // held at the margin
        {{100, 179}, 50, -40}, {{-3, 250}, -2, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.local.x() << "," << c.local.y());
        const GraphValue value = graph.valueAt(c.local + QPoint(Left, Top));
        EXPECT_EQ(value.inputStep, c.input);
        EXPECT_EQ(value.offsetSteps, c.offset);
    }
}

} // namespace
