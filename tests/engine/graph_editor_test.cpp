/*
 * Exercises the graph editor through its mouse and key calls on two set-ups. The first is three
 * linked offset curves, where a point added or removed on the current curve is added or removed at
 * the same input on all three. The second is the gray tone graph, built with single-curve rules,
 * where points move but are never added or removed. Each test builds a fresh editor and feeds it
 * graph positions in control coordinates through the helpers below. It then checks outcome flags,
 * point counts, marked points and the 256-entry output tables. Order matters: press picks a point,
 * drag moves it only while it is held, and release ends the hold.
 */
#include "engine/amount_scale.h"
#include "engine/graph_editor.h"
#include "engine/offset_scale.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Held = GraphEditor::Held;

// Modifier states handed to drag: kPlain is an ordinary left-button drag, and kCtrl is the same
// with Ctrl down, which the hollow points need.
constexpr Held kPlain{.ctrl = false, .shift = false, .leftButtonAlone = true};
constexpr Held kCtrl{.ctrl = true, .shift = false, .leftButtonAlone = true};

// Where (input, offset in output steps) lies on the curve editor's graph,
// in control coordinates: inputs on every second column, offsets on every
// second row from the zero line.
GraphPoint offsetAt(int input, int offset)
{
    // Worked: input 128 at offset 0 is column 257, row 91, and offset 20 is row 51, because a
    // higher offset means a smaller row.
    return {2 * input + 1, 91 - 2 * offset};
}

// The gray tone graph: 75 % and 100 % at amount `amount` (ten rows a step).
GraphPoint amountAt(int percent, int amount)
{
    // Worked: 75 % at amount 2 is column 301, row 71.
    return {4 * percent + 1, 91 - 10 * amount};
}

// Three straight curves; with `grayPoint`, each with a hollow point at 128
// as the four-point pages leave it.
std::unique_ptr<GraphEditor> curveEditor(bool grayPoint = false)
{
    // The editor takes ownership of the scale and gets the linked-curve rules, so adds and
    // removals reach every curve.
    auto editor = std::make_unique<GraphEditor>(std::make_unique<OffsetScale>(CurveMode::Rgb),
                                                GraphEditor::Rules::linkedCurves());
    // Each point here is input, output and a third field; with grayPoint false every curve gets
    // nullptr and so its straight neutral line.
    const CurvePoints points{{{0, 0, 0}, {128, 128, 1}, {255, 255, 0}}};
    for (EditableCurve& curve : editor->curves())
        curve.Load(grayPoint ? &points : nullptr, 1);
    // Channel 0 is current; later tests call setChannel before editing another curve.
    editor->setChannel(0);
    return editor;
}

std::unique_ptr<GraphEditor> toneGraph()
{
    auto editor = std::make_unique<GraphEditor>(std::make_unique<AmountScale>(),
                                                GraphEditor::Rules::singleCurve());
    for (EditableCurve& curve : editor->curves())
        curve.LoadNeutral(ChannelCurve::kUnitGain);
    editor->setChannel(1);
    return editor;
}

std::vector<int> counts(const GraphEditor& editor)
{
    // Point counts of curves 0, 1 and 2, in that order, so one comparison checks all three.
    return {editor.curve(0).Count(), editor.curve(1).Count(), editor.curve(2).Count()};
}

int output(const GraphEditor& editor, int channel, int input)
{
    // The curve's output at one input, read from its 256-entry table.
    return editor.curve(channel).Table256()[std::size_t(input)];
}

TEST(GraphEditor, LinkedDoubleClicksAddAndRemoveAtOneInputOnAllCurves)
{
    auto editor = curveEditor();
    // A straight curve has only its two end points, and the linked editor leaves those out of
    // markedPoints, so the list starts empty.
    EXPECT_TRUE(editor->markedPoints(0).empty()) << "the ends are never marked";

    // A double-click on the line at input 128 adds a point there on all three curves, and it
    // becomes marked point 0.
    const GraphEditor::Outcome added = editor->doubleClick(offsetAt(128, 0));
    EXPECT_TRUE(added.edited);
    EXPECT_EQ(added.focus, 0) << "the new point takes the keys";
    EXPECT_EQ(counts(*editor), (std::vector<int>{3, 3, 3}));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(editor->markedPoints(c), (std::vector<CurvePoint>{{255, 90, 0}})) << c;

    // 132 is only four inputs from the point at 128, so the double-click neither adds a point nor
    // takes one.
    EXPECT_FALSE(editor->doubleClick(offsetAt(132, 0)).edited) << "closer than five inputs";
    // Double-clicking the existing point again removes it from every curve and leaves no focus.
    const GraphEditor::Outcome removed = editor->doubleClick(offsetAt(128, 0));
    EXPECT_TRUE(removed.edited);
    EXPECT_FALSE(removed.focus);
    EXPECT_EQ(counts(*editor), (std::vector<int>{2, 2, 2}));

    // The last curve raised at 64: a point added on the first comes to it
    // at the same input, on its own line.
    editor->setChannel(2);
    // Curve 2 gets a point at 64 and is dragged 10 steps up, so its line differs from the others
    // before the next add.
    ASSERT_TRUE(editor->doubleClick(offsetAt(64, 0)).edited);
    ASSERT_EQ(editor->press(offsetAt(64, 0), false), 0);
    ASSERT_TRUE(editor->drag(offsetAt(64, 10), kPlain));
    editor->release();
    const CurveTable raised = editor->curve(2).Table256();
    editor->setChannel(0);
    // Adding at 192 from curve 0 must also insert on curve 2, at the same x but on curve 2's
    // raised line, so curve 2's table moves by at most one level anywhere.
    ASSERT_TRUE(editor->doubleClick(offsetAt(192, 0)).edited);
    EXPECT_EQ(counts(*editor), (std::vector<int>{4, 4, 4}));
    // Index 2 is the new point at 192: index 0 is the start, 1 the point at 64, and 3 the end.
    EXPECT_EQ(editor->curve(2).CopyPoints()[2].x, editor->curve(0).CopyPoints()[2].x);
    const CurveTable after = editor->curve(2).Table256();
    for (int v = 0; v < 256; ++v)
        EXPECT_NEAR(after[std::size_t(v)], raised[std::size_t(v)], 1) << v;
    EXPECT_EQ(output(*editor, 0, 64), 64) << "the first curve's own line";
}

TEST(GraphEditor, DragsHoldToTheBandAndMoveOnlyTheCurrentCurve)
{
    struct Case
    {
        int input;
        int offsetAsked;
        int output; // of the current curve at the input
    };
    // Each case asks for an offset at an input and gives the output the drag must leave. At 100,
    // asking 20 gives 120. The band stops at 40 steps, so asking 45 gives 140 and asking −44 gives
    // 60. At 240 the 255 cap holds the output before the band does.
    const Case cases[] = {
        {100, 20, 120},
        {100, 45, 140}, // the band's top
        {100, -44, 60}, // its bottom
        {240, 45, 255}, // held where the output reaches 255
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        SCOPED_TRACE(c.offsetAsked);
        auto editor = curveEditor();
        // The double-click makes the point marked 0, and pressing on it makes it the held point.
        ASSERT_TRUE(editor->doubleClick(offsetAt(c.input, 0)).edited);
        EXPECT_EQ(editor->press(offsetAt(c.input, 0), false), 0);
        EXPECT_EQ(editor->heldPoint(), 0);
        EXPECT_TRUE(editor->drag(offsetAt(c.input, c.offsetAsked), kPlain));
        EXPECT_EQ(output(*editor, 0, c.input), c.output);
        EXPECT_EQ(output(*editor, 1, c.input), c.input) << "the others keep their outputs";
        EXPECT_EQ(output(*editor, 2, c.input), c.input);
        editor->release();
        EXPECT_EQ(editor->heldPoint(), -1);
        // Once released, drag reports nothing and the table keeps what the held drag left.
        EXPECT_FALSE(editor->drag(offsetAt(c.input, 0), kPlain)) << "released";
        EXPECT_EQ(output(*editor, 0, c.input), c.output);
    }
}

TEST(GraphEditor, HollowPointsMoveOnlyWithCtrlAndNeverGo)
{
    auto editor = curveEditor(true);
    const GraphPoint gray = offsetAt(128, 0);
    ASSERT_EQ(editor->markedPoints(0).size(), 1u);
    // Without Ctrl the hollow point at 128 is not found under the mouse, offers no edit, and
    // cannot be double-clicked away, removed, stepped or pressed.
    EXPECT_EQ(editor->pointUnder(gray, false), -1);
    EXPECT_FALSE(editor->offersEdit(gray, false));
    EXPECT_TRUE(editor->offersEdit(gray, true));
    EXPECT_FALSE(editor->doubleClick(gray).edited);
    EXPECT_FALSE(editor->remove(0));
    EXPECT_FALSE(editor->step(0, 1, false));
    EXPECT_EQ(editor->press(gray, false), -1);

    // With Ctrl the press takes it, and a Ctrl drag 10 steps up gives 128 + 10 = 138.
    ASSERT_EQ(editor->press(gray, true), 0);
    EXPECT_TRUE(editor->drag(offsetAt(128, 10), kCtrl));
    EXPECT_EQ(output(*editor, 0, 128), 138);
    // Ctrl let go with the button still held: the drag ends there.
    EXPECT_FALSE(editor->drag(offsetAt(128, 12), kPlain));
    EXPECT_EQ(editor->heldPoint(), -1);
    // A later Ctrl drag without a new press moves nothing, so the output stays 138.
    EXPECT_FALSE(editor->drag(offsetAt(128, 20), kCtrl));
    EXPECT_EQ(output(*editor, 0, 128), 138);

    // A key step with the Ctrl flag moves it 2 more to 140, and each curve still has three points.
    EXPECT_TRUE(editor->step(0, 2, true));
    EXPECT_EQ(output(*editor, 0, 128), 140);
    EXPECT_EQ(counts(*editor), (std::vector<int>{3, 3, 3}));
}

TEST(GraphEditor, KeysStepInsertAndRemoveAsTheMouseDoes)
{
    auto editor = curveEditor();
    // With no point to follow, insertAfter(-1) puts the first one halfway between the ends, at
    // input 128 on the line, and gives it focus.
    const GraphEditor::Outcome first = editor->insertAfter(-1);
    EXPECT_TRUE(first.edited);
    EXPECT_EQ(first.focus, 0);
    EXPECT_EQ(counts(*editor), (std::vector<int>{3, 3, 3})) << "halfway along the line";
    EXPECT_EQ(editor->markedPosition(0), offsetAt(128, 0));

    // Steps count output offsets: 20, then 30 more, would be 50, but the band holds it at 40.
    EXPECT_TRUE(editor->step(0, 20, false));
    EXPECT_EQ(editor->markedPosition(0), offsetAt(128, 20));
    EXPECT_TRUE(editor->step(0, 30, false));
    EXPECT_EQ(editor->markedPosition(0), offsetAt(128, 40)) << "the band's top";
    EXPECT_FALSE(editor->step(0, 1, false)) << "nothing moved, nothing edited";
    // Back down to 20 steps above the line before the next insert.
    EXPECT_TRUE(editor->step(0, -20, false));

    // Halfway to the end point, on the curve.
    const GraphEditor::Outcome second = editor->insertAfter(0);
    EXPECT_TRUE(second.edited);
    EXPECT_EQ(second.focus, 1);
    // With the point at 128 raised 20, the new one lands halfway: input (128 + 255) / 2 = 191,
    // offset halfway from 20 to 0, which is 10.
    EXPECT_EQ(editor->markedPosition(1), offsetAt(191, 10));
    EXPECT_EQ(counts(*editor), (std::vector<int>{4, 4, 4}));
    EXPECT_TRUE(editor->remove(1));
    EXPECT_FALSE(editor->remove(1)) << "no such point";
    EXPECT_EQ(counts(*editor), (std::vector<int>{3, 3, 3}));
    // Curve 0 keeps its 20-step rise, 128 + 20 = 148; curve 1 never moved.
    EXPECT_EQ(output(*editor, 0, 128), 148);
    EXPECT_EQ(output(*editor, 1, 128), 128);
}

TEST(GraphEditor, UnlinkedCurvesMoveEveryPointOfTheCurrentOneWithAPlainDragOnly)
{
    struct Case
    {
        const char* name;
        Held held;
        int amount; // at the end point afterwards
    };
    // Only a plain left-button drag moves the end point; dragged to amount 9 it leaves output 8 at
    // input 255, while Shift, Ctrl or another button leaves it at 0.
    const Case cases[] = {
        {"plain", kPlain, 8},
        {"Shift", {.ctrl = false, .shift = true, .leftButtonAlone = true}, 0},
        {"Ctrl", kCtrl, 0},
        {"another button too", {.ctrl = false, .shift = false, .leftButtonAlone = false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto editor = toneGraph();
        EXPECT_EQ(editor->markedPoints(1).size(), 3u) << "the ends are marked too";
        // On the tone graph the ends are marked too, so the end at 100 % is marked index 2 and
        // press returns it.
        ASSERT_EQ(editor->press(amountAt(100, 0), false), 2);
        // drag reports true only when it actually moved the point, yet the point stays held either
        // way.
        EXPECT_EQ(editor->drag(amountAt(100, 9), c.held), c.amount != 0);
        EXPECT_EQ(editor->heldPoint(), 2) << "the point stays held";
        EXPECT_EQ(output(*editor, 1, 255), c.amount);
        EXPECT_EQ(output(*editor, 0, 255), 0) << "the other curves stay";
        EXPECT_EQ(output(*editor, 2, 255), 0);
    }

    auto editor = toneGraph();
    EXPECT_FALSE(editor->doubleClick(amountAt(50, 0)).edited) << "no point is added";
    EXPECT_FALSE(editor->insertAfter(0).edited);
    EXPECT_FALSE(editor->remove(1)) << "nor removed";
    // Keys still step a point: index 1, at 75 %, goes from amount 0 to 2.
    EXPECT_TRUE(editor->step(1, 2, false));
    EXPECT_EQ(editor->markedPosition(1), amountAt(75, 2));
    EXPECT_EQ(counts(*editor), (std::vector<int>{3, 3, 3}));

    // With no channel current, presses and steps do nothing.
    editor->setChannel(std::nullopt);
    EXPECT_EQ(editor->press(amountAt(75, 2), false), -1) << "no colour ticked edits nothing";
    EXPECT_FALSE(editor->step(1, 1, false));
}

// Where the mouse offers an edit: the curve editor's wherever a point can
// be added or taken, the gray tone graph's over a point and all through a
// drag.
TEST(GraphEditor, OffersAnEditWhereAPressOrADoubleClickWouldMakeOne)
{
    auto linked = curveEditor();
    ASSERT_TRUE(linked->doubleClick(offsetAt(128, 0)).edited);
    EXPECT_TRUE(linked->offersEdit(offsetAt(60, 0), false)) << "a point can be added";
    EXPECT_TRUE(linked->offersEdit(offsetAt(128, 1), false)) << "over a point";
    // 130 is two inputs from the point at 128: not over it, and too near to add another.
    EXPECT_FALSE(linked->offersEdit(offsetAt(130, 0), false)) << "too near to add one";
    EXPECT_FALSE(linked->offersEdit(offsetAt(60, 44), false)) << "above the band";
    // The band reaches 40 steps from the zero line, so 44 is outside it.
    EXPECT_TRUE(linked->withinBand(offsetAt(60, 40)));
    EXPECT_FALSE(linked->withinBand(offsetAt(60, 44)));
    ASSERT_EQ(linked->press(offsetAt(128, 0), false), 0);
    // Holding a point does not make the linked editor offer an edit away from it, unlike the tone
    // graph below.
    EXPECT_FALSE(linked->offersEdit(offsetAt(130, 0), false)) << "a held point off the mouse";

    auto single = toneGraph();
    EXPECT_TRUE(single->offersEdit(amountAt(75, 0), false));
    EXPECT_FALSE(single->offersEdit(amountAt(50, 0), false)) << "nothing is added";
    ASSERT_EQ(single->press(amountAt(75, 0), false), 1);
    // While the point at 75 % is held, the tone graph offers an edit anywhere the mouse goes.
    EXPECT_TRUE(single->offersEdit(amountAt(50, 0), false)) << "a held point off the mouse";
    single->release();
    EXPECT_FALSE(single->offersEdit(amountAt(50, 0), false));
}

} // namespace
