/*
 * Checks what the curve graph widget paints and reports for the two scales the pages use, using
 * real painting and real mouse and key events. The fixture shows the widget with a scale and a
 * graph rectangle and grabs its image. It then reads pixels either in control coordinates, offset
 * by controlRect's corner, or in graph pixels, offset further by graphRect's corner. Tests feed
 * curves, points and three-point curves in through setters and compare colours, then connect
 * lambdas to the widget's signals to record, in order, what a page would be told of mouse actions,
 * keys and focus. The last tests also read the accessible interface's role, range and value text
 * as the focus moves.
 */
#include "engine/amount_scale.h"
#include "engine/editable_curve.h"
#include "engine/offset_scale.h"
#include "pages/common/curve_graph_widget.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// Reference colours for grabbed pixels: as the tests below show, curves and points of index 0
// paint Red, 1 Green and 2 Blue, White fills a hollow point and ZeroLine is the grey of the zero
// row.
const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Magenta = qRgb(255, 0, 255);
const QRgb ZeroLine = qRgb(160, 160, 160);

// Both graphs sit two pixels in and one down in their control, as the curves
// hold them.
constexpr GraphRect EditorRect{2, 1, 512, 181};
// The control size the first test expects is the third and fourth values plus the first and
// second: 512 + 2 by 181 + 1 gives 514 by 182, and 402 + 2 by 101 + 1 gives 404 by 102.
constexpr GraphRect ToneRect{2, 1, 402, 101};

// A shown graph widget and what it paints, read in control coordinates
// (`at`) or in graph pixels (`local`).
class GraphFixture : public ::testing::Test
{
protected:
    // The scale and rectangle are set before resizing to sizeHint, and waiting for exposure makes
    // later grabs read painted pixels; the ASSERT returns from this helper only, not from the
    // calling test.
    void showGraph(const CurveScale& scale, const GraphRect& rect)
    {
        widget.setGraph(scale, rect);
        widget.resize(widget.sizeHint());
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }
    // Pixels are read from this snapshot, so a test must grab again after any change it wants to
    // see.
    void grab() { picture = widget.grab().toImage(); }
    // Negative control coordinates reach the tick margin left of the control.
    QPoint onWidget(QPoint control) const { return widget.controlRect().topLeft() + control; }
    QRgb at(QPoint control) const { return picture.pixel(onWidget(control)); }
    // With EditorRect, graph pixel (255, 90) is control point (257, 91), as the editing test below
    // relies on.
    QRgb local(int x, int y) const { return at(widget.graphRect().topLeft() + QPoint(x, y)); }

    CurveGraphWidget widget;
    QImage picture;
};

using CurveGraphWidgetTest = GraphFixture;

// The two graphs the pages show: the curve editor's offsets and the gray
// tone page's amounts.
TEST_F(CurveGraphWidgetTest, PlacesTheGraphTicksAndLabelsOfEachScale)
{
    // One row per scale: ticks are placed from the graph rectangle's left edge and from control
    // rows, and the probe pairs a control point with the input and offset it must read as.
    struct Case
    {
        const char* name;
        std::shared_ptr<CurveScale> scale;
        GraphRect rect;
        std::vector<int> steps;
        QSize control;
        int levelSpacing;          // pixels between level ticks
        std::vector<int> stepRows; // control rows of the step ticks
        QPoint probe;              // a control point and its graph values
        GraphValue value;
    };
    // On the editor, 20 offset steps span 40 rows, so 0 sits at control row 91 and +40 at 11; on
    // the tone graph, 4 steps span 40 rows with 0 also at 91. The editor probe (257, 51) is graph
    // column 255, 40 rows above zero: input 128, 20 steps up. The tone probe at graph column 200
    // reads input 50, and row 11 reads the top step, 8.
    const Case cases[] = {
        {"curve editor",
         std::make_shared<OffsetScale>(CurveMode::Rgb),
         EditorRect,
         {40, 20, 0, -20, -40},
         {514, 182},
         51,
         {11, 51, 91, 131, 171},
         {257, 51},
         {128, 20}},
        {"gray tone",
         std::make_shared<AmountScale>(),
         ToneRect,
         {8, 4, 0},
         {404, 102},
         40,
         {11, 51, 91},
         {202, 11},
         {50, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        widget.setStepLabels(c.steps);
        showGraph(*c.scale, c.rect);
        grab();
        // Ticks and labels are compared with the palette's colours rather than fixed values, so
        // the checks hold under any style.
        const QRgb ink = widget.palette().color(QPalette::WindowText).rgb();
        const QRgb window = widget.palette().color(QPalette::Window).rgb();
        ASSERT_EQ(widget.controlRect().size(), c.control);
        // The control must lie wholly inside the hinted size, which leaves room for the ticks and
        // labels painted outside it.
        ASSERT_TRUE(QRect(QPoint(), widget.sizeHint()).contains(widget.controlRect()));

        // Level ticks lie below the control: row height + 4 must be ink, and labels are searched
        // in rows height + 9 to height + 21.
        const int below = c.control.height();
        for (int i = 0; i <= 10; ++i) {
            SCOPED_TRACE(i);
            // Eleven ticks levelSpacing apart, the last pulled in one pixel: on the editor it
            // lands at 2 + 510 - 1 = 511, the last of the 510 graph columns, and on the tone graph
            // at 2 + 400 - 1 = 401.
            const int x = c.rect.left + i * c.levelSpacing - (i == 10 ? 1 : 0);
            EXPECT_EQ(at({x, below + 4}), ink) << "level tick";
            // Background three pixels to the right means a tick is narrower than that.
            EXPECT_EQ(at({x + 3, below + 4}), window);
            // Counts non-background pixels in a 17 by 13 box under the tick; more than five means
            // some label text is there, whatever the font.
            int inked = 0;
            for (int dx = -8; dx <= 8; ++dx)
                for (int dy = 9; dy < 22; ++dy)
                    inked += at({x + dx, below + dy}) == window ? 0 : 1;
            EXPECT_GT(inked, 5) << "the level is written under its tick";
        }
        for (int row : c.stepRows) {
            SCOPED_TRACE(row);
            // Step ticks lie three pixels left of the control at each step's row, with background
            // three rows lower.
            EXPECT_EQ(at({-3, row}), ink) << "step tick";
            EXPECT_EQ(at({-3, row + 3}), window);
        }
        // zeroLine gives a graph row, read here through local.
        EXPECT_EQ(local(30, c.scale->zeroLine()), ZeroLine);
        const GraphValue value = widget.valueAt(c.probe);
        EXPECT_EQ(value.inputStep, c.value.inputStep);
        EXPECT_EQ(value.offsetSteps, c.value.offsetSteps);
    }
}

TEST_F(CurveGraphWidgetTest, DrawsCurvesInOrderPointsByKindAndNothingOutsideTheGraph)
{
    const OffsetScale scale(CurveMode::Rgb);
    showGraph(scale, EditorRect);
    // One value for all 510 graph columns, so both curves paint the same row and only their order
    // decides the colour seen there.
    const std::vector<std::int16_t> flat(510, 60);
    struct Order
    {
        int first;
        int last;
        QRgb seen;
    };
    // Curve 2 paints Blue and curve 0 Red, so whichever is listed last must cover the other.
    for (const Order& order : {Order{2, 0, Red}, Order{0, 2, Blue}}) {
        widget.setCurves({{order.first, flat}, {order.last, flat}});
        grab();
        EXPECT_EQ(local(100, 60), order.seen) << "the curve given last lies on top";
    }

    // Channel 1's points paint Green; a third field of 0 gives a solid mark, still green five
    // pixels from its centre, and 1 gives a ring with a white centre and green four pixels out.
    widget.setPoints(1, {{100, 120, 0}, {300, 120, 1}, {2, 150, 0}});
    grab();
    EXPECT_EQ(local(100, 120), Green) << "a free point is solid";
    EXPECT_EQ(local(105, 120), Green);
    EXPECT_EQ(local(300, 120), White) << "a fixed point is hollow";
    EXPECT_EQ(local(304, 120), Green);
    // The point at column 2 is drawn up to the graph's left edge but not into column -1.
    EXPECT_EQ(local(0, 150), Green);
    const QRgb window = widget.palette().color(QPalette::Window).rgb();
    EXPECT_EQ(local(-1, 150), window) << "a point at the edge is cut there";
    EXPECT_EQ(local(-1, 130), window) << "so is the grid's edge line";
}

TEST_F(CurveGraphWidgetTest, DotsTheHighlightedSegmentOfAThreePointCurve)
{
    const AmountScale scale;
    showGraph(scale, ToneRect);
    // Three points on graph row 50 give two level segments, columns 0 to 200 and 200 to 399.
    widget.setThreePointCurves({{1, {QPoint(0, 50), QPoint(200, 50), QPoint(399, 50)}, 2}});
    grab();
    const auto magentaIn = [this](int from, int to) {
        int count = 0;
        for (int x = from; x < to; ++x)
            count += local(x, 50) == Magenta ? 1 : 0;
        return count;
    };
    // Solid means all 180 pixels of columns 10 to 189 are Magenta.
    EXPECT_EQ(magentaIn(10, 190), 180) << "the first segment is solid";
    // Dotted gives about every other pixel: 90 of 180, within 2.
    EXPECT_NEAR(magentaIn(210, 390), 90, 2) << "the second is dotted";
}

// What a page sees of a mouse action.
struct Report
{
    // For press, release and double click the buttons stay empty, as those signals carry none.
    QString kind;
    QPoint point;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;

    // A defaulted == lets EXPECT_EQ compare whole vectors of reports, and operator<< lets gtest
    // print them when they differ.
    friend bool operator==(const Report&, const Report&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Report& r)
    {
        return out << r.kind.toStdString() << " (" << r.point.x() << ", " << r.point.y()
                   << ") buttons " << r.buttons.toInt() << " modifiers " << r.modifiers.toInt();
    }
};

TEST_F(CurveGraphWidgetTest, ReportsLeftButtonActionsInControlCoordinatesWithTheirModifiers)
{
    const OffsetScale scale(CurveMode::Cmy);
    showGraph(scale, EditorRect);
    std::vector<Report> reports;
    const Qt::MouseButtons none;
    // Each signal is recorded in arrival order, so kinds, points and modifiers are compared as one
    // sequence.
    QObject::connect(&widget, &CurveGraphWidget::pressed, [&](QPoint p, Qt::KeyboardModifiers m) {
        reports.push_back({"pressed", p, none, m});
    });
    QObject::connect(&widget, &CurveGraphWidget::moved,
                     [&](QPoint p, Qt::MouseButtons b, Qt::KeyboardModifiers m) {
                         reports.push_back({"moved", p, b, m});
                     });
    QObject::connect(&widget, &CurveGraphWidget::released, [&](QPoint p, Qt::KeyboardModifiers m) {
        reports.push_back({"released", p, none, m});
    });
    QObject::connect(&widget, &CurveGraphWidget::doubleClicked,
                     [&](QPoint p, Qt::KeyboardModifiers m) {
                         reports.push_back({"doubleClicked", p, none, m});
                     });
    const Qt::KeyboardModifiers plain;
    const QPoint inside(100, 50);
    const QPoint border(1, 50); // in the control, left of the graph

    // A Shift press, a Ctrl drag and a release far outside the widget.
    QTest::mousePress(&widget, Qt::LeftButton, Qt::ShiftModifier, onWidget(inside));
    // The expected report shows the left button held during this move, the one pressed just
    // before.
    QTest::mouseEvent(QTest::MouseMove, &widget, Qt::NoButton, Qt::ControlModifier,
                      onWidget({120, 60}));
    // A release far beyond the widget is still reported, with its point outside the control as
    // given.
    QTest::mouseRelease(&widget, Qt::LeftButton, plain, onWidget({700, 300}));
    // Presses outside the graph and of the right button are not the graph's.
    QTest::mousePress(&widget, Qt::LeftButton, plain, onWidget(border));
    QTest::mouseRelease(&widget, Qt::LeftButton, plain, onWidget(border));
    QTest::mousePress(&widget, Qt::RightButton, plain, onWidget(inside));
    QTest::mouseRelease(&widget, Qt::RightButton, plain, onWidget(inside));
    // A Ctrl double click: press, release, double click, release.
    QTest::mousePress(&widget, Qt::LeftButton, Qt::ControlModifier, onWidget(inside));
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::ControlModifier, onWidget(inside));
    // The second press of a double click arrives as a double-click event and is reported as
    // doubleClicked, not pressed.
    QTest::mouseDClick(&widget, Qt::LeftButton, Qt::ControlModifier, onWidget(inside));
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::ControlModifier, onWidget(inside));
    // A double click outside the graph is dropped as a press there is, and its release is still
    // reported.
    QTest::mouseDClick(&widget, Qt::LeftButton, plain, onWidget(border));
    QTest::mouseRelease(&widget, Qt::LeftButton, plain, onWidget(border));
    // A move with no button held, as the read-out follows the mouse.
    QTest::mouseMove(&widget, onWidget({300, 90}));

    const std::vector<Report> expected = {
        {"pressed", inside, none, Qt::ShiftModifier},
        {"moved", {120, 60}, Qt::LeftButton, Qt::ControlModifier},
        {"released", {700, 300}, none, plain},
        {"released", border, none, plain},
        {"pressed", inside, none, Qt::ControlModifier},
        {"released", inside, none, Qt::ControlModifier},
        {"doubleClicked", inside, none, Qt::ControlModifier},
        {"released", inside, none, Qt::ControlModifier},
        {"released", border, none, plain},
        {"moved", {300, 90}, none, plain},
    };
    EXPECT_EQ(reports, expected);
}

// The little of the curve editor that a graph needs to be edited: a double
// click adds a point, a press takes the free point under it, a drag with the
// left button moves it, and the graph is given the curve after each change.
TEST_F(CurveGraphWidgetTest, DrivesAnEditableCurveThroughRealMouseEvents)
{
    const OffsetScale scale(CurveMode::Rgb);
    EditableCurve curve(scale);
    // The later check that one added point gives Count 3 means this load leaves two points.
    curve.Load(nullptr, 1);
    showGraph(scale, curve.graphRect());
    // Gives the widget the pixel table as channel 0 and only the points between the first and the
    // last, so the end points get no marks.
    const auto redraw = [&] {
        const CurvePoints points = curve.CopyPoints();
        widget.setCurves({{0, {curve.PixelTable().begin(), curve.PixelTable().end()}}});
        widget.setPoints(0, {points.begin() + 1, points.begin() + curve.Count() - 1});
    };
    const auto graphPoint = [](QPoint p) { return GraphPoint{p.x(), p.y()}; };
    // Index of the dragged point, -1 for none; the move handler's drag > 0 also keeps the first
    // end point, index 0, from moving.
    int drag = -1;
    QObject::connect(&widget, &CurveGraphWidget::doubleClicked, [&](QPoint p) {
        if (curve.AddAt(graphPoint(p)))
            redraw();
    });
    // Here the press on the added point must give index 1.
    QObject::connect(&widget, &CurveGraphWidget::pressed,
                     [&](QPoint p) { drag = curve.HitTest(graphPoint(p), false, 1); });
    QObject::connect(&widget, &CurveGraphWidget::moved, [&](QPoint p, Qt::MouseButtons buttons) {
        // Moves only while the left button alone is held, and redraws only when MoveIndex reports
        // a change.
        if (drag > 0 && buttons == Qt::LeftButton && curve.MoveIndex(drag, graphPoint(p), 1))
            redraw();
    });
    QObject::connect(&widget, &CurveGraphWidget::released, [&] { drag = -1; });
    redraw();
    grab();
    // Row 86 is four rows above the zero line at column 255; the flat curve passes at row 90, so
    // red here would be a point mark.
    ASSERT_NE(local(255, 86), Red) << "no point yet above the zero line at input 128";

    // Input 128 on the zero line: graph column 255, row 90.
    const QPoint onZeroLine = onWidget({257, 91});
    QTest::mousePress(&widget, Qt::LeftButton, {}, onZeroLine);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, onZeroLine);
    QTest::mouseDClick(&widget, Qt::LeftButton, {}, onZeroLine);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, onZeroLine);
    ASSERT_EQ(curve.Count(), 3);
    grab();
    EXPECT_EQ(local(255, 86), Red) << "the new point is marked solid";

    QTest::mousePress(&widget, Qt::LeftButton, {}, onZeroLine);
    // The press lands on the new point, so drag becomes its index 1.
    ASSERT_EQ(drag, 1);
    QTest::mouseMove(&widget, onWidget({257, 71}));
    QTest::mouseMove(&widget, onWidget({257, 51}));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, onWidget({257, 51}));
    EXPECT_EQ(drag, -1);
    // PointAt gives back the control coordinates the mouse sent; 91 - 51 = 40 rows at 2 rows per
    // step is 20 steps.
    EXPECT_EQ(curve.PointAt(1), (GraphPoint{257, 51})) << "20 steps above the zero line";
    grab();
    EXPECT_EQ(local(255, 50), Red);
    // The curve now runs from row 90 at column 0 to row 50 at column 255; at column 150 that is 90
    // - 40 * 150 / 255 = 90 - 23 = row 67 in integer arithmetic.
    EXPECT_EQ(local(150, 90 - 40 * 150 / 255), Red) << "the curve rises to the point";
    EXPECT_NE(local(255, 86), Red);
}

// What the keys ask of the page, and what the graph tells a screen reader,
// on a graph that holds the keyboard focus.
TEST_F(CurveGraphWidgetTest, TakesTheFocusAndReportsKeysOnItsFocusedPoint)
{
    const OffsetScale scale(CurveMode::Rgb);
    // Input 64 at +20, input 128 on the zero line, input 192 at -10.
    widget.setPoints(0, {{128, 50, 0}, {256, 90, 1}, {384, 110, 0}});
    showGraph(scale, EditorRect);
    // Focus and focused point are cleared so that the setFocus below is what focuses a point.
    widget.clearFocus();
    widget.setFocusedPoint(-1);
    QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(&widget);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->role(), QAccessible::Chart);
    ASSERT_NE(graph->valueInterface(), nullptr);
    // The range is the editor's offset range, matching the outermost step ticks of the first test.
    EXPECT_EQ(graph->valueInterface()->maximumValue(), QVariant(40));
    EXPECT_EQ(graph->valueInterface()->minimumValue(), QVariant(-40));
    EXPECT_EQ(graph->text(QAccessible::Value), "Sin puntos") << "nothing focused yet";

    std::vector<QString> reports;
    QObject::connect(&widget, &CurveGraphWidget::pointFocused,
                     [&](int i) { reports.push_back(QStringLiteral("focus %1").arg(i)); });
    QObject::connect(&widget, &CurveGraphWidget::stepRequested,
                     [&](int i, int steps, Qt::KeyboardModifiers m) {
                         reports.push_back(QStringLiteral("step %1 %2%3").arg(i).arg(steps).arg(
                             m.testFlag(Qt::ControlModifier) ? " ctrl" : ""));
                     });
    QObject::connect(&widget, &CurveGraphWidget::addRequested,
                     [&](int i) { reports.push_back(QStringLiteral("add %1").arg(i)); });
    QObject::connect(&widget, &CurveGraphWidget::removeRequested,
                     [&](int i) { reports.push_back(QStringLiteral("remove %1").arg(i)); });

    // Taking the focus emits pointFocused 0 before any key is pressed, the first report expected
    // below.
    widget.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(widget.hasFocus());
    EXPECT_EQ(graph->text(QAccessible::Value), "Punto 1 de 3: X 64, Y 20")
        << "taking the focus focuses the first point";
    EXPECT_EQ(graph->valueInterface()->currentValue(), QVariant(20));

    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {Qt::Key_Left, {}},     {Qt::Key_Right, {}},   {Qt::Key_Right, {}},
        {Qt::Key_Right, {}},    {Qt::Key_Up, {}},      {Qt::Key_Down, Qt::ControlModifier},
        {Qt::Key_PageUp, {}},   {Qt::Key_PageDown, {}}, {Qt::Key_Insert, {}},
        {Qt::Key_Plus, {}},     {Qt::Key_Delete, {}},  {Qt::Key_Left, {}},
    };
    for (const auto& k : keys)
        QTest::keyClick(&widget, k.key, k.modifiers);
    // Left on the first point and Right on the last still report the unchanged index; Up and Down
    // step by 1, PageUp and PageDown by 10, and Ctrl is passed on; Insert and Plus both ask to
    // add, Delete to remove, each for the focused point.
    const std::vector<QString> expected = {
        "focus 0",  "focus 0", "focus 1",   "focus 2",  "focus 2", "step 2 1",  "step 2 -1 ctrl",
        "step 2 10", "step 2 -10", "add 2", "add 2",   "remove 2", "focus 1",
    };
    EXPECT_EQ(reports, expected);
    // The widget changes no points itself: the three are still there after the remove request, and
    // Left has focused the second.
    EXPECT_EQ(graph->text(QAccessible::Value), "Punto 2 de 3: X 128, Y 0");

    // The page gives the points back after an edit; fewer of them move the
    // focus onto the last.
    widget.setPoints(0, {{128, 50, 0}});
    // Cutting to one point moves the focus from index 1 to 0; no points leaves -1.
    EXPECT_EQ(widget.focusedPoint(), 0);
    widget.setPoints(0, {});
    EXPECT_EQ(widget.focusedPoint(), -1);
    EXPECT_EQ(graph->text(QAccessible::Value), "Sin puntos");
    reports.clear();
    QTest::keyClick(&widget, Qt::Key_Up);
    QTest::keyClick(&widget, Qt::Key_Delete);
    QTest::keyClick(&widget, Qt::Key_Insert);
    // With nothing focused, Up and Delete send nothing and Insert asks to add with index -1.
    EXPECT_EQ(reports, std::vector<QString>{"add -1"}) << "with no point only a new one";
}

TEST_F(CurveGraphWidgetTest, RingsTheFocusedPointAndReadsItsValueAfterEachChange)
{
    const AmountScale scale;
    widget.setPoints(0, {{0, 90, 0}, {300, 50, 0}, {399, 10, 0}});
    showGraph(scale, ToneRect);
    widget.clearFocus();
    const QRgb window = widget.palette().color(QPalette::Window).rgb();
    // Counts non-background pixels down control column 0, rows 20 to 29, where a dotted frame
    // along the control's left edge would run.
    const auto frameDots = [this, window] {
        int dots = 0;
        for (int y = 20; y < 30; ++y)
            dots += at({0, y}) != window ? 1 : 0;
        return dots;
    };
    grab();
    const QRgb black = qRgb(0, 0, 0);
    EXPECT_NE(local(292, 50), black) << "no ring without the focus";
    EXPECT_EQ(frameDots(), 0);

    widget.setFocus(Qt::TabFocusReason);
    // Tab focus takes point 0, and Right moves to point 1 at column 300, row 50.
    QTest::keyClick(&widget, Qt::Key_Right);
    grab();
    EXPECT_EQ(local(292, 50), black) << "a ring round the focused point";
    EXPECT_GE(frameDots(), 4) << "a dotted frame round the control";

    // The page moves the point and hands the points back: the graph's value
    // follows, amounts on the tone graph.
    QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(&widget);
    // On the tone graph, rows count 10 per amount step, so row 50 reads (90 - 50) / 10 = 4 and row
    // 30 reads 6.
    EXPECT_EQ(graph->valueInterface()->currentValue(), QVariant(4));
    widget.setPoints(0, {{0, 90, 0}, {300, 30, 0}, {399, 10, 0}});
    EXPECT_EQ(graph->valueInterface()->currentValue(), QVariant(6));
    // Column 300 reads as input 75, and the focus stays on index 1 after setPoints.
    EXPECT_EQ(graph->text(QAccessible::Value), "Punto 2 de 3: X 75, Y 6");
    EXPECT_EQ(graph->valueInterface()->maximumValue(), QVariant(8));
    EXPECT_EQ(graph->valueInterface()->minimumValue(), QVariant(0));
}

} // namespace
