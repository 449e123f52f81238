/*
 * Checks how date patterns map to a day, month and year order, and checks the process-wide short
 * date order. The table expects -1 when a pattern lacks a day, month or year field outside quotes.
 * The second test shows that ScopedShortDateOrder overrides the order only for its lifetime.
 */
#include "platform/date_order.h"

#include <gtest/gtest.h>

namespace {

TEST(DateOrder, ReadsTheOrderOfAPattern)
{
    struct Case
    {
        const char* pattern;
        int expected;
    };
    const Case cases[] = {
        {"d/M/yy", DateOrder::DayMonthYear},
        {"dd.MM.yyyy", DateOrder::DayMonthYear},
        {"M/d/yy", DateOrder::MonthDayYear},
        {"yyyy-MM-dd", DateOrder::YearMonthDay},
        {"yy/M/d", DateOrder::YearMonthDay},
        {"'M' d/M/yy", DateOrder::DayMonthYear}, // quoted text names nothing
        {"d 'de' MMMM 'de' y", DateOrder::DayMonthYear},
        {"d MMM", -1},
        {"HH:mm", -1},
        {"'d/M/y'", -1},
        {"", -1},
    };
    for (const Case& c : cases) {
        // The trace names the pattern in any failure, since the loop runs all the cases under one
        // test.
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(dateOrderOfPattern(QString::fromUtf8(c.pattern)), c.expected);
    }
}

TEST(DateOrder, SpanishDatesAreDayFirstUnlessATestSaysOtherwise)
{
    EXPECT_EQ(shortDateOrder(), DateOrder::DayMonthYear);
    {
        ScopedShortDateOrder monthFirst(DateOrder::MonthDayYear);
        EXPECT_EQ(shortDateOrder(), DateOrder::MonthDayYear);
    }
    EXPECT_EQ(shortDateOrder(), DateOrder::DayMonthYear);
}

} // namespace
