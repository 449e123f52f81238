/*
 * Exercises the balance state on a synthetic twenty-point paper and on a paper read from the work
 * directory. Helpers gather everything a caller can observe into a Snapshot: selections,
 * per-channel control points, current and committed tables, and every lattice slot's step choice
 * and patch colours. Tests compare a Snapshot taken before an operation with one taken after it.
 * Most tests first Load and then regenerate the four main lattices, as the print page does, before
 * selecting patches, adding extra points, checkpointing, committing or reverting.
 */
#include "engine/balance_state.h"
#include "engine/chart_number.h"
#include "engine/paper_table.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Selections = BalanceState::Selections;
using ChannelPoints = BalanceState::ChannelPoints;
using ChannelTables = BalanceState::ChannelTables;

// Equality and printing let a failed EXPECT_EQ show all three channel values side by side.
struct Rgb
{
    int r;
    int g;
    int b;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A paper whose levels fall by 12 per gray point (index k sits at 252 - 12k)
// and whose default colours lean a little differently in each channel, so a
// mix-up of channels or points shows.
int levelOf(int k)
{
    // For example, k = 4 gives 204 and k = 18 gives 36, so the main points 4, 9, 14 and 18 sit at
    // 204, 144, 84 and 36.
    return k == 0 ? 255 : 252 - 12 * k;
}

Rgb defaultColour(int k)
{
    const int l = levelOf(k);
    // Red sits 4 below the level, green 3 above and blue 1 above, each clamped to 0..255; k = 4
    // gives (200, 207, 205).
    return {std::clamp(l - 4, 0, 255), std::clamp(l + 3, 0, 255), std::clamp(l + 1, 0, 255)};
}

// Step sizes written into every gray point entry, one per StepChoice;
// EachStepChoiceLaysOutItsOwnLattice relies on them giving different lattices.
constexpr int kStandardStep = 400;
constexpr int kDetailStep = 160;

// Fills entries 0..19 for gray points 1..20, so setEntry takes a zero-based slot while the state's
// calls use one-based point numbers; EXPECT_TRUE flags a rejected entry.
PaperRecord testPaper()
{
    PaperRecord paper;
    paper.setKey(7);
    for (int k = 1; k <= 20; ++k) {
        GrayPointEntry entry;
        entry.setLevel(levelOf(k));
        entry.setStandardStep(kStandardStep);
        entry.setDetailStep(kDetailStep);
        const Rgb c = defaultColour(k);
        entry.setDefaultColour(c.r, c.g, c.b);
        EXPECT_TRUE(paper.setEntry(k - 1, entry));
    }
    return paper;
}

Rgb tablesAt(const ChannelTables& tables, int x)
{
    // Reads level x, in 0..255, from each channel's table.
    return {tables[0][x], tables[1][x], tables[2][x]};
}

// Takes the one-based point and patch number used by the state's calls and turns both into the
// lattice's zero-based slot and patch indices.
Rgb patchColour(const BalanceState& state, int k, int patchNumber)
{
    const PatchLattice& lattice = state.lattice();
    return {lattice.PatchColour(k - 1, patchNumber - 1, 0),
            lattice.PatchColour(k - 1, patchNumber - 1, 1),
            lattice.PatchColour(k - 1, patchNumber - 1, 2)};
}

Selections selectionsOf(const BalanceState& state)
{
    // Starts from zeros, so entries the state leaves unwritten compare as 0.
    Selections s{};
    state.GetSelections(s, PointFilter::All);
    return s;
}

ChannelPoints pointsOf(const BalanceState& state)
{
    ChannelPoints points{};
    state.GetControlPoints(points, PointFilter::All);
    return points;
}

std::vector<int> latticeBytes(const BalanceState& state)
{
    // Flattens each slot into its step choice followed by PatchCount patches of three channels;
    // with no lattices laid out, this gives 20 × (1 + 91 × 3) zeros.
    std::vector<int> bytes;
    for (int slot = 0; slot < PatchLattice::SlotCount; ++slot) {
        // SlotStepChoice takes a one-based point and PatchColour a zero-based slot, hence slot + 1
        // here.
        bytes.push_back(static_cast<int>(state.lattice().SlotStepChoice(slot + 1)));
        for (int p = 0; p < LatticeSlot::PatchCount; ++p) {
            for (int ch = 0; ch < 3; ++ch)
                bytes.push_back(state.lattice().PatchColour(slot, p, ch));
        }
    }
    return bytes;
}

// Everything a caller can see of a state, to show that an operation changed nothing.
struct Snapshot
{
    Selections selections;
    ChannelPoints points;
    ChannelTables current;
    ChannelTables committed;
    std::vector<int> lattice;

    // Captures every part at once, so a Snapshot reflects exactly the state at the moment it is
    // taken.
    explicit Snapshot(const BalanceState& s)
        : selections(selectionsOf(s)), points(pointsOf(s)), current(s.GetCurrentTables()),
          committed(s.GetCommittedTables()), lattice(latticeBytes(s))
    {
    }
};

// Selections, curves and tables; reverting leaves the lattices alone.
void expectSameAdjustment(const Snapshot& got, const Snapshot& want)
{
    EXPECT_EQ(got.selections, want.selections);
    EXPECT_EQ(got.points, want.points);
    EXPECT_EQ(got.current, want.current);
    EXPECT_EQ(got.committed, want.committed);
}

// Also compares the lattice bytes, for operations that must leave the patch layout untouched as
// well.
void expectSameState(const Snapshot& got, const Snapshot& want)
{
    expectSameAdjustment(got, want);
    EXPECT_EQ(got.lattice, want.lattice);
}

class BalanceStateTest : public testing::Test
{
protected:
    // The state as the four-point print page leaves it: defaults loaded and
    // the lattices of the four main points laid out.
    void loadDefaultsAndRegenerate(BalanceMode mode = BalanceMode::Adjust)
    {
        // Null selections and points make Load fall back on the paper's default colours.
        m_state.Load(nullptr, nullptr, mode);
        for (int k : BalanceState::MainPoints)
            m_state.RegenerateLattice(k, StepChoice::Standard);
    }

    PaperRecord m_paper = testPaper();
    // Declared after m_paper because members initialise in declaration order, and the state is
    // constructed from the paper.
    BalanceState m_state{m_paper};
};

} // namespace

// Before any Load, nothing is selected and every table, curve point and lattice byte is zero, yet
// GetPointLevels already reports the paper's levels.
TEST_F(BalanceStateTest, NewStateIsEmpty)
{
    Selections s{};
    EXPECT_EQ(m_state.GetSelections(s, PointFilter::All), 0);
    EXPECT_FALSE(m_state.HasExtraPoints());
    EXPECT_EQ(m_state.GetCurrentTables(), ChannelTables{});
    EXPECT_EQ(m_state.GetCommittedTables(), ChannelTables{});
    ChannelPoints points{};
    EXPECT_EQ(m_state.GetControlPoints(points, PointFilter::All), 0);
    EXPECT_EQ(latticeBytes(m_state), std::vector<int>(20 * (1 + 91 * 3), 0));

    const BalanceState::PointLevels levels = m_state.GetPointLevels();
    for (int k = 0; k <= 20; ++k)
        EXPECT_EQ(levels[k], levelOf(k)) << "point " << k;
}

TEST_F(BalanceStateTest, DefaultLoadRunsTheCurvesThroughThePapersColours)
{
    m_state.Load(nullptr, nullptr, BalanceMode::Adjust);

    Selections expected{};
    for (int k : BalanceState::MainPoints)
        expected[k] = 46;
    Selections s{};
    EXPECT_EQ(m_state.GetSelections(s, PointFilter::All), 4);
    EXPECT_EQ(s, expected);
    EXPECT_FALSE(m_state.HasExtraPoints());
    EXPECT_EQ(m_state.mode(), BalanceMode::Adjust);

    ChannelPoints points{};
    // Six points per channel: the black start, points 18, 14, 9 and 4 in ascending level (36, 84,
    // 144, 204), then the white end; the third field is 1 only for gray points.
    EXPECT_EQ(m_state.GetControlPoints(points, PointFilter::All), 6);
    for (int ch = 0; ch < 3; ++ch) {
        SCOPED_TRACE(testing::Message() << "channel " << ch);
        auto component = [ch](int k) {
            const Rgb c = defaultColour(k);
            return ch == 0 ? c.r : ch == 1 ? c.g : c.b;
        };
        CurvePoints want{};
        want[0] = {0, 0, 0};
        want[1] = {levelOf(18), component(18), 1};
        want[2] = {levelOf(14), component(14), 1};
        want[3] = {levelOf(9), component(9), 1};
        want[4] = {levelOf(4), component(4), 1};
        want[5] = {255, 255, 0};
        EXPECT_EQ(points[ch], want);
    }

    const ChannelTables tables = m_state.GetCurrentTables();
    EXPECT_EQ(tablesAt(tables, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(tablesAt(tables, 255), (Rgb{255, 255, 255}));
    for (int k : BalanceState::MainPoints) {
        SCOPED_TRACE(testing::Message() << "point " << k);
        // Each table passes exactly through the paper's colour at the level of its point.
        EXPECT_EQ(tablesAt(tables, levelOf(k)), defaultColour(k));
        // Mode 0 centres every lattice of a point in use on the paper's colour.
        EXPECT_EQ(patchColour(m_state, k, 46), defaultColour(k));
    }
    // Point 5 is not in use, so its slot stays black.
    EXPECT_EQ(patchColour(m_state, 5, 46), (Rgb{0, 0, 0}));
    // Load also commits, so the committed tables match the current ones.
    EXPECT_EQ(m_state.GetCommittedTables(), tables);
}

TEST_F(BalanceStateTest, SelectingTheCentrePatchAfterALoadChangesNothing)
{
    // Re-selecting the patch each point already has must not disturb even the lattices.
    loadDefaultsAndRegenerate();
    const Snapshot before(m_state);
    for (int k : BalanceState::MainPoints)
        EXPECT_TRUE(m_state.SelectPatch(k, 46));
    expectSameState(Snapshot(m_state), before);
}

TEST_F(BalanceStateTest, AddingAndRemovingAnExtraPointKeepsTheCurves)
{
    loadDefaultsAndRegenerate();
    // Chosen patches away from the centre give slopes whose interpolation
    // really re-rounds when a point is added.
    EXPECT_TRUE(m_state.SelectPatch(4, 7));
    EXPECT_TRUE(m_state.SelectPatch(9, 51));
    EXPECT_TRUE(m_state.SelectPatch(14, 88));
    EXPECT_TRUE(m_state.SelectPatch(18, 23));
    const Snapshot before(m_state);

    // Tries every gray point other than a main point, one at a time, each from the same four-point
    // state.
    for (int k = 1; k <= 19; ++k) {
        if (std::find(BalanceState::MainPoints.begin(), BalanceState::MainPoints.end(), k) !=
            BalanceState::MainPoints.end())
            continue;
        SCOPED_TRACE(testing::Message() << "point " << k);
        m_state.AddExtraPoint(k);
        EXPECT_EQ(selectionsOf(m_state)[k], 46);
        EXPECT_TRUE(m_state.HasExtraPoints());
        ChannelPoints points{};
        EXPECT_EQ(m_state.GetControlPoints(points, PointFilter::All), 7);
        EXPECT_EQ(patchColour(m_state, k, 46), defaultColour(k));

        const ChannelTables added = m_state.GetCurrentTables();
        // At the new point's own level the table keeps its value; elsewhere, re-rounding across
        // the split segment may move a value by at most 1.
        EXPECT_EQ(tablesAt(added, levelOf(k)), tablesAt(before.current, levelOf(k)));
        for (int ch = 0; ch < 3; ++ch) {
            for (int x = 0; x < 256; ++x)
                ASSERT_LE(std::abs(added[ch][x] - before.current[ch][x]), 1)
                    << "channel " << ch << " level " << x;
        }

        m_state.RemoveExtraPoint(k);
        // Removing the point must restore everything exactly, lattices included, not merely within
        // rounding.
        expectSameState(Snapshot(m_state), before);
        EXPECT_FALSE(m_state.HasExtraPoints());
    }
}

TEST_F(BalanceStateTest, RevertGoesBackToTheCheckpointOrToTheLoadedState)
{
    loadDefaultsAndRegenerate();
    const Snapshot loaded(m_state);
    EXPECT_TRUE(m_state.SelectPatch(4, 10));
    m_state.Checkpoint();
    const Snapshot checkpoint(m_state);

    EXPECT_TRUE(m_state.SelectPatch(9, 80));
    EXPECT_TRUE(m_state.SelectPatch(4, 60));
    m_state.AddExtraPoint(2);
    // Drops the later selections and the extra point 2; the lattices are not compared, since
    // reverting leaves them alone.
    m_state.Revert(RevertTo::Checkpoint);
    expectSameAdjustment(Snapshot(m_state), checkpoint);

    // Back to the load however many checkpoints came since; the checkpoint
    // goes with it.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        EXPECT_TRUE(m_state.SelectPatch(14, 1));
        m_state.Checkpoint();
        EXPECT_TRUE(m_state.SelectPatch(18, 91));
        m_state.Revert(RevertTo::Saved);
        expectSameAdjustment(Snapshot(m_state), loaded);
        // With the checkpoint dropped, reverting to it also lands on the loaded state.
        m_state.Revert(RevertTo::Checkpoint);
        expectSameAdjustment(Snapshot(m_state), loaded);
    }

    // A commit makes the present state the one to come back to.
    EXPECT_TRUE(m_state.SelectPatch(9, 3));
    // Commit makes the present tables the committed ones; selections made afterwards move only the
    // current tables.
    m_state.Commit();
    const Snapshot committed(m_state);
    EXPECT_EQ(committed.committed, committed.current);
    EXPECT_NE(committed.committed, loaded.committed);
    EXPECT_TRUE(m_state.SelectPatch(9, 5));
    EXPECT_EQ(m_state.GetCommittedTables(), committed.committed);
    // Saved now means the commit, not the load.
    m_state.Revert(RevertTo::Saved);
    expectSameAdjustment(Snapshot(m_state), committed);
}

// Reloading a state's own selections and curves reproduces its tables in either mode and commits
// them; only the colour at each lattice's centre depends on the mode.
TEST_F(BalanceStateTest, LoadedAdjustmentCentresTheLatticesByMode)
{
    loadDefaultsAndRegenerate();
    const int chosen[][2] = {{4, 7}, {9, 51}, {14, 88}, {18, 23}};
    for (const auto& [k, n] : chosen)
        EXPECT_TRUE(m_state.SelectPatch(k, n));
    const Selections selections = selectionsOf(m_state);
    const ChannelPoints points = pointsOf(m_state);

    for (BalanceMode mode : {BalanceMode::Adjust, BalanceMode::Realign}) {
        SCOPED_TRACE(testing::Message() << "mode " << int(mode));
        // A fresh state on the same paper, so nothing carries over except what Load is given.
        BalanceState reloaded(m_paper);
        reloaded.Load(&selections, &points, mode);
        EXPECT_EQ(selectionsOf(reloaded), selections);
        EXPECT_EQ(reloaded.GetCurrentTables(), m_state.GetCurrentTables());
        EXPECT_EQ(reloaded.GetCommittedTables(), m_state.GetCurrentTables());
        for (const auto& [k, n] : chosen) {
            // The realignment page lays its lattices around the colours chosen
            // last time; the adjustment pages around the paper's colours,
            // where the stored numbers point.
            const Rgb want =
                mode == BalanceMode::Realign ? patchColour(m_state, k, n) : defaultColour(k);
            EXPECT_EQ(patchColour(reloaded, k, 46), want) << "point " << k;
        }
    }
}

// In Realign mode, regenerating a lattice resets its point to the centre patch,
// UndoRealignSelection brings back the earlier number, and a chosen colour can be moved into the
// centre.
TEST_F(BalanceStateTest, RealignmentKeepsThePreviousChoiceForUndo)
{
    loadDefaultsAndRegenerate();
    EXPECT_TRUE(m_state.SelectPatch(18, 12));
    EXPECT_TRUE(m_state.SelectPatch(14, 30));
    BalanceState realign(m_paper);
    const Selections chosen = selectionsOf(m_state);
    const ChannelPoints points = pointsOf(m_state);
    // Loaded from the adjustment's own choices, so the centre patches of points 18 and 14 hold the
    // colours of patches 12 and 30.
    realign.Load(&chosen, &points, BalanceMode::Realign);
    const ChannelTables tables = realign.GetCurrentTables();

    // The finer lattice around the chosen colour: the point is back at the
    // centre patch, which is the colour it already had.
    realign.RegenerateLattice(18, StepChoice::Detail);
    EXPECT_EQ(selectionsOf(realign)[18], 46);
    EXPECT_EQ(realign.lattice().SlotStepChoice(18), StepChoice::Detail);
    EXPECT_EQ(realign.GetCurrentTables(), tables);

    EXPECT_TRUE(realign.SelectPatch(18, 5));
    const ChannelTables moved = realign.GetCurrentTables();
    // The table at point 18's level follows the newly picked patch.
    EXPECT_EQ(tablesAt(moved, levelOf(18)), patchColour(realign, 18, 5));
    // Undo restores the selection number 12 but leaves the tables as patch 5 made them.
    realign.UndoRealignSelection(18);
    EXPECT_EQ(selectionsOf(realign)[18], 12);
    EXPECT_EQ(realign.GetCurrentTables(), moved);

    // Realigning on a chosen patch: its colour becomes the slot's only
    // content until the lattice is laid out again around it.
    realign.RegenerateLattice(14, StepChoice::Standard);
    EXPECT_TRUE(realign.SelectPatch(14, 3));
    const Rgb patch3 = patchColour(realign, 14, 3);
    // MainOnly covers point 14; the centre takes patch 3's colour and patch 3 itself is cleared to
    // black.
    realign.RecentreOnSelection(PointFilter::MainOnly);
    EXPECT_EQ(patchColour(realign, 14, 46), patch3);
    EXPECT_EQ(patchColour(realign, 14, 3), (Rgb{0, 0, 0}));
    // Laying out a Detail lattice keeps that colour at the centre and resets the selection to 46,
    // so the table at level 84 holds it.
    realign.RegenerateLattice(14, StepChoice::Detail);
    EXPECT_EQ(patchColour(realign, 14, 46), patch3);
    EXPECT_EQ(selectionsOf(realign)[14], 46);
    EXPECT_EQ(tablesAt(realign.GetCurrentTables(), levelOf(14)), patch3);

    // Mode 0 regenerates without touching the selection.
    m_state.RegenerateLattice(18, StepChoice::Standard);
    EXPECT_EQ(selectionsOf(m_state)[18], 12);
}

TEST_F(BalanceStateTest, D65TablesAddThePapersOffsetsAndKeepTheEnds)
{
    // Offsets at the ends would move them if the end points were not held;
    // inside, red moves a little, green and blue far enough to clamp.
    for (int ch = 0; ch < 3; ++ch) {
        // End offsets of plus and minus 50 would push black and white off the ends unless
        // GetD65Tables holds them.
        m_paper.setD65Offset(0, ch, 50);
        m_paper.setD65Offset(255, ch, -50);
        for (int x = 1; x < 255; ++x)
            m_paper.setD65Offset(x, ch, ch == 0 ? -3 : ch == 1 ? 400 : -400);
    }
    m_state.Load(nullptr, nullptr, BalanceMode::Adjust);
    const Snapshot before(m_state);

    const ChannelTables d65 = m_state.GetD65Tables();
    EXPECT_EQ(tablesAt(d65, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(tablesAt(d65, 255), (Rgb{255, 255, 255}));
    for (int k : BalanceState::MainPoints) {
        const Rgb c = defaultColour(k);
        // Red is the paper's value minus 3; green, offset by 400, clamps at 255 and blue, offset
        // by minus 400, clamps at 0.
        EXPECT_EQ(tablesAt(d65, levelOf(k)), (Rgb{c.r - 3, 255, 0})) << "point " << k;
    }
    // Computing the D65 tables changes nothing in the state.
    expectSameState(Snapshot(m_state), before);

    // A damaged file's output far beyond 16 bits still clamps to the near end.
    Selections one{};
    one[9] = 46;
    ChannelPoints points{};
    for (CurvePoints& p : points) {
        p[0] = {0, 0, 0};
        p[1] = {levelOf(9), 40000, 1};
        p[2] = {255, 255, 0};
    }
    // A height of 40000 at point 9 clamps to 255 at level 144 in both the current and the D65
    // tables.
    m_state.Load(&one, &points, BalanceMode::Adjust);
    EXPECT_EQ(tablesAt(m_state.GetD65Tables(), levelOf(9)), (Rgb{255, 255, 255}));
    EXPECT_EQ(tablesAt(m_state.GetCurrentTables(), levelOf(9)), (Rgb{255, 255, 255}));
}

TEST_F(BalanceStateTest, SelectionFiltersCopyOnlyTheirPoints)
{
    loadDefaultsAndRegenerate();
    m_state.AddExtraPoint(2);
    m_state.AddExtraPoint(11);
    EXPECT_TRUE(m_state.SelectPatch(11, 20));
    const Selections current = selectionsOf(m_state);

    struct Case
    {
        int filter;
        bool copiesMain;
        bool copiesExtra;
    };
    // Filters 0, 1 and 2 act as All, MainOnly and ExtraOnly; the value 7 is also expected to copy
    // every point.
    const Case cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {7, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "filter " << c.filter);
        Selections s{};
        for (int k = 0; k < 21; ++k)
            s[k] = k % 3 == 0 ? 0 : 500 + k; // what the caller left there
        Selections want = s;
        for (int k = 0; k < 21; ++k) {
            const bool main = k == 4 || k == 9 || k == 14 || k == 18;
            if (main ? c.copiesMain : c.copiesExtra)
                want[k] = current[k];
        }
        const int count = m_state.GetSelections(s, static_cast<PointFilter>(c.filter));
        EXPECT_EQ(s, want);
        // The count covers every nonzero entry after the copy, so values the caller left outside
        // the filter are counted too.
        EXPECT_EQ(count, std::count_if(want.begin(), want.end(), [](int v) { return v != 0; }));
    }
}

TEST_F(BalanceStateTest, PointFiltersSplitTheSkeletonFromTheExtraPoints)
{
    loadDefaultsAndRegenerate();
    m_state.AddExtraPoint(2);
    m_state.AddExtraPoint(11);
    const ChannelPoints all = pointsOf(m_state);
    const CurvePoint marker{-1, -1, 9};

    ChannelPoints skeleton{};
    for (CurvePoints& p : skeleton)
        p.fill(marker);
    // MainOnly writes the start, the four main points and the end, six entries, and leaves the
    // rest of each array as the caller filled it.
    EXPECT_EQ(m_state.GetControlPoints(skeleton, PointFilter::MainOnly), 6);
    ChannelPoints extras = skeleton;
    for (CurvePoints& p : extras)
        p.fill(marker);
    // ExtraOnly writes the start, points 11 and 2, and the end.
    EXPECT_EQ(m_state.GetControlPoints(extras, PointFilter::ExtraOnly), 4);

    // All points ascend: 0, 18, 14, 11, 9, 4, 2, 255 by gray point.
    for (int ch = 0; ch < 3; ++ch) {
        SCOPED_TRACE(testing::Message() << "channel " << ch);
        const CurvePoints& a = all[ch];
        // Indices into the full list: 1, 2, 4 and 5 are points 18, 14, 9 and 4; 3 and 6 are points
        // 11 and 2; 7 is the end.
        const CurvePoints wantSkeleton = {
            a[0],   a[1],   a[2],   a[4],   a[5],   a[7],   marker, marker, marker, marker, marker,
            marker, marker, marker, marker, marker, marker, marker, marker, marker, marker, marker};
        EXPECT_EQ(skeleton[ch], wantSkeleton);
        const CurvePoints wantExtras = {
            a[0],   a[3],   a[6],   a[7],   marker, marker, marker, marker, marker, marker, marker,
            marker, marker, marker, marker, marker, marker, marker, marker, marker, marker, marker};
        EXPECT_EQ(extras[ch], wantExtras);
    }
}

TEST_F(BalanceStateTest, BadIndicesTouchNothing)
{
    // Realign mode, so that undo and the selection reset on regeneration are in play as well.
    loadDefaultsAndRegenerate(BalanceMode::Realign);
    EXPECT_TRUE(m_state.SelectPatch(9, 30));
    const Snapshot before(m_state);

    // Points outside 0..20, the 16-bit extremes included, are ignored by every call, and
    // SelectPatch returns false.
    for (int k : {-1, 21, 32767, -32768}) {
        SCOPED_TRACE(testing::Message() << "point " << k);
        EXPECT_FALSE(m_state.SelectPatch(k, 10));
        m_state.AddExtraPoint(k);
        m_state.RemoveExtraPoint(k);
        m_state.RegenerateLattice(k, StepChoice::Standard);
        m_state.UndoRealignSelection(k);
        expectSameState(Snapshot(m_state), before);
    }
    // Patch numbers run from 1 to 91; 46 + 65536 must be rejected as well, so the number is not
    // cut to 16 bits first.
    for (int n : {0, 92, -1, 46 + 65536}) {
        SCOPED_TRACE(testing::Message() << "patch " << n);
        EXPECT_FALSE(m_state.SelectPatch(4, n));
        expectSameState(Snapshot(m_state), before);
    }
}

// Ends 0 and 20 accept a selection, and AddExtraPoint sets it to 46; after removal the state
// matches the one from before, selection and lattices included.
TEST_F(BalanceStateTest, EndIndicesStoreTheSelectionOnly)
{
    loadDefaultsAndRegenerate();
    const Snapshot before(m_state);
    for (int k : {0, 20}) {
        SCOPED_TRACE(testing::Message() << "point " << k);
        EXPECT_TRUE(m_state.SelectPatch(k, 12));
        EXPECT_EQ(selectionsOf(m_state)[k], 12);
        m_state.AddExtraPoint(k);
        EXPECT_EQ(selectionsOf(m_state)[k], 46);
        m_state.RegenerateLattice(k, StepChoice::Standard);
        m_state.RemoveExtraPoint(k);
        expectSameState(Snapshot(m_state), before);
    }
}

// Switching one slot between the two step choices rebuilds each layout byte for byte, whatever the
// slot held before.
TEST_F(BalanceStateTest, EachStepChoiceLaysOutItsOwnLattice)
{
    loadDefaultsAndRegenerate();
    const std::vector<int> standard = latticeBytes(m_state);
    m_state.RegenerateLattice(9, StepChoice::Detail);
    const std::vector<int> detail = latticeBytes(m_state);
    ASSERT_NE(detail, standard);

    // Going back and forth gives each lattice back exactly.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        m_state.RegenerateLattice(9, StepChoice::Standard);
        EXPECT_EQ(latticeBytes(m_state), standard);
        m_state.RegenerateLattice(9, StepChoice::Detail);
        EXPECT_EQ(latticeBytes(m_state), detail);
    }
}

TEST_F(BalanceStateTest, EveryPointInUseFillsTheCurvesExactly)
{
    Selections all;
    all.fill(46);
    // Every index is selected at 46 in Realign mode, with no stored curves.
    m_state.Load(&all, nullptr, BalanceMode::Realign);
    ChannelPoints points{};
    // Index 0 carries no curve point: the start point, 20 gray points, the end point.
    EXPECT_EQ(m_state.GetControlPoints(points, PointFilter::All), 22);
    // The end point fills index 21, the last slot of CurvePoints.
    EXPECT_EQ(points[0][21], (CurvePoint{255, 255, 0}));
    // Only points 1..19 are checked; each centre holds the paper's colour.
    for (int k = 1; k <= 19; ++k)
        EXPECT_EQ(patchColour(m_state, k, 46), defaultColour(k)) << "point " << k;
}

// A whole four-point adjustment on a shipped paper, as the pages drive it:
// defaults, the four main lattices, three-digit numbers typed per box.
TEST(BalanceStateScenario, FourPointAdjustmentOnAShippedPaper)
{
    // Reads the paper table from the directory named by QUILL_WORKDIR, so the shipped file must be
    // present there.
    PaperTable table(QUILL_WORKDIR);
    ASSERT_TRUE(table.Load("Lumen 7000"));
    PaperRecord paper;
    ASSERT_TRUE(table.FindRecord(2, paper));

    BalanceState state(paper);
    state.Load(nullptr, nullptr, BalanceMode::Adjust);
    for (int k : BalanceState::MainPoints)
        state.RegenerateLattice(k, StepChoice::Standard);
    // Taken right after the load, so loaded holds the starting tables.
    state.Checkpoint();
    const ChannelTables loaded = state.GetCurrentTables();

    // Box 0 belongs to the darkest point (90 %), box 3 to the lightest (20 %).
    struct Typed
    {
        int box;
        int number;
        int point;
        int patch;
    };
    // Each row gives the typed number, its box, the gray point that box belongs to, and the patch
    // ChartNumber::toPatch must return.
    const Typed typed[] = {{0, 312, 18, 12}, {1, 246, 14, 46}, {2, 151, 9, 51}, {3, 7, 4, 7}};
    std::vector<Rgb> chosen;
    for (const Typed& t : typed) {
        const int patch = ChartNumber::toPatch(t.number, t.box);
        // On failure, the message shows the number as it was typed.
        ASSERT_EQ(patch, t.patch) << ChartNumber::text(t.number);
        const Rgb colour = patchColour(state, t.point, patch);
        chosen.push_back(colour);
        EXPECT_TRUE(state.SelectPatch(t.point, patch));
    }

    Selections s{};
    EXPECT_EQ(state.GetSelections(s, PointFilter::All), 4);
    EXPECT_EQ(s[18], 12);
    EXPECT_EQ(s[14], 46);
    EXPECT_EQ(s[9], 51);
    EXPECT_EQ(s[4], 7);

    const ChannelTables tables = state.GetCurrentTables();
    const BalanceState::PointLevels levels = state.GetPointLevels();
    for (std::size_t i = 0; i < std::size(typed); ++i) {
        SCOPED_TRACE(ChartNumber::text(typed[i].number));
        // Each table passes exactly through the colour of the patch picked for its point.
        EXPECT_EQ(tablesAt(tables, levels[typed[i].point]), chosen[i]);
    }
    // Patch 46 is the paper's colour; the corner patches lean the way their
    // place on the hexagon says: 51 to blue, 7 and 12 (upper rows) to green.
    const auto at = [&](const ChannelTables& t, int k) { return tablesAt(t, levels[k]); };
    EXPECT_EQ(at(tables, 14), at(loaded, 14));
    EXPECT_GT(at(tables, 9).b, at(loaded, 9).b);
    EXPECT_LT(at(tables, 9).r, at(loaded, 9).r);
    EXPECT_GT(at(tables, 4).g, at(loaded, 4).g);
    EXPECT_GT(at(tables, 18).g, at(loaded, 18).g);
    EXPECT_LT(at(tables, 18).r, at(loaded, 18).r);

    // Between the points each table runs straight, from black to white.
    const int knots[] = {0, levels[18], levels[14], levels[9], levels[4], 255};
    for (int ch = 0; ch < 3; ++ch) {
        EXPECT_EQ(tables[ch][0], 0);
        EXPECT_EQ(tables[ch][255], 255);
        for (std::size_t seg = 0; seg + 1 < std::size(knots); ++seg) {
            const int lo = std::min(tables[ch][knots[seg]], tables[ch][knots[seg + 1]]);
            const int hi = std::max(tables[ch][knots[seg]], tables[ch][knots[seg + 1]]);
            // No value between two knots leaves the range spanned by their table values, so the
            // interpolation never overshoots.
            for (int x = knots[seg]; x <= knots[seg + 1]; ++x) {
                ASSERT_GE(tables[ch][x], lo) << "channel " << ch << " level " << x;
                ASSERT_LE(tables[ch][x], hi) << "channel " << ch << " level " << x;
            }
        }
    }

    // Saving commits; the reset button then comes back to the saved curves.
    EXPECT_EQ(state.GetCommittedTables(), loaded);
    state.Commit();
    EXPECT_EQ(state.GetCommittedTables(), tables);
    EXPECT_TRUE(state.SelectPatch(4, 46));
    // Reverting to Saved undoes the later pick of patch 46 at point 4, going back to the committed
    // tables.
    state.Revert(RevertTo::Saved);
    EXPECT_EQ(state.GetCurrentTables(), tables);
}
