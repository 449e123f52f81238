/*
 * Tests ChannelCurve's static Interpolate, which fills a table span between consecutive points,
 * and its point-set object, whose edits each rewrite a caller-owned CurveTable. SetPoints and
 * Commit fix a saved set, and Checkpoint fixes a backup set. RevertToSaved and RevertToBackup
 * restore those sets and rebuild the table, and reverting to the saved set resets the backup too.
 * Normalisation in SetPoints is checked against a reference worked out here from the raw slots.
 */
#include "engine/channel_curve.h"
#include "engine/curve_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// Marks entries a call must not write; every value these tests expect is non-negative, so a match
// means the entry was skipped.
constexpr int16_t kUntouched = -999;

// Copies the list into the front of a CurvePoints array and leaves the rest value-initialised;
// std::copy does no bounds check, so the list must fit.
CurvePoints pointsOf(std::initializer_list<CurvePoint> list)
{
    CurvePoints points{};
    std::copy(list.begin(), list.end(), points.begin());
    return points;
}

CurveTable untouchedTable()
{
    CurveTable table;
    table.fill(kUntouched);
    return table;
}

} // namespace

TEST(ChannelCurve, InterpolateAddsHalfAndTruncates)
{
    // The slope is 0.5 per step: 0.5 + 0.5 rounds step 1 up to 1.
    std::vector<int16_t> table(16, kUntouched);
    // Count 2 uses only the first two points, so only x 0..10 of the 16 entries is in range; x = 3
    // gives 1.5 + 0.5 = 2.
    ChannelCurve::Interpolate(pointsOf({{0, 0}, {10, 5}}), 2, table);
    const std::vector<int16_t> expected = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    EXPECT_EQ(std::vector<int16_t>(table.begin(), table.begin() + 11), expected);
    // Nothing after the last point is written.
    EXPECT_TRUE(
        std::all_of(table.begin() + 11, table.end(), [](int16_t v) { return v == kUntouched; }));

    // A falling segment truncates toward zero after adding 0.5.
    ChannelCurve::Interpolate(pointsOf({{0, 10}, {4, 0}}), 2, table);
    EXPECT_EQ(table[1], 8); // -2.5 + 10.5 = 8.0
    EXPECT_EQ(table[2], 5);
    EXPECT_EQ(table[3], 3); // 3.0 after -7.5 + 10.5
}

TEST(ChannelCurve, InterpolateWritesOnlyInsideTheGivenTable)
{
    struct Case
    {
        const char* name;
        CurvePoints points;
        int count;
    };
    // Each case would write past the 8-entry span if bounds were ignored: x beyond it, x below 0,
    // 32-bit extremes whose difference does not fit in int, and counts above the slots or below
    // zero.
    const Case cases[] = {
        {"segment runs past the end", pointsOf({{0, 0}, {300, 300}}), 2},
        {"start before the table", pointsOf({{-40, 0}, {3, 30}, {255, 255}}), 3},
        {"wild positions", pointsOf({{INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MIN}}), 2},
        {"count larger than the slots", pointsOf({{0, 0}, {255, 255}}), 500},
        {"negative count", pointsOf({{0, 0}, {255, 255}}), -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int16_t> storage(20, kUntouched);
        // Only the first 8 of 20 entries are passed; entries 8..19 are a guard that must stay
        // untouched.
        ChannelCurve::Interpolate(c.points, c.count, std::span(storage).first(8));
        EXPECT_TRUE(std::all_of(storage.begin() + 8, storage.end(),
                                [](int16_t v) { return v == kUntouched; }));
    }
    // A segment with no width writes nothing; the one after it still does.
    CurveTable table = untouchedTable();
    // Points 0 and 1 share x = 5; entry 5 keeps the first point's 50, while the 5..8 segment runs
    // from (5, 90).
    ChannelCurve::Interpolate(pointsOf({{5, 50}, {5, 90}, {8, 80}}), 3, table);
    EXPECT_EQ(table[4], kUntouched);
    EXPECT_EQ(table[5], 50);
    EXPECT_EQ(table[6], 87); // from (5, 90): -3.33 + 90.5
    EXPECT_EQ(table[8], 80);
    EXPECT_EQ(table[9], kUntouched);
}

TEST(ChannelCurve, SetPointsWithoutPointsGivesTheIdentity)
{
    ChannelCurve curve;
    CurveTable table = untouchedTable();
    curve.SetPoints(nullptr, table, 1);
    EXPECT_EQ(curve.Count(), 2);
    EXPECT_EQ(curve.Gain(), 1);
    EXPECT_EQ(curve.CopyPoints()[0], (CurvePoint{0, 0, 0}));
    EXPECT_EQ(curve.CopyPoints()[1], (CurvePoint{255, 255, 0}));
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(table[v], v);
}

TEST(ChannelCurve, SetPointsOrdersTheGivenPointsAndCommitsThem)
{
    ChannelCurve curve;
    CurveTable table{};
    // Given out of order; the flag 3 on (128, 100) must travel with its point through the sort.
    const CurvePoints given = pointsOf({{0, 0}, {255, 255}, {128, 100, 3}, {64, 70}});
    curve.SetPoints(&given, table, 1);
    EXPECT_EQ(curve.CopyPoints(), pointsOf({{0, 0}, {64, 70}, {128, 100, 3}, {255, 255}}));
    EXPECT_EQ(table[64], 70);
    EXPECT_EQ(table[128], 100);

    // Committed: a later edit is undone by reverting to the saved set.
    curve.SetPointY(64, 10, table);
    curve.RevertToSaved(table);
    EXPECT_EQ(table[64], 70);
}

TEST(ChannelCurve, InteriorEditsFindThePointByX)
{
    ChannelCurve curve;
    CurveTable table{};
    const CurvePoints given = pointsOf({{0, 0}, {100, 120}, {255, 255}});
    curve.SetPoints(&given, table, 1);

    struct Case
    {
        const char* name;
        int x;
        bool found;
    };
    // Only interior points are edited by x: a missing x and both end points are refused.
    const Case cases[] = {{"unknown x", 101, false},
                          {"start point", 0, false},
                          {"end point", 255, false},
                          {"interior point", 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is reset each round, so table[255] shows it was rewritten even when the edit
        // was refused.
        table = untouchedTable();
        EXPECT_EQ(curve.SetPointY(c.x, 130, table), c.found);
        EXPECT_EQ(table[255], 255); // rebuilt either way
    }
    EXPECT_EQ(table[100], 130);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table = untouchedTable();
        EXPECT_EQ(curve.RemovePointAt(c.x, table), c.found);
        EXPECT_EQ(table[255], 255);
    }
    EXPECT_EQ(curve.Count(), 2);
    EXPECT_EQ(table[100], 100);
}

TEST(ChannelCurve, AppendPointRefusesAFullCurve)
{
    ChannelCurve curve;
    CurveTable table{};
    curve.SetPoints(nullptr, table, 1);
    // Twenty appends plus the two end points fill every slot.
    for (int i = 1; i <= 20; ++i)
        EXPECT_TRUE(curve.AppendPoint({i * 10, i * 10 + 1, 0}, table));
    EXPECT_EQ(curve.Count(), kCurveSlots);
    EXPECT_EQ(table[50], 51);

    // Refused although x 5 is free; table[5] still follows (0, 0)..(10, 11): 5 × 1.1 + 0.5 = 6.
    EXPECT_FALSE(curve.AppendPoint({5, 99, 0}, table));
    EXPECT_EQ(curve.Count(), kCurveSlots);
    EXPECT_EQ(table[5], 6); // still between (0, 0) and (10, 11)
}

TEST(ChannelCurve, BackupAndSavedSetsRestoreTheirOwnPoints)
{
    ChannelCurve curve;
    CurveTable table{};
    curve.SetPoints(nullptr, table, 1); // saved: identity
    curve.AppendPoint({100, 140, 1}, table);
    curve.Checkpoint(); // backup: with the point
    curve.SetPointY(100, 60, table);
    curve.AppendPoint({200, 210, 0}, table);

    // Brings back the checkpointed three points and drops the later move and append.
    curve.RevertToBackup(table);
    EXPECT_EQ(curve.Count(), 3);
    EXPECT_EQ(curve.CopyPoints()[1], (CurvePoint{100, 140, 1}));
    EXPECT_EQ(curve.CopyPoints()[2].x, 255);
    EXPECT_EQ(table[100], 140);

    curve.RevertToSaved(table);
    EXPECT_EQ(curve.Count(), 2);
    EXPECT_EQ(table[100], 100);
    // Reverting to the saved set also resets the backup.
    curve.AppendPoint({50, 90, 0}, table);
    curve.RevertToBackup(table);
    EXPECT_EQ(curve.Count(), 2);

    // Committing the point at 50 makes it part of the saved set, so a revert restores it after its
    // removal.
    curve.AppendPoint({50, 90, 0}, table);
    curve.Commit();
    curve.RemovePointAt(50, table);
    curve.RevertToSaved(table);
    EXPECT_EQ(table[50], 90);
}

// Slot sets as edits and files produce them, including the disorder a
// damaged file can bring: whatever the slots, the result is the start point
// and every distinct positive x once, in increasing order, taken from its
// earliest slot.
TEST(ChannelCurve, NormalizeOrdersAnySlotSet)
{
    // Fixed seed for reproducible rounds; odd rounds draw x from -5..30, so duplicates, zero and
    // negative x are frequent.
    std::mt19937 random(20240611);
    for (int round = 0; round < 2000; ++round) {
        CurvePoints slots{};
        const int used = std::uniform_int_distribution<int>(0, kCurveSlots)(random);
        std::uniform_int_distribution<int> position(-5, round % 2 ? 30 : 255);
        for (int i = 0; i < used; ++i)
            slots[i] = {position(random), position(random), static_cast<uint8_t>(i % 3)};
        SCOPED_TRACE(round);

        ChannelCurve curve;
        CurveTable table{};
        curve.SetPoints(&slots, table, 1);
        const CurvePoints result = curve.CopyPoints();
        const int count = curve.Count();

        // Reference: distinct positive xs, deduplicated in slot order and then sorted; negative xs
        // are dropped.
        std::vector<int> xs;
        for (const CurvePoint& p : slots) {
            if (p.x > 0 && std::find(xs.begin(), xs.end(), p.x) == xs.end())
                xs.push_back(p.x);
        }
        std::sort(xs.begin(), xs.end());
        // The start point is the earliest slot at x = 0, or a default point when no slot is.
        const auto start =
            std::find_if(slots.begin(), slots.end(), [](const CurvePoint& p) { return p.x == 0; });
        ASSERT_EQ(count, std::min<int>(1 + static_cast<int>(xs.size()), kCurveSlots));
        EXPECT_EQ(result[0], start != slots.end() ? *start : CurvePoint{});
        for (int i = 1; i < count; ++i) {
            EXPECT_EQ(result[i].x, xs[i - 1]);
            const auto earliest = std::find_if(
                slots.begin(), slots.end(), [&](const CurvePoint& p) { return p.x == xs[i - 1]; });
            // Among slots sharing an x, the earliest one's y and flag survive.
            EXPECT_EQ(result[i], *earliest);
        }
        for (int i = count; i < kCurveSlots; ++i)
            EXPECT_EQ(result[i], CurvePoint{});
    }
}

TEST(ChannelCurve, NormalizeKeepsTwentyTwoPointsWhenTheStartIsMissing)
{
    // 22 slots, none at x = 0: the made-up start point takes one place.
    CurvePoints slots{};
    // x runs from kCurveSlots down to 1, all distinct; with the made-up start that is one too
    // many, and the largest x is the one dropped.
    for (int i = 0; i < kCurveSlots; ++i)
        slots[i] = {kCurveSlots - i, 100 + i, 0};
    ChannelCurve curve;
    CurveTable table{};
    curve.SetPoints(&slots, table, 1);
    const CurvePoints result = curve.CopyPoints();
    EXPECT_EQ(curve.Count(), kCurveSlots);
    EXPECT_EQ(result[0], CurvePoint{});
    EXPECT_EQ(result[kCurveSlots - 1].x, kCurveSlots - 1);
}
