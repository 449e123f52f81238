/*
 * Tests EditableCurve, a point curve edited in graph coordinates through a CurveScale: OffsetScale
 * in Rgb or Cmy mode for the curve editor, and AmountScale for the gray tone. Load builds the
 * points, a 256-entry output table, a pixel table with one entry per graph column, and saved
 * copies. AddAt, MoveIndex, RemoveIndex and MirrorEdit rebuild these, Save and Reset keep and
 * restore a state, and FilePoints converts back to file points. Points are held in local pixels:
 * on the curve editor input u is column 2u - 1, two pixels make one output step at gain 1, and y
 * 90 is the zero line.
 */
#include "engine/amount_scale.h"
#include "engine/editable_curve.h"
#include "engine/offset_scale.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <vector>

namespace {

using Mode = CurveMode;

// Graph position of input `input` (its snapped column) at local height y.
GraphPoint graphAt(const EditableCurve& curve, int input, int y)
{
    // Input 0 is column 0 and input u is column u × xStep - 1; on the curve editor input 100 is
    // column 199 and input 255 is column 509.
    const int column = input > 0 ? input * curve.scale().xStep() - 1 : 0;
    return curve.ToGraph({column, y});
}

// Local x of each used point, in columns rather than inputs: 0 and 509 for the unloaded editor
// curve.
std::vector<int> inputsOf(const EditableCurve& curve)
{
    std::vector<int> inputs;
    const CurvePoints points = curve.CopyPoints();
    for (int i = 0; i < curve.Count(); ++i)
        inputs.push_back(points[i].x);
    return inputs;
}

// Copies the list into the front of an array; later slots stay value-initialised, and the list
// must fit.
CurvePoints filePointsOf(std::initializer_list<CurvePoint> list)
{
    CurvePoints points{};
    std::copy(list.begin(), list.end(), points.begin());
    return points;
}

} // namespace

TEST(EditableCurve, UnloadedCurveEditorCurveIsTheIdentity)
{
    for (Mode mode : {Mode::Rgb, Mode::Cmy}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const OffsetScale scale(mode);
        EditableCurve curve(scale);
        curve.Load(nullptr, 1);
        // Graph coordinates are local ones shifted by (2, 1): the 510 × 180 graph spans x 2..512
        // and y 1..181.
        EXPECT_EQ(curve.graphRect(), (GraphRect{2, 1, 512, 181}));
        EXPECT_EQ(curve.Count(), 2);
        EXPECT_EQ(curve.CopyPoints()[0], (CurvePoint{0, 90, 0}));
        EXPECT_EQ(curve.CopyPoints()[1], (CurvePoint{509, 90, 0}));
        const CurveTable table = curve.Table256();
        for (int v = 0; v < 256; ++v)
            ASSERT_EQ(table[v], v);
        // Load also fills the saved copy.
        EXPECT_EQ(curve.SavedTable256(), table);
        ASSERT_EQ(curve.PixelTable().size(), 510u);
        EXPECT_TRUE(std::all_of(curve.PixelTable().begin(), curve.PixelTable().end(),
                                [](int16_t y) { return y == 90; }));
    }
}

TEST(EditableCurve, UnloadedGrayToneCurveHasThreePointsAndNoAmount)
{
    const AmountScale scale;
    EditableCurve curve(scale);
    curve.Load(nullptr, 1);
    EXPECT_EQ(curve.graphRect(), (GraphRect{2, 1, 402, 101}));
    // Three points at columns 0, 299 and 399, all at y 90, which this graph reads as no amount.
    EXPECT_EQ(inputsOf(curve), (std::vector<int>{0, 299, 399}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(curve.CopyPoints()[i].y, 90);
    for (int16_t amount : curve.Table256())
        ASSERT_EQ(amount, 0);
    EXPECT_EQ(curve.PixelTable().size(), 400u);
}

TEST(EditableCurve, DraggingOnTheCurveEditorOffsetsTheOutput)
{
    struct Case
    {
        const char* name;
        Mode mode;
        int input;
        int dragY;
        int heldY;
        int output;
    };
    // At gain 1 each 2 px above the zero line is one step: y 10 is 40 steps, so input 100 gives
    // 140, and y 0 is held at the band's 10. At input 240 only 15 steps fit below 255, holding y
    // at 60. CMY reverses the sign: y 130 is 20 steps down, giving 120.
    const Case cases[] = {
        {"40 steps up", Mode::Rgb, 100, 10, 10, 140},
        {"held at the band", Mode::Rgb, 100, 0, 10, 140},
        {"held where the output reaches 255", Mode::Rgb, 240, 10, 60, 255},
        {"CMY: the same place lowers the output", Mode::Cmy, 100, 10, 10, 60},
        {"CMY: below the zero line raises it", Mode::Cmy, 100, 130, 130, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OffsetScale scale(c.mode);
        EditableCurve curve(scale);
        curve.Load(nullptr, 1);
        // The new point at the zero line becomes index 1, between the ends.
        ASSERT_TRUE(curve.AddAt(graphAt(curve, c.input, 90)));
        ASSERT_TRUE(curve.MoveIndex(1, graphAt(curve, c.input, c.dragY), 1));
        EXPECT_EQ(curve.CopyPoints()[1].y, c.heldY);
        EXPECT_EQ(curve.Table256()[c.input], c.output);
        // The pixel table stores a local y per column, here the held y.
        EXPECT_EQ(curve.PixelTable()[2 * c.input - 1], c.heldY);
    }
}

TEST(EditableCurve, DraggingTheGrayToneMiddlePointSetsTheAmount)
{
    const AmountScale scale;
    EditableCurve curve(scale);
    curve.Load(nullptr, 1);
    // MoveIndex keeps the point's column, so input 75 only supplies the height; y 10 gives an
    // amount of 8 at input 191, half of it at 96, and none at the ends.
    ASSERT_TRUE(curve.MoveIndex(1, graphAt(curve, 75, 10), 1));
    const CurveTable table = curve.Table256();
    EXPECT_EQ(table[191], 8);
    EXPECT_EQ(table[96], 4);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[255], 0);

    // Mouse y against held y: 0 is held at 10, 100 at 90, and 50 is kept, so the band is 10..90.
    const int cases[][2] = {{0, 10}, {100, 90}, {50, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        curve.MoveIndex(1, graphAt(curve, 75, c[0]), 1);
        EXPECT_EQ(curve.CopyPoints()[1].y, c[1]);
    }
}

TEST(EditableCurve, NewPointsKeepFiveInputStepsFromOthers)
{
    struct Case
    {
        const char* name;
        int input;
        int y;
        bool allowed;
    };
    // With a point at 100, a new one needs five inputs of distance from every point, ends included
    // (251 is only 4 from 255), and must lie inside the band.
    const Case cases[] = {
        {"4 steps above", 104, 90, false},      {"5 steps above", 105, 90, true},
        {"4 steps below", 96, 90, false},       {"5 steps below", 95, 90, true},
        {"on the start point", 0, 90, false},   {"on the end point", 255, 90, false},
        {"near the end point", 251, 90, false}, {"outside the band", 50, 0, false},
        {"inside the band", 50, 10, true},
    };
    const OffsetScale scale(Mode::Rgb);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditableCurve curve(scale);
        curve.Load(nullptr, 1);
        ASSERT_TRUE(curve.AddAt(graphAt(curve, 100, 90)));
        // CanAdd predicts AddAt exactly; a refused add leaves three points.
        EXPECT_EQ(curve.CanAdd(graphAt(curve, c.input, c.y)), c.allowed);
        EXPECT_EQ(curve.AddAt(graphAt(curve, c.input, c.y)), c.allowed);
        EXPECT_EQ(curve.Count(), c.allowed ? 4 : 3);
    }
}

TEST(EditableCurve, TheTwentyThirdPointIsRefused)
{
    const OffsetScale scale(Mode::Rgb);
    EditableCurve curve(scale);
    curve.Load(nullptr, 1);
    // Twenty points at inputs 10..200 plus the ends fill all slots.
    for (int input = 10; input <= 200; input += 10)
        ASSERT_TRUE(curve.AddAt(graphAt(curve, input, 80)));
    EXPECT_EQ(curve.Count(), kCurveSlots);
    // Input 230 is far enough from the others; only the full count refuses it.
    EXPECT_FALSE(curve.CanAdd(graphAt(curve, 230, 80)));
    EXPECT_FALSE(curve.AddAt(graphAt(curve, 230, 80)));
    EXPECT_EQ(curve.Count(), kCurveSlots);
    // A curve that was never loaded accepts nothing.
    EditableCurve unloaded(scale);
    EXPECT_FALSE(unloaded.AddAt(graphAt(unloaded, 100, 90)));
}

TEST(EditableCurve, HitTestFindsPointsNearTheMouse)
{
    const OffsetScale scale(Mode::Rgb);
    EditableCurve curve(scale);
    // The point at 50 carries flag 1 and is the one the cases treat as fixed.
    const CurvePoints file = filePointsOf({{0, 0, 0}, {50, 50, 1}, {100, 100, 0}, {255, 255, 0}});
    curve.Load(&file, 1);
    const GraphPoint free = graphAt(curve, 100, 90);
    const GraphPoint fixed = graphAt(curve, 50, 90);
    const GraphPoint start = graphAt(curve, 0, 90);
    const GraphPoint end = graphAt(curve, 255, 90);

    struct Case
    {
        const char* name;
        GraphPoint at;
        bool includeFixed;
        int skip;
        int expected;
    };
    // The hit area reaches 2 px right and 5 px down but not 3 px left or 6 px up; skip 1 leaves
    // out the ends, skip 0 includes them, and a negative skip acts as 0.
    const Case cases[] = {
        {"on a free point", free, false, 1, 2},
        {"2 px right, 5 px down", {free.x + 2, free.y + 5}, false, 1, 2},
        {"3 px left", {free.x - 3, free.y}, false, 1, -1},
        {"6 px up", {free.x, free.y - 6}, false, 1, -1},
        {"fixed point left out", fixed, false, 1, -1},
        {"fixed point included", fixed, true, 1, 1},
        {"start point with skip 1", start, true, 1, -1},
        {"end point with skip 1", end, true, 1, -1},
        {"start point with skip 0", start, true, 0, 0},
        {"end point with skip 0", end, true, 0, 3},
        {"negative skip", end, true, -4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(curve.HitTest(c.at, c.includeFixed, c.skip), c.expected);
    }
}

TEST(EditableCurve, OnlyInteriorPointsCanBeRemoved)
{
    const OffsetScale scale(Mode::Rgb);
    EditableCurve curve(scale);
    curve.Load(nullptr, 1);
    ASSERT_TRUE(curve.AddAt(graphAt(curve, 100, 10)));
    // -1 and 99 are out of range, 0 and 2 are the ends, and 3 is past the count.
    for (int index : {-1, 0, 2, 3, 99}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(curve.RemoveIndex(index));
    }
    EXPECT_EQ(curve.Count(), 3);
    EXPECT_TRUE(curve.RemoveIndex(1));
    EXPECT_EQ(inputsOf(curve), (std::vector<int>{0, 509}));
    // Column 199, input 100, is back on the zero line.
    EXPECT_EQ(curve.PixelTable()[199], 90);
}

TEST(EditableCurve, MoveIndexRespectsTheSkipAndRebuildsOnlyWithOne)
{
    const OffsetScale scale(Mode::Rgb);
    EditableCurve curve(scale);
    curve.Load(nullptr, 1);
    ASSERT_TRUE(curve.AddAt(graphAt(curve, 100, 90)));
    // End points refuse moves with skip 1, and index -1 is refused even with a negative skip.
    EXPECT_FALSE(curve.MoveIndex(0, graphAt(curve, 0, 50), 1));
    EXPECT_FALSE(curve.MoveIndex(2, graphAt(curve, 255, 50), 1));
    EXPECT_FALSE(curve.MoveIndex(-1, graphAt(curve, 0, 50), -1));

    // With skip 0 the end point moves but the pixel table waits.
    EXPECT_TRUE(curve.MoveIndex(0, graphAt(curve, 0, 70), 0));
    EXPECT_EQ(curve.CopyPoints()[0].y, 70);
    EXPECT_EQ(curve.PixelTable()[0], 90);
    // Table256 is rebuilt anyway: y 70 is 10 steps up, so input 0 gives 10.
    EXPECT_EQ(curve.Table256()[0], 10);
    // x never changes, whatever column the mouse is in.
    EXPECT_TRUE(curve.MoveIndex(1, graphAt(curve, 140, 80), 1));
    EXPECT_EQ(curve.CopyPoints()[1], (CurvePoint{199, 80, 0}));
    // This skip-1 move rebuilds the pixel table, taking in the earlier end-point move too.
    EXPECT_EQ(curve.PixelTable()[0], 70);
}

TEST(EditableCurve, MirroredEditsKeepTheSiblingsInStep)
{
    const OffsetScale scale(Mode::Rgb);
    EditableCurve red(scale), green(scale), blue(scale);
    // Green's start maps 0 to 10, so its curve at 128 differs from the identity the others have.
    const CurvePoints greenFile = filePointsOf({{0, 10, 0}, {255, 255, 0}});
    red.Load(nullptr, 1);
    green.Load(&greenFile, 1);
    blue.Load(nullptr, 1);
    const CurveTable greenBefore = green.Table256();

    // Add on red at input 128, 10 steps up; the siblings gain a point there
    // on their own curve.
    const GraphPoint added = graphAt(red, 128, 70);
    ASSERT_TRUE(red.AddAt(added));
    // Siblings add a point in the same column; blue, the identity, still maps 128 to 128.
    EXPECT_TRUE(green.MirrorEdit(std::nullopt, added, EditableCurve::EditKind::Add));
    EXPECT_TRUE(blue.MirrorEdit(std::nullopt, added, EditableCurve::EditKind::Add));
    EXPECT_EQ(inputsOf(green), inputsOf(red));
    EXPECT_EQ(inputsOf(blue), inputsOf(red));
    EXPECT_EQ(blue.Table256()[128], 128);
    // Its own height, snapped to a whole step: within one output level.
    EXPECT_NEAR(green.Table256()[128], greenBefore[128], 1);
    EXPECT_EQ(red.Table256()[128], 138);

    // Move on red: the siblings keep their height.
    ASSERT_TRUE(red.MoveIndex(1, graphAt(red, 128, 30), 1));
    // Blue's point stays at y 90 although the mirrored position is at y 30.
    EXPECT_TRUE(blue.MirrorEdit(1, graphAt(red, 128, 30), EditableCurve::EditKind::Move));
    EXPECT_EQ(blue.CopyPoints()[1].y, 90);

    // Remove on red.
    ASSERT_TRUE(red.RemoveIndex(1));
    EXPECT_TRUE(green.MirrorEdit(1, std::nullopt, EditableCurve::EditKind::Remove));
    EXPECT_TRUE(blue.MirrorEdit(1, std::nullopt, EditableCurve::EditKind::Remove));
    EXPECT_EQ(inputsOf(green), inputsOf(red));
    EXPECT_EQ(inputsOf(blue), inputsOf(red));

    struct Case
    {
        const char* name;
        std::optional<int> index;
        std::optional<GraphPoint> at;
        EditableCurve::EditKind kind;
    };
    // Blue has only its two ends here, so index 1 is an end point; x 1 and 512 lie just outside
    // the graph's columns, and each refusal leaves blue unchanged.
    const Case refused[] = {
        {"add without a point", 1, std::nullopt, EditableCurve::EditKind::Add},
        {"add left of the graph", std::nullopt, GraphPoint{1, 90}, EditableCurve::EditKind::Add},
        {"add right of the graph", std::nullopt, GraphPoint{512, 90}, EditableCurve::EditKind::Add},
        {"move without an index", std::nullopt, added, EditableCurve::EditKind::Move},
        {"move past the points", 7, added, EditableCurve::EditKind::Move},
        {"move the end point", 1, added, EditableCurve::EditKind::Move},
        {"remove without an index", std::nullopt, added, EditableCurve::EditKind::Remove},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(blue.MirrorEdit(c.index, c.at, c.kind));
        EXPECT_EQ(blue.Count(), 2);
    }
}

TEST(EditableCurve, PointOnCurveHoldsTheMouseInsideTheBand)
{
    const OffsetScale scale(Mode::Rgb);
    EditableCurve curve(scale);
    curve.Load(nullptr, 1);
    // Accepted positions come back as given, not snapped.
    const GraphPoint inside{150, 60};
    EXPECT_EQ(curve.PointOnCurve(inside), inside);
    // Past the band: the snapped column at the band's edge.
    EXPECT_EQ(curve.PointOnCurve({150, 2}), curve.ToGraph({147, 10}));
    // Where the output would pass 255.
    EXPECT_EQ(curve.PointOnCurve(graphAt(curve, 240, 10)), graphAt(curve, 240, 60));
}

TEST(EditableCurve, SnapMovesToWholeStepsInsideTheGraph)
{
    struct Case
    {
        GraphPoint graph;
        GraphPoint local;
    };
    const OffsetScale scale(Mode::Rgb);
    const EditableCurve curve(scale);
    // Each position is shifted by (2, 1), then x moves to column 0 or an odd column, the ones
    // inputs use, and y to an even value; the last rows pin the results far outside the graph.
    const Case cases[] = {
        {{2, 91}, {0, 90}},   {{3, 91}, {1, 90}},    {{4, 92}, {1, 92}},    {{5, 93}, {3, 92}},
        {{511, 1}, {509, 0}}, {{0, 400}, {-1, 180}}, {{-10, -50}, {-6, 0}}, {{201, 70}, {199, 68}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.graph.x << "," << c.graph.y);
        EXPECT_EQ(curve.Snap(c.graph), c.local);
    }
}

TEST(EditableCurve, PointAtAnswersOnlyForExistingPoints)
{
    const OffsetScale scale(Mode::Rgb);
    EditableCurve curve(scale);
    curve.Load(nullptr, 1);
    // Graph coordinates: local (509, 90) shifted by (2, 1); index 2 is past the two points.
    EXPECT_EQ(curve.PointAt(1), (GraphPoint{511, 91}));
    EXPECT_EQ(curve.PointAt(0), (GraphPoint{2, 91}));
    EXPECT_EQ(curve.PointAt(2), std::nullopt);
    EXPECT_EQ(curve.PointAt(-1), std::nullopt);
}

TEST(EditableCurve, FilePointsCanTakeTheFixedOrTheFreePoints)
{
    const OffsetScale scale(Mode::Rgb);
    EditableCurve curve(scale);
    const CurvePoints file = filePointsOf(
        {{0, 0, 0}, {50, 60, 1}, {100, 100, 2}, {150, 140, 0}, {200, 210, 1}, {255, 255, 0}});
    curve.Load(&file, 1);

    CurvePoints out{};
    // All returns the loaded file unchanged, flags included.
    EXPECT_EQ(curve.FilePoints(out, EditableCurve::PointList::All), 6);
    EXPECT_EQ(out, file);

    EXPECT_EQ(curve.FilePoints(out, EditableCurve::PointList::FlaggedOne), 4);
    // FlaggedOne keeps the ends and the points flagged 1.
    EXPECT_EQ(out, filePointsOf({{0, 0, 0}, {50, 60, 1}, {200, 210, 1}, {255, 255, 0}}));

    // The free list's outputs come from its own curve, without the others.
    EXPECT_EQ(curve.FilePoints(out, EditableCurve::PointList::Free), 3);
    EXPECT_EQ(out, filePointsOf({{0, 0, 0}, {150, 140, 0}, {255, 255, 0}}));
}

TEST(EditableCurve, ResetReturnsToTheLastSave)
{
    const OffsetScale scale(Mode::Rgb);
    EditableCurve curve(scale);
    curve.Load(nullptr, 1);
    ASSERT_TRUE(curve.AddAt(graphAt(curve, 100, 70)));
    // Nothing was saved since Load, so Reset returns to the identity.
    curve.Reset();
    EXPECT_EQ(curve.Count(), 2);
    EXPECT_EQ(curve.PixelTable()[199], 90);

    ASSERT_TRUE(curve.AddAt(graphAt(curve, 100, 70)));
    // Save copies the current points and tables; the move after it changes only the live ones.
    curve.Save();
    EXPECT_EQ(curve.savedPixelTable()[199], 70);
    ASSERT_TRUE(curve.MoveIndex(1, graphAt(curve, 100, 30), 1));
    // The saved y 70 is 10 steps up and the live y 30 is 30 steps up: 110 against 130.
    EXPECT_EQ(curve.SavedTable256()[100], 110);
    EXPECT_EQ(curve.Table256()[100], 130);
    EXPECT_EQ(curve.savedPixelTable()[199], 70);
    curve.Reset();
    EXPECT_EQ(curve.CopyPoints()[1].y, 70);
    EXPECT_EQ(curve.PixelTable()[199], 70);
}

// Any file the curve editor itself writes comes back unchanged through a load:
// sorted inputs from 0 to 255, outputs within the band and within 0..255.
TEST(EditableCurve, OffsetFilePointsSurviveALoad)
{
    std::mt19937 random(7331);
    for (int round = 0; round < 600; ++round) {
        // Modes alternate and the gain cycles 1..3; outputs are u + k × gain, so each offset is a
        // multiple of the gain.
        const Mode mode = round % 2 ? Mode::Cmy : Mode::Rgb;
        const int gain = 1 + round % 3;
        const OffsetScale scale(mode);
        const int count = std::uniform_int_distribution<int>(2, kCurveSlots)(random);
        std::set<int> interior;
        while (static_cast<int>(interior.size()) < count - 2)
            interior.insert(std::uniform_int_distribution<int>(1, 254)(random));
        std::vector<int> inputs{0};
        inputs.insert(inputs.end(), interior.begin(), interior.end());
        inputs.push_back(255);

        CurvePoints file{};
        for (int i = 0; i < count; ++i) {
            const int u = inputs[i];
            int k = std::uniform_int_distribution<int>(-40, 40)(random);
            // Offsets leaving 0..255 become 0, and input 255 keeps output 255.
            if (u + k * gain < 0 || u + k * gain > 255 || u == 255)
                k = 0;
            const bool end = i == 0 || i == count - 1;
            // Ends get flag 0, and interior points a flag from 0 to 2.
            file[i] = {u, u + k * gain, static_cast<uint8_t>(end ? 0 : random() % 3)};
        }
        SCOPED_TRACE(testing::Message() << "round " << round);
        EditableCurve curve(scale);
        curve.Load(&file, static_cast<uint8_t>(gain));
        CurvePoints out{};
        ASSERT_EQ(curve.FilePoints(out, EditableCurve::PointList::All), count);
        EXPECT_EQ(out, file);
    }
}

TEST(EditableCurve, AmountFilePointsSurviveALoad)
{
    std::mt19937 random(4242);
    for (int round = 0; round < 600; ++round) {
        const int gain = 1 + round % 2;
        const AmountScale scale;
        // Levels the percent axis can show: 0, a middle percent, a later one.
        const int middle = std::uniform_int_distribution<int>(1, 98)(random);
        const int last = std::uniform_int_distribution<int>(middle + 1, 100)(random);
        // Outputs are multiples of the gain, up to 8.
        std::uniform_int_distribution<int> steps(0, 8 / gain);
        CurvePoints file{};
        file[0] = {0, steps(random) * gain, 0};
        // Percent p becomes p × 255 / 100 rounded half up: p = 50 gives (25500 + 100) / 200 = 128.
        file[1] = {(middle * 255 * 2 + 100) / 200, steps(random) * gain, 1};
        file[2] = {(last * 255 * 2 + 100) / 200, steps(random) * gain, 0};
        SCOPED_TRACE(testing::Message() << "round " << round);
        EditableCurve curve(scale);
        curve.Load(&file, static_cast<uint8_t>(gain));
        CurvePoints out{};
        ASSERT_EQ(curve.FilePoints(out, EditableCurve::PointList::All), 3);
        EXPECT_EQ(out, file);
    }
}

TEST(EditableCurve, DamagedFilePointsLoadWithinBounds)
{
    struct Case
    {
        const char* name;
        CurvePoints file;
    };
    CurvePoints allPositive{};
    // x runs from 300 down to 90 and y from 0 up to 420, so both leave 0..255.
    for (int i = 0; i < kCurveSlots; ++i)
        allPositive[i] = {300 - 10 * i, 20 * i, 1};
    CurvePoints wild{};
    // Extremes of int32 in x and y, and flag 9.
    wild[0] = {INT32_MIN, INT32_MAX, 9};
    wild[1] = {INT32_MAX, INT32_MIN, 0};
    wild[2] = {1000, -1000, 0};
    const Case cases[] = {{"22 inputs, none at 0, some past 255", allPositive},
                          {"values beyond 16 bits", wild}};
    const OffsetScale offset(Mode::Cmy);
    const AmountScale amount;
    for (const Case& c : cases) {
        for (const CurveScale* scale :
             {static_cast<const CurveScale*>(&offset), static_cast<const CurveScale*>(&amount)}) {
            SCOPED_TRACE(c.name);
            EditableCurve curve(*scale);
            // Gain 0, unlike the gains 1..3 used elsewhere.
            curve.Load(&c.file, 0);
            // Only bounds are checked: one to kCurveSlots points, a pixel table as wide as the
            // graph, and outputs in 0..255.
            EXPECT_GE(curve.Count(), 1);
            EXPECT_LE(curve.Count(), kCurveSlots);
            EXPECT_EQ(curve.PixelTable().size(), static_cast<size_t>(scale->width()));
            for (int16_t v : curve.Table256()) {
                EXPECT_GE(v, 0);
                EXPECT_LE(v, 255);
            }
        }
    }
}
