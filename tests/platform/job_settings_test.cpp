/*
 * Checks JobSettings, a byte record with a little-endian size at bytes 0 and 1, a version at byte
 * 2, a bitmask at byte 4 of the fields set, and each field at a fixed offset. It also checks
 * DeviceMetrics::fromSettings, which turns such a record plus margins into page sizes in whole
 * pixels. The helpers build their records through the setters and read them back byte by byte, so
 * the tests pin the layout.
 */
#include "platform/device_metrics.h"
#include "platform/job_settings.h"

#include <gtest/gtest.h>

namespace {

int byteAt(const JobSettings& s, int offset)
{
    return s.data()[offset];
}

JobSettings a4(int dpi, int orientation = JobSettings::kPortrait)
{
    // Paper is given in tenths of a millimetre, so this is 210 x 297 mm.
    JobSettings s(64);
    s.setOrientation(orientation);
    s.setResolution(dpi);
    s.setPaperSize(2100, 2970);
    return s;
}

} // namespace

TEST(JobSettings, NewRecordStatesItsSizeAndVersionAndNoFields)
{
    JobSettings s(300);
    ASSERT_TRUE(s.isValid());
    EXPECT_EQ(s.size(), 300);
    EXPECT_EQ(byteAt(s, 0), 300 & 0xFF);
    EXPECT_EQ(byteAt(s, 1), 300 >> 8);
    EXPECT_EQ(byteAt(s, 2), JobSettings::kVersion);
    EXPECT_FALSE(s.has(JobSettings::OrientationField));
    EXPECT_FALSE(s.has(JobSettings::MediaField));
}

TEST(JobSettings, FieldsSitAtTheirOffsetsLittleEndian)
{
    JobSettings s(JobSettings::kMinimumSize);
    s.setOrientation(JobSettings::kLandscape);
    s.setResolution(720);
    s.setMedia(-2);
    s.setPaperSize(3302, 70000);
    // One bit per field set: orientation, resolution, media and paper size give 1, 2, 4 and 8.
    EXPECT_EQ(byteAt(s, 4), 1 | 2 | 4 | 8);
    EXPECT_EQ(byteAt(s, 8), 2);
    EXPECT_EQ(byteAt(s, 10), 720 & 0xFF);
    EXPECT_EQ(byteAt(s, 11), 720 >> 8);
    // Media is stored as 16 bits, so -2 reads back as 0xFE, 0xFF.
    EXPECT_EQ(byteAt(s, 12), 0xFE);
    EXPECT_EQ(byteAt(s, 13), 0xFF);
    EXPECT_EQ(byteAt(s, 16), 3302 & 0xFF);
    // 70000 is 0x11170 and does not fit 16 bits, so the height needs a third byte, here 0x01.
    EXPECT_EQ(byteAt(s, 22), 70000 >> 16);
    EXPECT_EQ(s.media(), -2);
    EXPECT_EQ(s.paperHeight(), 70000);
}

TEST(JobSettings, RecordsOfImpossibleSizeOrForeignHeaderAreInvalid)
{
    // Sizes below the minimum or above the maximum give an invalid record of size 0, and its
    // setters are expected to write nothing.
    for (const int size : {-1, 0, JobSettings::kMinimumSize - 1, JobSettings::kMaximumSize + 1}) {
        SCOPED_TRACE(size);
        JobSettings s(size);
        EXPECT_FALSE(s.isValid());
        s.setResolution(360); // must not write anywhere
        EXPECT_EQ(s.size(), 0);
    }
    JobSettings wrongSize(64);
    // The size in the header no longer matches the record's real length.
    wrongSize.data()[0] = 63;
    EXPECT_FALSE(wrongSize.isValid());
    JobSettings wrongVersion(64);
    wrongVersion.data()[2] = 9;
    EXPECT_FALSE(wrongVersion.isValid());
}

TEST(DeviceMetrics, PageFollowsResolutionPaperMarginsAndOrientation)
{
    // Margins in tenths of a millimetre, left, top, right, bottom: at 360 dpi, 30 gives 3 / 25.4 *
    // 360 = 42.5, cut to 42, and 140 gives 198.4, cut to 198.
    const DeviceMetrics::Margins margins{30, 40, 50, 140};
    struct Case
    {
        const char* name;
        JobSettings settings;
        DeviceMetrics expected;
    };
    const Case cases[] = {
        // 210 x 297 mm at 360 dpi: 2976.4 x 4209.4 pixels, cut to whole pixels.
        {"A4 portrait 360", a4(360), {360, 2976, 4209, 2976 - 42 - 70, 4209 - 56 - 198, 42, 56}},
        // Turned a quarter: the portrait top margin is the left one.
        {"A4 landscape 360",
         a4(360, JobSettings::kLandscape),
         {360, 4209, 2976, 4209 - 56 - 198, 2976 - 70 - 42, 56, 70}},
        {"Letter 72",
         [] {
             JobSettings s(64);
             s.setResolution(72);
             s.setPaperSize(2159, 2794);
             return s;
         }(),
         {72, 612, 792, 612 - 8 - 14, 792 - 11 - 39, 8, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DeviceMetrics m = DeviceMetrics::fromSettings(c.settings, margins);
        EXPECT_EQ(m.dpi, c.expected.dpi);
        EXPECT_EQ(m.physicalWidth, c.expected.physicalWidth);
        EXPECT_EQ(m.physicalHeight, c.expected.physicalHeight);
        EXPECT_EQ(m.printableWidth, c.expected.printableWidth);
        EXPECT_EQ(m.printableHeight, c.expected.printableHeight);
        EXPECT_EQ(m.offsetX, c.expected.offsetX);
        EXPECT_EQ(m.offsetY, c.expected.offsetY);
    }
}

TEST(DeviceMetrics, SettingsThatDescribeNoPageGiveAnInvalidPage)
{
    JobSettings noPaper(64);
    noPaper.setResolution(360);
    JobSettings noResolution(64);
    noResolution.setPaperSize(2100, 2970);
    JobSettings hugeResolution = a4(30000);
    JobSettings negativePaper(64);
    negativePaper.setResolution(360);
    negativePaper.setPaperSize(-2100, 2970);
    const DeviceMetrics::Margins none;
    for (const JobSettings* s : {&noPaper, &noResolution, &hugeResolution, &negativePaper})
        EXPECT_FALSE(DeviceMetrics::fromSettings(*s, none).isValid());
    // Left and right margins of 1050 each use up all 2100 of the width.
    EXPECT_FALSE(DeviceMetrics::fromSettings(a4(360), {1050, 0, 1050, 0}).isValid());
    EXPECT_FALSE(DeviceMetrics::fromSettings(a4(360), {-10, 0, 0, 0}).isValid());
}
