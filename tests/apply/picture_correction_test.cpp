/*
 * Checks PictureCorrection against the reference line worked out in straight_line.h. wide() is
 * tried at all 65536 levels of each channel, for distinct tables and for an identity table, and
 * must come within half a level of the exact line and hit entries exactly. apply() then runs over
 * gray and RGB pixels at 8 and 16 bits, some with an extra sample, and must give RGB with each
 * channel through its own table and the extra samples carried over.
 */
#include "apply/picture_correction.h"
#include "apply/straight_line.h"
#include "support/balance_in_force.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(PictureCorrectionTest, SixteenBitLevelsFollowTheLineBetweenNeighbouringEntries)
{
    // With every entry equal to its index the line gives back the level itself, so the loop at the
    // end can expect each level unchanged.
    ChannelTables identity{};
    for (int x = 0; x < 256; ++x)
        identity[0][x] = identity[1][x] = identity[2][x] = std::uint8_t(x);
    for (const ChannelTables& tables : {distinctTables(), identity}) {
        const PictureCorrection correction{CorrectionTables(tables)};
        for (int c = 0; c < kChannelCount; ++c) {
            for (int level = 0; level <= 65535; ++level) {
                const double expected = wideOnTheLine(tables[c], level);
                // Half a level leaves room for the result being a whole sample while the exact
                // line value can be fractional.
                ASSERT_LE(std::abs(correction.wide(c, std::uint16_t(level)) - expected), 0.5)
                    << "channel " << c << " level " << level;
                // A level on an entry takes the entry itself, widened.
                if (level % 257 == 0) {
                    // Level 514, for example, is entry 2 exactly and must give tables[c][2] * 257
                    // with no rounding at all.
                    ASSERT_EQ(correction.wide(c, std::uint16_t(level)),
                              tables[c][level / 257] * 257);
                }
            }
        }
    }
    // A straight table leaves every 16-bit level as it was.
    const PictureCorrection straight{CorrectionTables(identity)};
    for (int level = 0; level <= 65535; ++level)
        ASSERT_EQ(straight.wide(1, std::uint16_t(level)), level);
}

struct Layout
{
    int colorChannels;
    int extraChannels;
    int bitDepth;
};

class PictureLayoutTest : public ::testing::TestWithParam<Layout>
{
};

// Every layout comes out RGB with its extra samples behind, each channel
// through its own table, a gray level going to all three.
TEST_P(PictureLayoutTest, ComesOutRgbThroughEachChannelsTable)
{
    const Layout layout = GetParam();
    Pixels pixels;
    pixels.width = 300;
    pixels.height = 2;
    pixels.colorChannels = layout.colorChannels;
    pixels.extraChannels = layout.extraChannels;
    pixels.bitDepth = layout.bitDepth;
    ASSERT_TRUE(pixels.allocate());
    const int samples = pixels.width * pixels.height * pixels.channels();
    // Scatters levels over the whole range rather than making a ramp: sample 1 is 7919, or 7919 %
    // 256 = 239 at 8 bits.
    const auto sampleAt = [&](int i) { return (i * 7919) % (layout.bitDepth == 16 ? 65536 : 256); };
    const auto read = [&](const Pixels& p, int i) {
        if (p.bitDepth == 8)
            return int(p.bytes[std::size_t(i)]);
        std::uint16_t value = 0;
        // memcpy reads the two bytes in the machine's own order without needing aligned storage,
        // as the writes above do.
        std::memcpy(&value, p.bytes.data() + 2 * i, 2);
        return int(value);
    };
    for (int i = 0; i < samples; ++i) {
        if (layout.bitDepth == 8) {
            pixels.bytes[std::size_t(i)] = std::uint8_t(sampleAt(i));
        } else {
            const auto value = std::uint16_t(sampleAt(i));
            std::memcpy(pixels.bytes.data() + 2 * i, &value, 2);
        }
    }
    // The input is kept apart because apply writes its result into pixels, whose layout changes to
    // three colour channels.
    const Pixels before = pixels;
    const ChannelTables tables = distinctTables();
    const PictureCorrection correction{CorrectionTables(tables)};
    correction.apply(before, pixels);

    ASSERT_EQ(pixels.colorChannels, 3);
    ASSERT_EQ(pixels.extraChannels, layout.extraChannels);
    ASSERT_EQ(pixels.bytes.size(), pixels.rowBytes() * std::size_t(pixels.height));
    const int in = before.channels();
    for (int p = 0; p < pixels.width * pixels.height; ++p) {
        for (int c = 0; c < 3; ++c) {
            // A gray pixel has one colour sample, at offset 0, and it feeds all three outputs.
            const int level = read(before, p * in + (layout.colorChannels == 3 ? c : 0));
            const int expected =
                layout.bitDepth == 8 ? tables[c][level] : roundedWideOnTheLine(tables[c], level);
            ASSERT_EQ(read(pixels, p * pixels.channels() + c), expected)
                << "pixel " << p << " channel " << c;
        }
        // Extra samples come out after the three colours, equal to the input's whatever the tables
        // are.
        for (int e = 0; e < layout.extraChannels; ++e)
            ASSERT_EQ(read(pixels, p * pixels.channels() + 3 + e),
                      read(before, p * in + layout.colorChannels + e));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PictureLayoutTest,
                         ::testing::Values(Layout{3, 0, 8}, Layout{1, 0, 8}, Layout{3, 1, 8},
                                           Layout{1, 1, 8}, Layout{3, 0, 16}, Layout{1, 0, 16},
                                           Layout{3, 1, 16}));

} // namespace
