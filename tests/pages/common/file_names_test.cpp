/*
 * Tests two naming helpers. One builds a default file name from a date and time, putting day and
 * month in the order the date locale uses. The other finds the smallest free numbered copy of a
 * name in a folder. The numbered-name fixture creates empty files in a temporary folder, so each
 * case sees exactly the names it lists.
 */
#include "pages/common/default_file_name.h"
#include "pages/common/numbered_name.h"
#include "platform/date_order.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DefaultFileName, PutsDayAndMonthInTheLocaleOrder)
{
    const QDateTime lateOnSeventhDecember(QDate(2024, 12, 7), QTime(23, 55, 40));
    // Four digits of day and month in locale order, an underscore, then hour and minute with the
    // seconds dropped; a year-first order also puts the month first.
    EXPECT_EQ(defaultFileName(lateOnSeventhDecember, DateOrder::DayMonthYear), "0712_2355");
    EXPECT_EQ(defaultFileName(lateOnSeventhDecember, DateOrder::MonthDayYear), "1207_2355");
    EXPECT_EQ(defaultFileName(lateOnSeventhDecember, DateOrder::YearMonthDay), "1207_2355");
    // Single-digit fields are padded with a zero, so 3:04 gives 0304.
    EXPECT_EQ(defaultFileName(QDateTime(QDate(2025, 1, 2), QTime(3, 4)), DateOrder::DayMonthYear),
              "0201_0304");
}

TEST(DefaultFileName, FollowsTheDateLocaleWhenAskedForNow)
{
    // Forces month-first for this scope, which the call without arguments must follow.
    ScopedShortDateOrder monthFirst(DateOrder::MonthDayYear);
    const QDateTime before = QDateTime::currentDateTime();
    const QString name = defaultFileName();
    const QDateTime after = QDateTime::currentDateTime();
    // Checking against the times just before and just after allows for the minute turning over
    // between the calls.
    EXPECT_TRUE(name == defaultFileName(before, DateOrder::MonthDayYear) ||
                name == defaultFileName(after, DateOrder::MonthDayYear))
        << name.toStdString();
}

class NumberedNameTest : public ::testing::Test
{
protected:
    void holds(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            // Opening for writing creates an empty file, enough for its name to count as taken.
            QFile file(folder.filePath(QString::fromUtf8(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    QTemporaryDir folder;
};

TEST_F(NumberedNameTest, TakesTheSmallestFreeNumberOfTheBaseName)
{
    // 01, 02, 04 and 07 are taken, so the smallest free number is 03 even though 07 lies above it.
    holds({"tono01.gap", "tono02.gap", "tono04.gap", "tonoab.gap", "tono07.gap", "tono1.gap"});
    struct Case
    {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"tono.gap", "tono03.gap"},
        {"tono02.gap", "tono03.gap"},   // a numbered name numbers its base
        {"tono00.gap", "tono0001.gap"}, // 00 is no copy number
        {"otro.gap", "otro01.gap"},
        {"a.b.gap", "a01.b.gap"}, // the number goes before the first point
        {"x.gap", "x01.gap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numberedName(folder.path(), QString::fromUtf8(c.name)), c.expected);
    }
}

TEST_F(NumberedNameTest, MatchesNamesWithoutRegardToCase)
{
    holds({"TONO01.GAP", "Tono02.Gap"});
    EXPECT_EQ(numberedName(folder.path(), "tono.gap"), "tono03.gap");
}

TEST_F(NumberedNameTest, FailsWhenAllFiveAreTakenOrTheNameHasNoPoint)
{
    holds({"tono01.gap", "tono02.gap", "tono03.gap", "tono04.gap", "tono05.gap"});
    // Numbers run from 01 to 05 only, so with all five taken there is no name, whether asked for
    // the base or a numbered one.
    EXPECT_EQ(numberedName(folder.path(), "tono.gap"), QString());
    EXPECT_EQ(numberedName(folder.path(), "tono03.gap"), QString());
    // A name with no point gives an empty result.
    EXPECT_EQ(numberedName(folder.path(), "tono"), QString());
    // A folder that does not exist holds no names, so 01 is free.
    EXPECT_EQ(numberedName(folder.path() + "/missing", "tono.gap"), "tono01.gap");
}

} // namespace
