// The date text of a file: day, month and two-digit year in the locale's
// order, then hour and minute.

#include "files/date_text.h"
#include "files/gray_balance_file.h"
#include "files/setting_file.h"
#include "work_folder.h"

#include <gtest/gtest.h>

TEST(DateText, FollowsTheShortDateOrder)
{
    struct Case
    {
        int order;
        const char* text;
    };
    // 7 March 2002, 09:05.
    const Case cases[] = {
        {DateOrder::DayMonthYear, "07/03/02 09:05"},
        {DateOrder::MonthDayYear, "03/07/02 09:05"},
        {DateOrder::YearMonthDay, "02/03/07 09:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both overloads, one taking numbers and one a QDateTime, must give the same zero-padded
        // two-digit text.
        EXPECT_EQ(formatDateText(2002, 3, 7, 9, 5, c.order), c.text);
        EXPECT_EQ(formatDateText(QDateTime(QDate(2002, 3, 7), QTime(9, 5)), c.order), c.text);
    }
    // The year 2010 becomes "10", and the largest day, month, hour and minute values are checked.
    EXPECT_EQ(formatDateText(2010, 12, 31, 23, 59, DateOrder::DayMonthYear), "31/12/10 23:59");
}

TEST(DateText, ComesFromTheFileTimeOrTheGrayBalanceHeader)
{
    WorkFolder work;
    work.write("a.cmb", QByteArray(192, '\0'));
    // Seconds are set, but the text stops at minutes.
    const QDateTime when(QDate(2002, 3, 7), QTime(9, 5, 30));
    QFile stamped(work.path("a.cmb"));
    ASSERT_TRUE(stamped.open(QIODevice::ReadWrite));
    // The setting file's date text comes from this modification time.
    ASSERT_TRUE(stamped.setFileTime(when, QFileDevice::FileModificationTime));
    stamped.close();

    SettingFile setting;
    ASSERT_TRUE(setting.Read(work.path("a.cmb")));
    EXPECT_EQ(setting.FileDateText(), "07/03/02 09:05"); // Spanish dates are day-first
    GrayBalanceFile balance;
    // The gray balance file's date text comes from the time written into its header instead.
    balance.writeHeader(u"Lumen 7000", u"", when);
    EXPECT_EQ(balance.headerDateText(), "07/03/02 09:05");

    // Switches the short date order until the end of the test; the setting file is read again
    // before its text is checked, while the header text follows the new order with no rewrite.
    ScopedShortDateOrder monthFirst(DateOrder::MonthDayYear);
    ASSERT_TRUE(setting.Read(work.path("a.cmb")));
    EXPECT_EQ(setting.FileDateText(), "03/07/02 09:05");
    EXPECT_EQ(balance.headerDateText(), "03/07/02 09:05");
}
