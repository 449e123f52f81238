#include "print/page_metrics.h"

#include <gtest/gtest.h>

TEST(PageMetrics, A4AndLetterUseThePrintableAreaOtherSheetsTheFixedPage)
{
    const struct
    {
        const char* sheet;
        DeviceMetrics device; // dpi, physical w/h, printable w/h, offset x/y
        int pageWidth;
        int pageHeight;
        int middle;
    } cases[] = {
        // A4 at 360 dpi as a driver reports it: 2977 x 4209 pixels.
        {"A4 360", {360, 2977, 4209, 2905, 4068, 36, 42}, 2905, 4068, 4209 / 2 - 2 * 42},
        {"Letter 300", {300, 2550, 3300, 2450, 3200, 50, 50}, 2450, 3200, 1650 - 100},
        // 13 x 19 in: round(360 x 8.0333) = 2892 by round(360 x 11.0222) = 3968,
        // middle round(360 x 11.6917) / 2 - 2 x round(360 x 0.1167) = 2104 - 84.
        {"13x19 in 360", {360, 4680, 6840, 4600, 6700, 40, 40}, 2892, 3968, 2020},
        // Just narrower than A4 (8.261 in): the fixed page too.
        {"narrow 360", {360, 2974, 4209, 2900, 4100, 37, 40}, 2892, 3968, 2020},
        // Just taller than A4 at 720 dpi (11.693 in).
        {"tall 720", {720, 5953, 8419, 5800, 8200, 70, 70}, 5784, 7936, 8418 / 2 - 2 * 84},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        const PageMetrics page = PageMetrics::measure(c.device);
        EXPECT_EQ(page.pageWidth, c.pageWidth);
        EXPECT_EQ(page.pageHeight, c.pageHeight);
        EXPECT_EQ(page.middle, c.middle);
        EXPECT_DOUBLE_EQ(page.scale, c.device.dpi / 72.0);
    }
}

TEST(PageMetrics, PointsRoundHalvesAwayAndChartTypesChooseTheirLowerEdge)
{
    const PageMetrics page = PageMetrics::measure({720, 5953, 8419, 5800, 8200, 70, 70});
    EXPECT_EQ(page.points(396.72), 3967); // the chart width at 720 dpi
    EXPECT_EQ(page.points(0.05), 1);      // 0.5 pixels
    EXPECT_EQ(page.points(-0.05), -1);
    for (int type = 0; type <= 10; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(page.lowerEdge(static_cast<ChartType>(type)), type >= 1 && type <= 5 ? page.middle : page.pageHeight);
    }
}
