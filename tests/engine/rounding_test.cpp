/*
 * Checks the two rounding helpers on halves, near-halves, negatives and zero: nearest rounds a
 * half away from zero, and truncation drops the fraction toward zero.
 */
#include "engine/rounding.h"

#include <gtest/gtest.h>

TEST(Rounding, HalvesGoAwayFromZero)
{
    struct Case
    {
        double value;
        int nearest;
        int truncated;
    };
    const Case cases[] = {
        {2.5, 3, 2},   {-2.5, -3, -2}, {2.4999, 2, 2}, {-2.4999, -2, -2},
        {0.5, 1, 0},   {-0.5, -1, 0},  {0.0, 0, 0},    {254.5, 255, 254},
        {-0.49, 0, 0}, {7.0, 7, 7},    {-7.0, -7, -7}, {1.5000001, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(roundHalfAway(c.value), c.nearest);
        EXPECT_EQ(truncTowardZero(c.value), c.truncated);
    }
}
