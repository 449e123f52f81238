/*
 * Checks the offset scale that turns curve points into file values, pixel points and 256-entry
 * output tables, in RGB and CMY modes. In pixel points, input v sits at column 2v − 1 and the zero
 * line at row 90, with two rows per step. A point's height above the zero line, times the gain, is
 * the offset added to its input: upward in RGB and downward in CMY. The cases cover the 40-step
 * band, clamping to 0..255, gain 0 read as 1, and file values far outside any range.
 */
#include "engine/offset_scale.h"

#include <gtest/gtest.h>

namespace {

using Mode = CurveMode;

// Pixel column of input v > 0 once snapped: the last pixel of its step.
int columnOf(int input)
{
    // Input 0 has no step before it and stays at column 0; input 128 snaps to 255.
    return input > 0 ? 2 * input - 1 : 0;
}

} // namespace

TEST(OffsetScale, ConstrainYHoldsPointsInsideTheBandAndTheOutputRange)
{
    struct Case
    {
        const char* name;
        Mode mode;
        int input;
        int y;
        int expected;
    };
    // Worked: at input 240 only 15 steps up fit under 255, so y = 90 − 30 = 60. At input 10 only
    // 10 steps down fit above 0, so y = 110. In CMY, input 240 can go 15 steps up in output, which
    // is down on screen, giving y = 120.
    const Case cases[] = {
        {"40 steps up is the band's edge", Mode::Rgb, 100, 10, 10},
        {"beyond the band is held at it", Mode::Rgb, 100, 0, 10},
        {"below the band is held at it", Mode::Rgb, 100, 180, 170},
        {"output held at 255", Mode::Rgb, 240, 10, 60},
        {"output held at 0", Mode::Rgb, 10, 170, 110},
        {"inside the band unchanged", Mode::Rgb, 128, 64, 64},
        {"CMY: band edge stays put", Mode::Cmy, 100, 10, 10},
        {"CMY: beyond the band", Mode::Cmy, 100, 0, 10},
        // Wrapped, y = 10 is 40 steps down: at input 20 the output stops at 0.
        {"CMY: output held at 0", Mode::Cmy, 20, 10, 50},
        {"CMY: output held at 255", Mode::Cmy, 240, 170, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OffsetScale scale(c.mode);
        // The last argument is the gain; 1 means one level per step.
        EXPECT_EQ(scale.ConstrainY(columnOf(c.input), c.y, 1), c.expected);
    }
}

TEST(OffsetScale, BuildTableTurnsHeightsIntoOffsets)
{
    // Points at input 0, 100 (20 px above the zero line) and 255.
    CurvePoints points{};
    // Row 90 is the zero line, so the end points carry no offset.
    points[0] = {0, 90, 0};
    points[1] = {columnOf(100), 70, 0};
    points[2] = {columnOf(255), 90, 0};
    struct Case
    {
        const char* name;
        Mode mode;
        int gain;
        int at100;
    };
    const Case cases[] = {
        {"RGB: up is more", Mode::Rgb, 1, 110},
        {"CMY: the same place is less", Mode::Cmy, 1, 90},
        {"each step stands for gain levels", Mode::Rgb, 3, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OffsetScale scale(c.mode);
        // 3 is how many leading points count.
        const CurveTable table = scale.BuildTable(points, 3, static_cast<uint8_t>(c.gain));
        EXPECT_EQ(table[0], 0);
        EXPECT_EQ(table[100], c.at100);
        EXPECT_EQ(table[255], 255);
    }

    // Offsets that would leave 0..255 are clamped in the table.
    const OffsetScale scale(Mode::Rgb);
    // Input 0 at 40 steps down would be −40 and input 250 at 40 steps up would be 290; the table
    // clamps them to 0 and 255.
    points[0] = {0, 170, 0}; // 40 steps below at input 0
    points[1] = {columnOf(250), 10, 0};
    const CurveTable table = scale.BuildTable(points, 3, 1);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[250], 255);
}

TEST(OffsetScale, FromFilePointsPlacesOutputsAsOffsetsAboveTheZeroLine)
{
    const OffsetScale rgb(Mode::Rgb);
    // With nullptr the result is a neutral pair of ends at columns 0 and 510 on the zero line, and
    // slot 21 holds the same as the start.
    const CurvePoints neutral = rgb.FromFilePoints(nullptr, 1);
    EXPECT_EQ(neutral[0], (CurvePoint{0, 90, 0}));
    EXPECT_EQ(neutral[1], (CurvePoint{510, 90, 0}));
    EXPECT_EQ(neutral[21], (CurvePoint{0, 90, 0}));

    CurvePoints file{};
    file[0] = {0, 3, 0};
    file[1] = {100, 90, 1};  // 10 levels down
    file[2] = {255, 200, 0}; // the last input never carries an offset
    // Worked: input 0 with output 3 is 3 levels up, 6 rows, so y = 84. Input 100 with output 90 is
    // 10 levels down, y = 110, and its x doubles to 200. Input 255 keeps y 90 whatever its output.
    const CurvePoints pixels = rgb.FromFilePoints(&file, 1);
    EXPECT_EQ(pixels[0], (CurvePoint{0, 84, 0}));
    EXPECT_EQ(pixels[1], (CurvePoint{200, 110, 1}));
    EXPECT_EQ(pixels[2], (CurvePoint{510, 90, 0}));
    EXPECT_EQ(pixels[3], (CurvePoint{0, 90, 0}));

    // Half steps round away from zero at gain 2.
    EXPECT_EQ(rgb.FromFilePoints(&file, 2)[0].y, 86); // 3 / 2 -> 2 steps

    const OffsetScale cmy(Mode::Cmy);
    // CMY flips the sign: the same 10 levels down becomes 10 steps up on screen, y = 70.
    EXPECT_EQ(cmy.FromFilePoints(&file, 1)[1].y, 70);
}

TEST(OffsetScale, GainZeroReadsAsOne)
{
    const OffsetScale scale(Mode::Rgb);
    CurvePoints file{};
    file[0] = {0, 0, 0};
    file[1] = {100, 120, 0};
    file[2] = {255, 255, 0};
    // Gain 0 must give the same results as gain 1 in every call taking a gain.
    const CurvePoints pixels = scale.FromFilePoints(&file, 0);
    EXPECT_EQ(pixels, scale.FromFilePoints(&file, 1));
    EXPECT_EQ(scale.ConstrainY(columnOf(100), 0, 0), scale.ConstrainY(columnOf(100), 0, 1));
    EXPECT_EQ(scale.BuildTable(pixels, 3, 0), scale.BuildTable(pixels, 3, 1));
}

TEST(OffsetScale, WildFileValuesStayInsideTheirRange)
{
    const OffsetScale scale(Mode::Rgb);
    CurvePoints file{};
    file[0] = {0, INT32_MAX, 0};
    file[1] = {INT32_MAX, INT32_MIN, 0};
    file[2] = {INT32_MIN, 5, 0};
    // The expected values show out-of-range fields held to −32768..32767: an output of INT32_MAX
    // acts as 32767, and an input of INT32_MAX as 32767, doubled to 65534.
    const CurvePoints pixels = scale.FromFilePoints(&file, 255);
    EXPECT_EQ(pixels[0].y, 90 - 2 * 128); // 32767 / 255 = 128.498
    EXPECT_EQ(pixels[1], (CurvePoint{2 * 32767, 90, 0}));
    EXPECT_EQ(pixels[2].x, -32768);
}

TEST(OffsetScale, ToFilePointsReadsOutputsFromTheTable)
{
    const OffsetScale scale(Mode::Rgb);
    CurvePoints points{};
    points[0] = {0, 90, 0};
    points[1] = {columnOf(64), 80, 1};
    points[2] = {columnOf(255), 90, 0};
    points[3] = {999, 0, 0}; // beyond count: ignored
    // Only the first three points are written back. Input 64 at y 80 is 5 steps up, so the table
    // gives 64 + 5 = 69; slot 3 comes back zeroed.
    const CurvePoints file = scale.ToFilePoints(points, 3, 1);
    EXPECT_EQ(file[0], (CurvePoint{0, 0, 0}));
    EXPECT_EQ(file[1], (CurvePoint{64, 69, 1}));
    EXPECT_EQ(file[2], (CurvePoint{255, 255, 0}));
    EXPECT_EQ(file[3], CurvePoint{});
}
