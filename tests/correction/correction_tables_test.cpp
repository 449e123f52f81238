/*
 * Runs CorrectionTables::apply over interleaved 8-bit RGB bytes: each byte goes through the table
 * of its place in the pixel, and bytes short of a whole pixel at the end stay as they were.
 */
#include "correction/correction_tables.h"
#include "support/balance_in_force.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Every level of every channel, each pixel carrying three different levels.
TEST(CorrectionTablesTest, EveryLevelOfEveryChannelGoesThroughItsOwnTable)
{
    const ChannelTables tables = distinctTables();
    std::vector<std::uint8_t> pixels;
    for (int x = 0; x < 256; ++x) {
        pixels.push_back(std::uint8_t(x));
        // Offsets of 85 and 170 give each pixel three different levels while 256 pixels still
        // reach every level in every channel.
        pixels.push_back(std::uint8_t((x + 85) % 256));
        pixels.push_back(std::uint8_t((x + 170) % 256));
    }
    const std::vector<std::uint8_t> before = pixels;
    CorrectionTables(tables).apply(pixels);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pixels[i], tables[i % 3][before[i]]);
    }
}

TEST(CorrectionTablesTest, BytesAfterTheLastWholePixelAreLeftAlone)
{
    std::vector<std::uint8_t> pixels = {0, 0, 0, 10, 20};
    CorrectionTables(distinctTables()).apply(pixels);
    // The first three are each table's entry for level 0; 10 and 20 are left over.
    EXPECT_EQ(pixels, (std::vector<std::uint8_t>{255, 64, 40, 10, 20}));
}

} // namespace
