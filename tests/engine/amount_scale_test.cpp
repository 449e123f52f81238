/*
 * Checks how the amount scale converts between drawn curve points and amounts. Heights are clamped
 * between a zero line at 90 and eight 10-pixel steps up at 10. Columns up to 400 stand for levels
 * 0..255, and a gain sets how many levels one step is worth.
 */
#include "engine/amount_scale.h"

#include <gtest/gtest.h>

TEST(AmountScale, ConstrainYKeepsAmountsBetweenZeroAndEightSteps)
{
    const AmountScale scale;
    // Each pair is an input height and its clamped result; neither the column nor the gain changes
    // the result.
    const int cases[][2] = {{0, 10}, {10, 10}, {50, 50}, {90, 90}, {100, 90}, {-7, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(scale.ConstrainY(299, c[0], 1), c[1]);
        EXPECT_EQ(scale.ConstrainY(0, c[0], 7), c[1]);
    }
}

TEST(AmountScale, BuildTableGivesAmountsFromTheFirstThreePoints)
{
    const AmountScale scale;
    CurvePoints points{};
    points[0] = {0, 90, 0};
    points[1] = {299, 10, 0}; // 75 %, 8 steps up
    points[2] = {399, 90, 0};
    // Column 299 of 400 is level 191, where the peak gives 8 at gain 1; halfway up the slope,
    // level 96 gives 4.
    const CurveTable table = scale.BuildTable(points, 3, 1);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[96], 4);
    EXPECT_EQ(table[191], 8);
    EXPECT_EQ(table[255], 0);
    // Gain 2 doubles each step's amount.
    EXPECT_EQ(scale.BuildTable(points, 3, 2)[191], 16);

    // A fourth point changes nothing, and a count of five reads only three.
    points[3] = {199, 10, 0};
    EXPECT_EQ(scale.BuildTable(points, 5, 1), table);
    // Heights below the zero line give no amount.
    points[1] = {299, 200, 0};
    for (int16_t v : scale.BuildTable(points, 3, 1))
        ASSERT_EQ(v, 0);
}

TEST(AmountScale, FilePointsMapLevelsToPercentColumns)
{
    const AmountScale scale;
    // Without a file, every point lies flat on the zero line.
    const CurvePoints neutral = scale.FromFilePoints(nullptr, 1);
    EXPECT_EQ(neutral[0], (CurvePoint{0, 90, 0}));
    EXPECT_EQ(neutral[1], (CurvePoint{300, 90, 0}));
    EXPECT_EQ(neutral[2], (CurvePoint{400, 90, 0}));
    EXPECT_EQ(neutral[3], (CurvePoint{0, 90, 0}));

    CurvePoints file{};
    file[0] = {0, 0, 0};
    file[1] = {128, 5, 1}; // 50.2 % -> column 200
    file[2] = {255, 2, 0};
    file[3] = {300, 4, 0}; // no such level: no amount
    const CurvePoints pixels = scale.FromFilePoints(&file, 1);
    EXPECT_EQ(pixels[1], (CurvePoint{200, 40, 1}));
    EXPECT_EQ(pixels[2], (CurvePoint{400, 70, 0}));
    // Level 300 lies past 255, yet it still maps to a column.
    EXPECT_EQ(pixels[3], (CurvePoint{472, 90, 0}));
    // Gain 0 gives the same points as gain 1.
    EXPECT_EQ(scale.FromFilePoints(&file, 0), pixels);
    // At gain 2 a step stands for two levels: amount 5 is 2.5 steps, rounded up.
    EXPECT_EQ(scale.FromFilePoints(&file, 2)[1].y, 60);

    CurvePoints drawn{};
    drawn[0] = {0, 90, 0};
    drawn[1] = {199, 40, 1};
    drawn[2] = {399, 70, 0};
    // Columns 199 and 399 come back as levels 128 and 255, and the slots past the count stay
    // zeroed.
    const CurvePoints back = scale.ToFilePoints(drawn, 3, 1);
    EXPECT_EQ(back[0], (CurvePoint{0, 0, 0}));
    EXPECT_EQ(back[1], (CurvePoint{128, 5, 1}));
    EXPECT_EQ(back[2], (CurvePoint{255, 2, 0}));
    EXPECT_EQ(back[3], CurvePoint{});
}
