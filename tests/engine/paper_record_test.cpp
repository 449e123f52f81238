/*
 * Tests the fixed-size paper record: a byte array of PaperRecord::kSize read and written through
 * typed accessors. It holds a 32-bit key at 0, a name field from 4, twenty 16-byte gray point
 * entries from 68, and 256 D65 rows of three 4-byte fields from 388, all little-endian. Setters
 * return false on bad input and leave the bytes as they were, and getters read zero outside the
 * record.
 */
#include "engine/paper_record.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Field positions as the paper table files lay them out.
constexpr std::size_t kNameAt = 4;
// Entries are 16 bytes each, so twenty of them end exactly at 388, where the D65 rows begin.
constexpr std::size_t kEntryAt = 68;
constexpr std::size_t kD65At = 388;

} // namespace

TEST(PaperRecord, FieldsLandAtTheirFileOffsetsLittleEndian)
{
    PaperRecord record;
    record.setKey(0x01020304);
    ASSERT_TRUE(record.setName("Mate"));
    GrayPointEntry entry;
    entry.setLevel(0x11223344);
    entry.setStandardStep(-2);
    entry.setDetailStep(90);
    entry.setDefaultColour(10, 20, 30);
    ASSERT_TRUE(record.setEntry(19, entry));
    ASSERT_TRUE(record.setD65Offset(255, 2, -3));
    ASSERT_TRUE(record.setD65Offset(1, 0, 0x1234));

    // Entry layout: a 32-bit level at 0, a signed standard step at 4 (−2 is FE FF FF FF), a detail
    // step at 8, colour bytes at 12 to 14, and byte 15 left zero.
    const auto& b = record.bytes();
    EXPECT_EQ(b[0], 0x04);
    EXPECT_EQ(b[3], 0x01);
    EXPECT_EQ(std::string(b.begin() + kNameAt, b.begin() + kNameAt + 5), std::string("Mate\0", 5));
    const std::size_t e19 = kEntryAt + 19 * 16;
    EXPECT_EQ(b[e19], 0x44);
    EXPECT_EQ(b[e19 + 3], 0x11);
    EXPECT_EQ(b[e19 + 4], 0xFE);
    EXPECT_EQ(b[e19 + 7], 0xFF);
    EXPECT_EQ(b[e19 + 8], 90);
    EXPECT_EQ(b[e19 + 12], 10);
    EXPECT_EQ(b[e19 + 13], 20);
    EXPECT_EQ(b[e19 + 14], 30);
    EXPECT_EQ(b[e19 + 15], 0);
    // Row 255, field 2 starts at 388 + 3060 + 8 = 3456, so its four bytes end the record at kSize,
    // 3460.
    const std::size_t last = kD65At + 255 * 12 + 2 * 4;
    EXPECT_EQ(last + 4, PaperRecord::kSize);
    EXPECT_EQ(b[last], 0xFD);
    EXPECT_EQ(b[last + 1], 0xFF);
    EXPECT_EQ(b[kD65At + 12], 0x34);
    EXPECT_EQ(b[kD65At + 13], 0x12);

    // A record built from the bytes must read back every value written.
    const PaperRecord copy{std::span<const std::uint8_t, PaperRecord::kSize>(b)};
    EXPECT_EQ(copy.key(), 0x01020304);
    EXPECT_EQ(copy.name(), "Mate");
    EXPECT_EQ(copy.entry(19).level(), 0x11223344);
    EXPECT_EQ(copy.entry(19).standardStep(), -2);
    EXPECT_EQ(copy.entry(19).detailStep(), 90);
    EXPECT_EQ(copy.entry(19).defaultColour(1), 20);
    EXPECT_EQ(copy.d65Offset(255, 2), -3);
    EXPECT_EQ(copy.d65Offset(1, 0), 0x1234);
}

// Only the first two bytes of each D65 field count; the other two are the
// file's business.
TEST(PaperRecord, D65OffsetIgnoresTheFieldsLastTwoBytes)
{
    std::array<std::uint8_t, PaperRecord::kSize> bytes{};
    // Row 7, field 1 starts at 388 + 84 + 4; the 0x7F bytes in its upper half must not change the
    // value read, 5.
    const std::size_t green7 = kD65At + 7 * 12 + 4;
    bytes[green7] = 0x05;
    bytes[green7 + 2] = 0x7F;
    bytes[green7 + 3] = 0x7F;
    EXPECT_EQ(PaperRecord(bytes).d65Offset(7, 1), 5);
}

TEST(PaperRecord, NameStopsAtTheFieldEvenWithoutNul)
{
    std::array<std::uint8_t, PaperRecord::kSize> bytes{};
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{'A'});
    EXPECT_EQ(PaperRecord(bytes).name(), std::string(PaperRecord::kNameSize, 'A'));

    PaperRecord record;
    // 63 characters fit with room for the NUL; 64 characters, or a name with a NUL inside, are
    // refused and the old name stays.
    EXPECT_TRUE(record.setName(std::string(63, 'x')));
    EXPECT_FALSE(record.setName(std::string(64, 'y')));
    EXPECT_FALSE(record.setName(std::string_view("a\0b", 3)));
    EXPECT_EQ(record.name(), std::string(63, 'x'));
    EXPECT_TRUE(record.setName("Short"));
    EXPECT_EQ(record.name(), "Short"); // the longer name's tail is gone
}

TEST(PaperRecord, IndicesOutsideTheRecordReadZeroAndWriteNothing)
{
    PaperRecord record;
    GrayPointEntry entry;
    entry.setLevel(7);
    const auto before = record.bytes();
    for (int e : {-1, 20, 1000}) {
        SCOPED_TRACE(e);
        EXPECT_FALSE(record.setEntry(e, entry));
        EXPECT_EQ(record.entry(e).bytes(), GrayPointEntry().bytes());
    }
    // Each pair is a row and field, with one index just outside its range or far beyond it.
    const int badD65[][2] = {{-1, 0}, {256, 0}, {0, -1}, {0, 3}, {100000, 1}};
    for (const auto& i : badD65) {
        SCOPED_TRACE(testing::Message() << i[0] << "," << i[1]);
        EXPECT_FALSE(record.setD65Offset(i[0], i[1], 9));
        EXPECT_EQ(record.d65Offset(i[0], i[1]), 0);
    }
    EXPECT_EQ(record.bytes(), before);
    // defaultColour reads only indices 0 to 2.
    EXPECT_EQ(entry.defaultColour(3), 0);
    EXPECT_EQ(entry.defaultColour(-1), 0);
}
