// The dated verifications kept beside a gray balance file: added and read
// back, started anew for another paper, and ignored with a word in the log
// when their content is not as written.

#include "files/verification_record.h"
#include "support/warning_log.h"
#include "work_folder.h"

#include <gtest/gtest.h>

namespace {

// The gray balance file the record sits beside. The record's own file is this path with
// .verification.json added.
const QString kBalance = QStringLiteral("Lumen 7000/RGB/Mate.ton");

// Builds a Verification from an ISO date and four picks.
Verification verification(const char* date, std::array<int, 4> picks)
{
    return {QDateTime::fromString(QString::fromLatin1(date), Qt::ISODate), picks};
}

} // namespace

TEST(VerificationRecordTest, AddsDatedVerificationsAndReadsThemBack)
{
    WorkFolder work;
    work.write(kBalance, "x");
    const VerificationRecord record(work.path(kBalance));
    // Before any add the record file does not exist, so read gives nothing.
    EXPECT_FALSE(record.read().has_value());

    const Verification first = verification("2026-06-01T10:00:00", {0, 0, 0, 0});
    const Verification second = verification("2026-12-13T18:40:05", {0, 3, 0, 6});
    // Two adds with the same model, paper key and paper name append to one history, in the order
    // added.
    ASSERT_TRUE(record.add("Lumen 7000", 2, "Papel Mate Extra", first));
    ASSERT_TRUE(record.add("Lumen 7000", 2, "Papel Mate Extra", second));
    EXPECT_TRUE(work.exists("Lumen 7000/RGB/Mate.ton.verification.json"));
    EXPECT_EQ(record.read(),
              (VerificationHistory{"Lumen 7000", 2, "Papel Mate Extra", {first, second}}));

    // A file moved to another paper starts its history again.
    const Verification other = verification("2027-01-02T09:30:00", {1, 0, 0, 0});
    // A different paper key replaces the whole history with just the new verification.
    ASSERT_TRUE(record.add("Lumen 7000", 5, "Lustre", other));
    EXPECT_EQ(record.read(), (VerificationHistory{"Lumen 7000", 5, "Lustre", {other}}));
}

TEST(VerificationRecordTest, ARecordThatIsNotAsWrittenIsIgnoredWithAWordInTheLog)
{
    // Every case shares this valid start, and each rest breaks one rule. The breaks are a pick
    // above 6, three picks instead of four, a missing date, a missing paper key, a list that is a
    // number, and JSON cut short.
    const QByteArray head = R"({"kind": "verification", "version": 1, "model": "Lumen 7000", )";
    const struct
    {
        const char* name;
        QByteArray rest;
    } cases[] = {
        {"a number past 6",
         R"("paperKey": 2, "verifications": [{"date": "2026-12-13T18:40:00", "picks": [0, 7, 0, 0]}]})"},
        {"three numbers",
         R"("paperKey": 2, "verifications": [{"date": "2026-12-13T18:40:00", "picks": [0, 1, 0]}]})"},
        {"no date", R"("paperKey": 2, "verifications": [{"picks": [0, 1, 0, 0]}]})"},
        {"no paper", R"("verifications": []})"},
        {"no list", R"("paperKey": 2, "verifications": 3})"},
        {"cut short", R"("paperKey": 2, "verifi)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorkFolder work;
        work.write(kBalance + ".verification.json", head + c.rest);
        // Collects warnings while it lives. Each bad record must log exactly one line, and that
        // line must name the record's file.
        WarningLog log;
        EXPECT_FALSE(VerificationRecord(work.path(kBalance)).read().has_value());
        const QStringList lines = log.take();
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].contains("Mate.ton.verification.json")) << lines[0].toStdString();
    }
}
