/*
 * Checks ChartComposer. It takes the first four selected gray points other than 0 and 20, places
 * them so the darkest sits at position 3, and recolours each template pixel by its position and
 * code bytes. Patch codes take the lattice colour of that position's point, codes 100 to 105
 * become fixed marker colours, and label codes 200, 210, 220 and 230 become black or white by how
 * light their chart is. Positions without a chart turn white.
 */
#include "chart_test_support.h"
#include "render/picture.h"
#include "print/chart_composer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Bgr = std::array<std::uint8_t, 3>;

constexpr Bgr White = {255, 255, 255};
constexpr Bgr Black = {0, 0, 0};

// The three bytes are the unused byte, the chart position and the code. composePixel rewrites them
// in place, and the unused 9 shows which pixels were left as they were.
Bgr composed(const ChartComposer& composer, int position, int code, int unused = 9)
{
    std::uint8_t pixel[3] = {std::uint8_t(unused), std::uint8_t(position), std::uint8_t(code)};
    composer.composePixel(pixel);
    return {pixel[0], pixel[1], pixel[2]};
}

} // namespace

TEST(ChartComposer, ChartsAreTheFirstFourPointsInUseWithTheDarkestAtPositionThree)
{
    const struct
    {
        const char* why;
        BalanceState::Selections selections;
        // This is the expected gray point at each position, 0 where no chart is placed; with fewer
        // than four points, the charts fill from position 3 backwards.
        std::array<int, 4> byPosition;
    } cases[] = {
        {"four main points", selectionsOf({4, 9, 14, 18}), {4, 9, 14, 18}},
        {"two extra points", selectionsOf({3, 6}), {0, 0, 3, 6}},
        {"five points: the darkest is left out", selectionsOf({3, 6, 9, 12, 15}), {3, 6, 9, 12}},
        // Paper white and full black never carry a chart.
        {"end points only", selectionsOf({0, 20}), {0, 0, 0, 0}},
        {"nothing selected", {}, {0, 0, 0, 0}},
    };
    const PatchLattice lattice;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const ChartComposer composer(lattice, c.selections);
        int used = 0;
        for (int position = 0; position < 4; ++position) {
            EXPECT_EQ(composer.grayPointAt(position), c.byPosition[position]) << position;
            used += c.byPosition[position] != 0;
        }
        // count is the number of positions that carry a chart.
        EXPECT_EQ(composer.count(), used);
    }
    const ChartComposer composer(lattice, selectionsOf({4}));
    // Positions outside 0 to 3 give 0.
    EXPECT_EQ(composer.grayPointAt(-1), 0);
    EXPECT_EQ(composer.grayPointAt(4), 0);
}

TEST(ChartComposer, PixelRulesWithTheFourMainPoints)
{
    const PatchLattice lattice = latticeOf({4, 9, 14, 18});
    const ChartComposer composer(lattice, selectionsOf({4, 9, 14, 18}));
    // Patch codes run from 1 to 91 and are read from the lattice at that position's point. Codes
    // 92, 106, 199 and 231 lie just outside the patch, marker and label codes and pass through
    // unchanged.
    const struct
    {
        const char* why;
        int position;
        int code;
        Bgr expected;
    } cases[] = {
        {"centre of the darkest chart", 3, 46, patchBgr(lattice, 18, 46)},
        {"first patch of the lightest chart", 0, 1, patchBgr(lattice, 4, 1)},
        {"last patch of the 70 % chart", 2, 91, patchBgr(lattice, 14, 91)},
        {"green marker", 1, 100, {0, 255, 0}},
        {"cyan marker", 1, 101, {255, 255, 0}},
        {"yellow marker", 1, 102, {0, 255, 255}},
        {"blue marker", 1, 103, {255, 0, 0}},
        {"red marker", 1, 104, {0, 0, 255}},
        {"magenta marker", 1, 105, {255, 0, 255}},
        // Only the 20 % chart is light: its numbers are black, the others white.
        {"numbers of the 20 % chart", 0, 200, Black},
        {"numbers of the 45 % chart", 1, 210, White},
        {"numbers of the 70 % chart", 2, 220, White},
        {"numbers of the 90 % chart", 3, 230, White},
        {"label codes ignore the position", 255, 200, Black},
        {"outside every chart", 255, 46, White},
        {"position 4 does not exist", 4, 46, White},
        {"frame kept", 3, 0, {9, 3, 0}},
        {"code 92 kept", 0, 92, {9, 0, 92}},
        {"code 106 kept", 1, 106, {9, 1, 106}},
        {"code 199 kept", 2, 199, {9, 2, 199}},
        {"code 231 kept", 3, 231, {9, 3, 231}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(composed(composer, c.position, c.code), c.expected);
    }
}

TEST(ChartComposer, UnusedPositionsAndLightChartsWithFewerPoints)
{
    // The percentage is five times the gray point, so 3 is 15 % and 8 is 40 %. Charts up to point
    // 8 are light and get black numbers; from 9 on they get white ones.
    const struct
    {
        const char* why;
        std::initializer_list<int> points;
        std::array<Bgr, 4> numbers; // colour of the label codes 200, 210, 220, 230
        std::array<bool, 4> inUse;  // positions printed
    } cases[] = {
        // 15 % and 30 %: both light, at positions 2 and 3.
        {"two light points", {3, 6}, {White, White, Black, Black}, {false, false, true, true}},
        {"one dark point", {17}, {White, White, White, White}, {false, false, false, true}},
        // 40 % is still light, 45 % is not.
        {"40 and 45 %", {8, 9}, {White, White, Black, White}, {false, false, true, true}},
        {"three light of four",
         {2, 5, 8, 12},
         {Black, Black, Black, White},
         {true, true, true, true}},
        // No chart at all: nothing is printed and no label range is looked up.
        {"nothing selected", {}, {White, White, White, White}, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const PatchLattice lattice = latticeOf(c.points);
        const ChartComposer composer(lattice, selectionsOf(c.points));
        for (int position = 0; position < 4; ++position) {
            SCOPED_TRACE(position);
            // The label code alone picks the chart, so the position byte is 0 for all four.
            EXPECT_EQ(composed(composer, 0, 200 + 10 * position), c.numbers[position]);
            const int point = composer.grayPointAt(position);
            EXPECT_EQ(composed(composer, position, 46),
                      c.inUse[position] ? patchBgr(lattice, point, 46) : White);
            const Bgr frame = {9, std::uint8_t(position), 0};
            // The frame code is kept only where a chart is printed; at an unused position it turns
            // white.
            EXPECT_EQ(composed(composer, position, 0), c.inUse[position] ? frame : White);
        }
    }
}

TEST(ChartComposer, ComposesEveryPixelOfAPictureAndLeavesRowPaddingAlone)
{
    // Three pixels a row: each row carries three padding bytes.
    const std::vector<Bgr> template_ = {{0, 3, 46}, {0, 3, 230}, {0, 255, 1},
                                        {0, 0, 1},  {0, 0, 200}, {7, 3, 0}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.bmp"));
    // bitmapBytes writes 3 × 3 = 9 bytes a row, padded to 12, the multiple of four a BMP row
    // needs.
    ASSERT_TRUE(writeBytes(path, bitmapBytes(3, 2, template_)));
    Picture picture;
    ASSERT_EQ(picture.loadBmp(path), PictureLoad::loaded());

    const PatchLattice lattice = latticeOf({4, 9, 14, 18});
    ChartComposer(lattice, selectionsOf({4, 9, 14, 18})).compose(picture);
    // Traced: 3/46 is the centre of the 90 % chart, and 3/230 is its label, which is white. 255/1
    // lies outside every chart, so it is white. 0/1 is the first patch of the 20 % chart, and
    // 0/200 is its black label. 7/3/0 is a frame pixel at a used position, so it is kept.
    const std::vector<Bgr> expected = {patchBgr(lattice, 18, 46), White, White,
                                       patchBgr(lattice, 4, 1),   Black, {7, 3, 0}};
    for (int y = 0; y < 2; ++y) {
        // The picture keeps the bitmap's bottom-up row order, so template row y lies at memory row
        // 1 − y.
        const std::uint8_t* row = picture.pixels() + (1 - y) * picture.stride();
        for (int x = 0; x < 3; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ((Bgr{row[3 * x], row[3 * x + 1], row[3 * x + 2]}), expected[y * 3 + x]);
        }
        // Bytes 9 to 11 are padding and must still hold 0xEE after composing.
        for (int pad = 9; pad < 12; ++pad)
            EXPECT_EQ(row[pad], 0xEE);
    }
}
