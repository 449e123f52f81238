/*
 * Checks ChartNumber's numbering: box b holds the hundreds of chart position 3 - b, so box 0 spans
 * 301..391 and box 3 spans 1..91. fromPatch and toPatch invert each other inside a box, while
 * numbers outside the box, or boxes outside 0..3, give patch 0; text pads to three digits.
 */
#include "engine/chart_number.h"

#include <gtest/gtest.h>

TEST(ChartNumber, BoxesAcceptTheirPositionsHundreds)
{
    struct Case
    {
        int box;
        int first;
        int last;
    };
    // Box 0 is the darkest point (chart position 3), box 3 the lightest (position 0).
    const Case cases[] = {{0, 301, 391}, {1, 201, 291}, {2, 101, 191}, {3, 1, 91}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(ChartNumber::firstInBox(c.box), c.first);
        EXPECT_EQ(ChartNumber::lastInBox(c.box), c.last);
        for (int patch = 1; patch <= 91; ++patch) {
            // fromPatch takes the chart position, not the box.
            const int number = ChartNumber::fromPatch(3 - c.box, patch);
            ASSERT_EQ(ChartNumber::toPatch(number, c.box), patch);
        }
        EXPECT_EQ(ChartNumber::toPatch(c.first - 1, c.box), 0);
        EXPECT_EQ(ChartNumber::toPatch(c.last + 1, c.box), 0);
    }
}

TEST(ChartNumber, CentrePatchInTheOuterBoxes)
{
    EXPECT_EQ(ChartNumber::toPatch(46, 3), 46);
    EXPECT_EQ(ChartNumber::toPatch(346, 0), 46);
    EXPECT_EQ(ChartNumber::toPatch(346, 3), 0);
    EXPECT_EQ(ChartNumber::toPatch(346, 4), 0);
    EXPECT_EQ(ChartNumber::toPatch(346, -1), 0);
    EXPECT_EQ(ChartNumber::text(46), "046");
    EXPECT_EQ(ChartNumber::text(7), "007");
    EXPECT_EQ(ChartNumber::text(391), "391");
}
