// The check chart's geometry: every turn and shift maps a check patch back
// to the colour the first lattice gives there, the random draw keeps the
// first pick on the sheet, numbers of other series are told apart, and the
// distance between two picks is counted in lattice steps.

#include "engine/check_chart.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Centre colour, level and step shared by the chart points and by every reference colour the tests
// compute, so both sides describe the same lattice.
constexpr CheckChart::Colour kCentre = {131, 118, 126};
constexpr int kLevel = 96;
constexpr int kStep = 400;

// One chart point on gray point 9 with Standard steps; only symmetry, shift and the first pick, by
// default the middle patch 46, vary.
CheckChart::Point pointAt(int symmetry, LatticeOffset shift, int firstPatch = 46)
{
    return {9, firstPatch, kCentre, kLevel, kStep, StepChoice::Standard, symmetry, shift};
}

// Twenty entries, levels 238 down to 10 in steps of 12, with fixed steps and a near-gray default
// colour that darkens with k; each setEntry must succeed.
PaperRecord testPaper()
{
    PaperRecord paper;
    for (int k = 1; k <= 20; ++k) {
        GrayPointEntry entry;
        entry.setLevel(250 - 12 * k);
        entry.setStandardStep(400);
        entry.setDetailStep(160);
        entry.setDefaultColour(std::uint8_t(250 - 12 * k), std::uint8_t(252 - 12 * k),
                               std::uint8_t(249 - 12 * k));
        EXPECT_TRUE(paper.setEntry(k - 1, entry));
    }
    return paper;
}

} // namespace

TEST(CheckChartTest, EveryTurnAndShiftMapsEachCheckPatchBackToTheLatticeColour)
{
    PatchLattice lattice;
    // Lattice index 8 holds gray point 9, the point pointAt uses; later code reads gray point g at
    // index g - 1.
    lattice.SetCentre(8, kCentre[0], kCentre[1], kCentre[2]);
    ASSERT_EQ(lattice.Generate(8, kLevel, kStep, StepChoice::Standard), 1);
    ASSERT_EQ(CheckChart::shifts().size(), 18u);

    // The components differ, so no turn but the identity maps it to itself, and its images count
    // the distinct symmetries.
    const LatticeOffset uneven{4, -5, 1};
    std::set<std::tuple<int, int, int>> images;
    for (int symmetry = 0; symmetry < CheckChart::SymmetryCount; ++symmetry) {
        const LatticeOffset image = CheckChart::turn(symmetry, uneven);
        images.insert({image.red, image.green, image.blue});
        // Every one of the 18 shifts is tried with each symmetry.
        for (const LatticeOffset& shift : CheckChart::shifts()) {
            const CheckChart chart({pointAt(symmetry, shift)});
            // The old centre has left the middle of the sheet.
            EXPECT_NE(chart.offsetOf(0, 46), LatticeOffset{});
            for (int n = 1; n <= 91; ++n) {
                SCOPED_TRACE(testing::Message()
                             << "symmetry " << symmetry << " shift " << shift.red << ','
                             << shift.green << ',' << shift.blue << " check patch " << n);
                const LatticeOffset shown = chart.offsetOf(0, n);
                // A turn keeps distances: neighbours on the sheet are
                // neighbours in the lattice.
                EXPECT_EQ((shown - shift).steps(), PatchLattice::OffsetOf(n).steps());
                // checkPatchOf inverts offsetOf for every check patch.
                EXPECT_EQ(chart.checkPatchOf(0, shown), n);
                EXPECT_EQ(chart.colourOf(0, n),
                          PatchLattice::ColourAt(kCentre, kLevel, kStep, shown));
                // Where the shown offset also lies inside the first lattice, the generated patch
                // colour must equal the computed one.
                if (const int patch = PatchLattice::PatchAt(shown); patch != 0) {
                    for (int ch = 0; ch < 3; ++ch)
                        EXPECT_EQ(chart.colourOf(0, n)[ch], lattice.PatchColour(8, patch - 1, ch));
                }
            }
        }
    }
    // Twelve different symmetries: an offset without symmetry of its own
    // has twelve different images.
    EXPECT_EQ(images.size(), 12u);
}

TEST(CheckChartTest, TheDrawKeepsEveryFirstPickOnTheSheet)
{
    const PaperRecord paper = testPaper();
    BalanceState state(paper);
    // Adjust mode with no files; each main point then gets a Standard lattice, so patches can be
    // selected.
    state.Load(nullptr, nullptr, BalanceMode::Adjust);
    for (int k : BalanceState::MainPoints)
        state.RegenerateLattice(k, StepChoice::Standard);
    std::mt19937 random(36);
    std::set<int> symmetries;
    // Every first pick 1..91 is selected on all main points; the draw must still place it
    // somewhere on each box's sheet.
    for (int first = 1; first <= 91; ++first) {
        SCOPED_TRACE(first);
        for (int k : BalanceState::MainPoints)
            ASSERT_TRUE(state.SelectPatch(k, first));
        const CheckChart chart = CheckChart::Draw(state, PointFilter::MainOnly, random);
        ASSERT_EQ(chart.points().size(), 4u);
        EXPECT_EQ(chart.points()[0].grayPoint, 18); // darkest first
        EXPECT_TRUE(chart.matches(state));
        for (int box = 0; box < 4; ++box) {
            const CheckChart::Point& point = chart.points()[std::size_t(box)];
            symmetries.insert(point.symmetry);
            // Comparing the first pick with itself gives zero steps, its own number and its
            // lattice colour.
            const int shown = chart.checkPatchOf(box, PatchLattice::OffsetOf(first));
            ASSERT_NE(shown, 0);
            const CheckChart::Comparison same = chart.compare(box, shown);
            EXPECT_EQ(same.steps, 0);
            EXPECT_EQ(same.secondPatch, first);
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(same.secondColour[ch],
                          state.lattice().PatchColour(point.grayPoint - 1, first - 1, ch));
        }
    }
    // Across the 91 seeded draws, all twelve symmetries occur.
    EXPECT_EQ(symmetries.size(), 12u);

    // Lattices laid out anew are not those the chart was drawn from.
    const CheckChart chart = CheckChart::Draw(state, PointFilter::MainOnly, random);
    // Gray point 9 gets Detail steps after the draw, so matches must fail.
    state.RegenerateLattice(9, StepChoice::Detail);
    EXPECT_FALSE(chart.matches(state));
}

TEST(CheckChartTest, DistancesBetweenTheTwoPicks)
{
    // second is an offset from the lattice centre; steps is its lattice distance from the first
    // pick, and inFirstLattice says whether it has a patch number in the first lattice.
    const struct
    {
        const char* name;
        int firstPatch;
        LatticeOffset second;
        int steps;
        CheckChart::Verdict verdict;
        bool inFirstLattice;
    } cases[] = {
        {"the same colour", 46, {}, 0, CheckChart::Verdict::Same, true},
        {"a neighbour towards blue", 46, {-1, -1, 2}, 1, CheckChart::Verdict::Neighbours, true},
        {"neighbours away from the centre", 1, PatchLattice::OffsetOf(2), 1,
         CheckChart::Verdict::Neighbours, true},
        {"two steps along a line", 46, {4, -2, -2}, 2, CheckChart::Verdict::Apart, true},
        {"two steps across a corner", 46, {3, 0, -3}, 2, CheckChart::Verdict::Apart, true},
        {"beyond the first hexagon", 1, PatchLattice::OffsetOf(1) + LatticeOffset{-2, 1, 1}, 1,
         CheckChart::Verdict::Neighbours, false},
        {"from border to border", 1, PatchLattice::OffsetOf(91), 10, CheckChart::Verdict::Apart,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A shift that keeps the second pick on the sheet.
        LatticeOffset shift;
        // The last shift within 5 steps of the second pick is kept, which puts the pick on the
        // 91-patch sheet, a hexagon of radius 5.
        for (const LatticeOffset& s : CheckChart::shifts()) {
            if ((c.second - s).steps() <= 5)
                shift = s;
        }
        const CheckChart chart({pointAt(7, shift, c.firstPatch)});
        const int checkPatch = chart.checkPatchOf(0, c.second);
        ASSERT_NE(checkPatch, 0);
        const CheckChart::Comparison result = chart.compare(0, checkPatch);
        EXPECT_EQ(result.steps, c.steps);
        EXPECT_EQ(result.verdict, c.verdict);
        // secondPatch is 0 only for the case beyond the first hexagon.
        EXPECT_EQ(result.secondPatch != 0, c.inFirstLattice);
        EXPECT_EQ(result.firstColour, PatchLattice::ColourAt(kCentre, kLevel, kStep,
                                                             PatchLattice::OffsetOf(c.firstPatch)));
        EXPECT_EQ(result.secondColour, PatchLattice::ColourAt(kCentre, kLevel, kStep, c.second));
    }
}

TEST(CheckChartTest, NumbersOfAnotherSeriesOrPointAreToldApart)
{
    // Two points; the cases show box 0 reading numbers in the 700s and box 1 in the 600s.
    const CheckChart chart({pointAt(0, {2, -1, -1}), pointAt(0, {2, -1, -1})});
    using R = CheckChart::Reading;
    const struct
    {
        int box;
        int number;
        R reading;
        int checkPatch;
    } cases[] = {
        {0, 701, R::Patch, 1},         {0, 791, R::Patch, 91},
        {1, 646, R::Patch, 46},        {0, 646, R::OtherPoint, 0},
        {1, 746, R::OtherPoint, 0},    {0, 346, R::ReferenceNumber, 0},
        {1, 1, R::ReferenceNumber, 0}, {0, 792, R::OutOfRange, 0},
        {0, 546, R::OutOfRange, 0}, // no third point
        {0, 700, R::OutOfRange, 0},    {0, 0, R::OutOfRange, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // Chart numbers such as 346 or 1 read as reference numbers; the 500s would belong to a
        // third box, absent here.
        const CheckChart::NumberReading got = chart.read(c.box, c.number);
        EXPECT_EQ(got.reading, c.reading);
        EXPECT_EQ(got.checkPatch, c.checkPatch);
    }
    // A number of the other box names that box.
    EXPECT_EQ(chart.read(0, 646).otherBox, 1);
    // Box 3 gives the 400s, continuing 700 for box 0 and 600 for box 1.
    EXPECT_EQ(CheckChart::checkNumber(3, 46), 446);
}
