// The correction a gray balance file makes as a page reads it: the tables
// of its curves through the stored points (outputs taken from the file's
// current curves), or no correction at all when the file cannot be read.

#include "files/balance_correction.h"
#include "work_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(BalanceCorrection, TablesFollowThePointsOfTheCurrentCurves)
{
    WorkFolder work;
    // Channel 0 lifts the middle (128 -> 192); the others are straight.
    CurveTables current{};
    for (auto& table : current)
        for (int i = 0; i < 256; ++i)
            table[i] = std::int16_t(i);
    current[0][128] = 192;
    RecordPoints points{};
    points[0] = {0, 0, 0};
    points[1] = {128, 0, 1};
    points[2] = {255, 0, 0};
    GrayBalanceFile file;
    file.writeHeader(u"Lumen 7000", u"lifted", QDateTime(QDate(2024, 3, 9), QTime(10, 0)));
    file.setPoints({points, points, points}, 3, 1);
    file.setCurrentCurves(current);
    GrayBalanceValues values = GrayBalanceValues::general();
    values.paperName = QStringLiteral("Gloss");
    file.setValues(values);
    ASSERT_TRUE(file.Write(work.path("lifted.ton"), false));

    const BalanceCorrection correction = BalanceCorrection::fromFile(work.path("lifted.ton"));
    ASSERT_TRUE(correction.read);
    EXPECT_EQ(correction.comment, QStringLiteral("lifted"));
    EXPECT_EQ(correction.values.paperName, QStringLiteral("Gloss"));
    EXPECT_FALSE(correction.dateText.isEmpty());
    // Half way up the first segment (0,0)-(128,192), and the points themselves.
    EXPECT_EQ(correction.tables[0][64], 96);
    EXPECT_EQ(correction.tables[0][128], 192);
    EXPECT_EQ(correction.tables[0][255], 255);
    for (int c : {1, 2})
        for (int i : {0, 64, 128, 200, 255})
            EXPECT_EQ(correction.tables[c][i], i) << "channel " << c << " level " << i;
}

TEST(BalanceCorrection, AFileThatCannotBeReadIsNoCorrection)
{
    WorkFolder work;
    work.write("short.ton", QByteArray(100, 'x'));
    for (const QString& path : {QString(), work.path("missing.ton"), work.path("short.ton")}) {
        SCOPED_TRACE(path.toStdString());
        const BalanceCorrection correction = BalanceCorrection::fromFile(path);
        EXPECT_FALSE(correction.read);
        EXPECT_TRUE(correction.comment.isEmpty());
        for (const CurveTable& table : correction.tables)
            for (int i : {0, 1, 128, 254, 255})
                EXPECT_EQ(table[i], i);
    }
}

} // namespace
