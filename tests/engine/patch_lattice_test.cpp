/*
 * Tests a lattice of 91 colour patches, laid out as a hexagon of eleven rows around a centre
 * colour, kept in numbered slots. SetCentre fixes the centre, and Generate fills the other patches
 * by moving along two lattice axes. The move is scaled by a factor that the tests give as f = step
 * × 0.01 × (255 − level) / 256. Each patch keeps the centre's R + G + B unless a channel clamps to
 * 0..255. Generate succeeds only on a slot that has a centre, and out-of-range slots, patches or
 * channels read as 0.
 */
#include "engine/patch_lattice.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

struct Rgb
{
    int r;
    int g;
    int b;
};

// Patch numbers in these tests run 1..91 while PatchColour takes a 0-based index, hence the minus
// one; channels 0, 1 and 2 are read as red, green and blue.
Rgb patch(const PatchLattice& lattice, int slot, int patchNumber)
{
    return {lattice.PatchColour(slot, patchNumber - 1, 0),
            lattice.PatchColour(slot, patchNumber - 1, 1),
            lattice.PatchColour(slot, patchNumber - 1, 2)};
}

void expectPatch(const PatchLattice& lattice, int slot, int patchNumber, Rgb want)
{
    // Labels any failure below with the patch number, so a mismatch among the 91 patches can be
    // found.
    SCOPED_TRACE(patchNumber);
    const Rgb got = patch(lattice, slot, patchNumber);
    EXPECT_EQ(got.r, want.r);
    EXPECT_EQ(got.g, want.g);
    EXPECT_EQ(got.b, want.b);
}

// Every test lattice is built through here: the centre must be set before Generate, which returns
// 1 on success and 0 when the slot has no centre.
PatchLattice latticeAround(int slot, Rgb centre, int level, int step,
                          StepChoice choice = StepChoice::Standard)
{
    PatchLattice lattice;
    lattice.SetCentre(slot, centre.r, centre.g, centre.b);
    EXPECT_EQ(lattice.Generate(slot, level, step, choice), 1);
    return lattice;
}

} // namespace

TEST(PatchLattice, WorkedExampleAroundMidGray)
{
    // Level 128 with step 200 gives f = 200 x 0.01 x 127 / 256 = 0.9921875.
    const PatchLattice lattice = latticeAround(4, {128, 128, 128}, 128, 200);
    // With f = 0.9921875, patch 1 (lattice i = 5, o = 10) gets red 128 − 5f = 123.04 → 123, green
    // 128 + 10f = 137.92 → 138 and blue 128 + (5 − 10)f = 123.04 → 123.
    expectPatch(lattice, 4, 1, {123, 138, 123});  // green corner
    expectPatch(lattice, 4, 6, {118, 133, 133});  // cyan corner
    expectPatch(lattice, 4, 41, {133, 133, 118}); // yellow corner
    expectPatch(lattice, 4, 46, {128, 128, 128}); // centre
    expectPatch(lattice, 4, 51, {123, 123, 138}); // blue corner
    expectPatch(lattice, 4, 86, {138, 123, 123}); // red corner
    expectPatch(lattice, 4, 91, {133, 118, 133}); // magenta corner
    // Channel index 3 exists and reads 0 on a generated patch.
    EXPECT_EQ(lattice.PatchColour(4, 0, 3), 0);
}

TEST(PatchLattice, PatchNumbersFollowTheRowsOfTheHexagon)
{
    // Level 127 with step 200 makes f exactly 1, so red = 128 - i and green = 128 + o
    // read the lattice coordinates straight back.
    const PatchLattice lattice = latticeAround(0, {128, 128, 128}, 127, 200);
    // One hexagon row: its first and last patch numbers and the lattice coordinates i and o at
    // both ends; along a row i rises by one per patch and o falls by one.
    struct Row
    {
        int first, last, iFrom, iTo, oFrom, oTo;
    };
    // Row lengths run 6, 7, ... 11 ... 7, 6 and add up to 91, with patch 46 in the middle row at i
    // = o = 0.
    const Row rows[] = {
        {1, 6, 5, 10, 10, 5},     {7, 13, 3, 9, 9, 3},        {14, 21, 1, 8, 8, 1},
        {22, 30, -1, 7, 7, -1},   {31, 40, -3, 6, 6, -3},     {41, 51, -5, 5, 5, -5},
        {52, 61, -6, 3, 3, -6},   {62, 70, -7, 1, 1, -7},     {71, 78, -8, -1, -1, -8},
        {79, 85, -9, -3, -3, -9}, {86, 91, -10, -5, -5, -10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.first);
        for (int p = row.first; p <= row.last; ++p) {
            const int k = p - row.first;
            const Rgb c = patch(lattice, 0, p);
            EXPECT_EQ(128 - c.r, row.iFrom + k);
            EXPECT_EQ(c.g - 128, row.oFrom - k);
            // Blue is 128 + (i − o), so the channel sum stays 384 for every patch.
            EXPECT_EQ(c.r + c.g + c.b, 3 * 128);
        }
        // Checks that each table row agrees with itself: the stated end coordinates match the
        // row's length.
        EXPECT_EQ(row.iFrom + (row.last - row.first), row.iTo);
        EXPECT_EQ(row.oFrom - (row.last - row.first), row.oTo);
    }
}

TEST(PatchLattice, WhiteLevelCollapsesOntoTheCentre)
{
    // Level 255 makes 255 − level zero, so f = 0 and even step 5000 leaves all 91 patches at the
    // centre.
    const PatchLattice lattice = latticeAround(19, {250, 247, 252}, 255, 5000);
    for (int p = 1; p <= 91; ++p)
        expectPatch(lattice, 19, p, {250, 247, 252});
}

TEST(PatchLattice, ChannelsClampAtBothEnds)
{
    // f = 2 x 255 / 256 ~ 1.99: patch 1 asks for (-9.96, +19.9, -9.96) around black.
    const PatchLattice dark = latticeAround(0, {0, 0, 0}, 0, 200);
    // Around black, patch 1 asks green for +19.9, which rounds to 20, while red and blue go
    // negative and clamp to 0.
    expectPatch(dark, 0, 1, {0, 20, 0});
    expectPatch(dark, 0, 86, {20, 0, 0});
    expectPatch(dark, 0, 51, {0, 0, 20});

    // A large step around white pins every raised channel at 255.
    const PatchLattice light = latticeAround(0, {255, 255, 255}, 0, 100000);
    // At step 100000, f is about 995, so patch 1 drives red and blue far below zero to 0 while
    // green is held at 255.
    expectPatch(light, 0, 1, {0, 255, 0});
    expectPatch(light, 0, 46, {255, 255, 255});

    // Steps and levels far outside the usual range still give bytes, not overflow.
    const PatchLattice wild = latticeAround(0, {128, 128, 128}, -2147483647, 2147483647);
    // Even these extreme inputs must leave patch 1 clamped to 0, 255, 0.
    expectPatch(wild, 0, 1, {0, 255, 0});
}

TEST(PatchLattice, GenerationNeedsACentre)
{
    PatchLattice lattice;
    // Without SetCentre the slot has no centre, so Generate refuses it.
    EXPECT_EQ(lattice.Generate(3, 100, 200, StepChoice::Detail), 0);
    lattice.SetCentre(3, 90, 100, 110);
    ASSERT_EQ(lattice.Generate(3, 100, 200, StepChoice::Detail), 1);
    // SlotStepChoice is asked with the slot number plus one: slot 3 is read as 4.
    EXPECT_EQ(lattice.SlotStepChoice(4), StepChoice::Detail);

    // After clearing, Generate refuses again, the slot reports Standard, and every patch channel,
    // index 3 included, reads 0.
    lattice.ClearSlot(3);
    EXPECT_EQ(lattice.Generate(3, 100, 200, StepChoice::Standard), 0);
    EXPECT_EQ(lattice.SlotStepChoice(4), StepChoice::Standard);
    for (int p = 0; p < 91; ++p)
        for (int ch = 0; ch < 4; ++ch)
            ASSERT_EQ(lattice.PatchColour(3, p, ch), 0);
}

TEST(PatchLattice, SetCentreTouchesOnlyTheCentre)
{
    PatchLattice lattice = latticeAround(2, {100, 100, 100}, 50, 300, StepChoice::Detail);
    const Rgb before = patch(lattice, 2, 1);
    // SetCentre on a generated slot changes patch 46 only; patch 1 keeps its generated value until
    // Generate runs again.
    lattice.SetCentre(2, 10, 20, 30);
    expectPatch(lattice, 2, 46, {10, 20, 30});
    expectPatch(lattice, 2, 1, before);
    EXPECT_EQ(lattice.SlotStepChoice(3), StepChoice::Detail);

    // Regenerating moves every patch to the new centre and takes the new choice.
    ASSERT_EQ(lattice.Generate(2, 50, 300, StepChoice::Standard), 1);
    EXPECT_EQ(lattice.SlotStepChoice(3), StepChoice::Standard);
    expectPatch(lattice, 2, 46, {10, 20, 30});
    // Patch 1's green moves from 100 + 10f to 20 + 10f (f ≈ 2.40 here), so it must differ.
    EXPECT_NE(patch(lattice, 2, 1).g, before.g);
}

TEST(PatchLattice, IndexesOutOfRangeAreRefused)
{
    // Slot 19 is the last slot accepted; 20 and −1 are refused by ClearSlot, SetCentre and
    // Generate alike, leaving slot 19 untouched.
    PatchLattice lattice = latticeAround(19, {200, 200, 200}, 100, 400, StepChoice::Detail);
    lattice.ClearSlot(20);
    lattice.ClearSlot(-1);
    lattice.SetCentre(20, 1, 2, 3);
    lattice.SetCentre(-1, 1, 2, 3);
    EXPECT_EQ(lattice.Generate(20, 100, 400, StepChoice::Standard), 0);
    EXPECT_EQ(lattice.Generate(-1, 100, 400, StepChoice::Standard), 0);

    EXPECT_EQ(lattice.PatchColour(20, 45, 0), 0);
    EXPECT_EQ(lattice.PatchColour(-1, 45, 0), 0);
    // Patch indexes here are 0-based, so 91 is one past the last patch and 45 is the centre, whose
    // blue still reads 200.
    EXPECT_EQ(lattice.PatchColour(19, 91, 0), 0);
    EXPECT_EQ(lattice.PatchColour(19, -1, 0), 0);
    EXPECT_EQ(lattice.PatchColour(19, 45, 7), 0);
    EXPECT_EQ(lattice.PatchColour(19, 45, -1), 0);
    EXPECT_EQ(lattice.PatchColour(19, 45, 2), 200);
    // Index 20 names slot 19 and shows its Detail choice; 0 and 21 name no slot and read Standard.
    EXPECT_EQ(lattice.SlotStepChoice(20), StepChoice::Detail);
    EXPECT_EQ(lattice.SlotStepChoice(0), StepChoice::Standard);
    EXPECT_EQ(lattice.SlotStepChoice(21), StepChoice::Standard);
}

TEST(PatchLattice, EveryPatchKeepsTheCentresSum)
{
    // The lattice moves across the gray axis only: before rounding, every
    // patch has the centre's R + G + B, so three roundings stay within 1.5.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> channel(0, 255);
    std::uniform_int_distribution<int> level(0, 255);
    std::uniform_int_distribution<int> step(1, 1500);
    for (int run = 0; run < 2000; ++run) {
        const Rgb centre{channel(random), channel(random), channel(random)};
        // Cycles the runs through every slot.
        const int slot = run % PatchLattice::SlotCount;
        const PatchLattice lattice = latticeAround(slot, centre, level(random), step(random));
        expectPatch(lattice, slot, 46, centre);
        const int sum = centre.r + centre.g + centre.b;
        for (int p = 1; p <= 91; ++p) {
            const Rgb c = patch(lattice, slot, p);
            // A patch with any channel at 0 or 255 may have been clamped, which breaks the sum, so
            // it is left out.
            const bool clamped =
                c.r == 0 || c.r == 255 || c.g == 0 || c.g == 255 || c.b == 0 || c.b == 255;
            if (!clamped) {
                // The difference is an integer, so the 1.5 bound in effect allows at most 1.
                ASSERT_LE(std::abs(c.r + c.g + c.b - sum), 1.5) << "patch " << p;
            }
        }
    }
}

TEST(PatchLattice, OuterRingTakesTheStandardStep)
{
    // The 30 ring patches in order round the hexagon: the top row, the last patch of each row, the
    // bottom row backwards, then the first patch of each row going back up.
    const std::array<int, 30> ring = {1,  2,  3,  4,  5,  6,  13, 21, 30, 40, 51, 61, 70, 78, 85,
                                      91, 90, 89, 88, 87, 86, 79, 71, 62, 52, 41, 31, 22, 14, 7};
    int inner = 0;
    for (int p = 1; p <= 91; ++p) {
        SCOPED_TRACE(p);
        const bool onRing = std::find(ring.begin(), ring.end(), p) != ring.end();
        // DefaultStepChoice takes a 1-based patch number and gives Standard on the ring and Detail
        // inside it.
        EXPECT_EQ(PatchLattice::DefaultStepChoice(p),
                  onRing ? StepChoice::Standard : StepChoice::Detail);
        inner += onRing ? 0 : 1;
    }
    // 91 patches less the 30 on the ring leaves 61 inner ones.
    EXPECT_EQ(inner, 61);
    // The centre and patches just inside the ring are inner too.
    for (int p : {46, 8, 23, 45})
        EXPECT_EQ(PatchLattice::DefaultStepChoice(p), StepChoice::Detail);
}
