// The records kept beside adjustment files: written whole and read back,
// ignored with a word in the log when damaged, gone with their file.

#include "files/adjustment_record.h"
#include "files/file_list.h"
#include "platform/file_replacer.h"
#include "support/warning_log.h"
#include "work_folder.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// Model folder, relative to the working folder, that holds the adjustment files and their records.
const QString kFolder = QStringLiteral("Lumen 7000/RGB/");

// Sample record content; reading it back is expected to give this plus the kind and version
// fields.
QJsonObject checkContent()
{
    return QJsonObject{{"paper", "Lustre"}, {"points", QJsonArray{1, 2}}};
}

} // namespace

TEST(AdjustmentRecordTest, KeepsItsContentBesideTheFileWithKindAndVersion)
{
    WorkFolder work;
    work.write(kFolder + "Warm.TON", "x");
    // The user's "warm.ton" is the file "Warm.TON": the record is that file's.
    const AdjustmentRecord record(work.path(kFolder + "warm.ton"), "check", 1);
    // No record file exists yet, so read gives an empty optional.
    EXPECT_FALSE(record.read().has_value());
    ASSERT_TRUE(record.write(checkContent()));
    // The record's file name is the matched file's own name, then the kind, then ".json".
    EXPECT_TRUE(work.exists(kFolder + "Warm.TON.check.json"));

    QJsonObject expected = checkContent();
    expected["kind"] = "check";
    expected["version"] = 1;
    EXPECT_EQ(record.read(), expected);
    // A path in yet another case finds the same record.
    EXPECT_EQ(AdjustmentRecord(work.path(kFolder + "WARM.ton"), "check", 1).read(), expected);

    // A write that fails half-way leaves the record that was there.
    const QByteArray before = work.read(kFolder + "Warm.TON.check.json");
    // Limits writes to 4 bytes so this write fails, then lifts the limit at once so later writes
    // are unaffected.
    FileReplacer::setWriteLimitForTesting(4);
    EXPECT_FALSE(record.write(QJsonObject{{"paper", "Matte"}}));
    FileReplacer::setWriteLimitForTesting(std::nullopt);
    EXPECT_EQ(work.read(kFolder + "Warm.TON.check.json"), before);

    EXPECT_TRUE(record.remove());
    EXPECT_FALSE(work.exists(kFolder + "Warm.TON.check.json"));
    // Removing a record that is already gone still reports success.
    EXPECT_TRUE(record.remove());
}

TEST(AdjustmentRecordTest, ADamagedRecordIsIgnoredWithAWordInTheLog)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"cut short", R"({"kind": "check", "version": 1, "pap)"},
        {"not JSON at all", "\x89PNG\r\n\x1a\n"},
        {"an array", R"([{"kind": "check", "version": 1}])"},
        {"a record of another kind", R"({"kind": "verification", "version": 1})"},
        {"a later version", R"({"kind": "check", "version": 2})"},
        {"no version", R"({"kind": "check"})"},
    };
    // Each case gets its own folder and log, so exactly one warning line naming the record file is
    // expected per damaged record.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorkFolder work;
        work.write(kFolder + "a.ton.check.json", c.bytes);
        WarningLog log;
        // A record whose kind is not "check", or whose version is missing or later than 1, is
        // rejected just like unreadable bytes.
        EXPECT_FALSE(AdjustmentRecord(work.path(kFolder + "a.ton"), "check", 1).read());
        const QStringList lines = log.take();
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].contains("a.ton.check.json")) << lines[0].toStdString();
    }
}

TEST(AdjustmentRecordTest, DeletingAFileThroughItsListDeletesItsRecordsOnly)
{
    WorkFolder work;
    for (const char* name : {"B.TON", "B.TON.check.json", "b.ton.verification.json", "BB.ton",
                             "BB.ton.check.json", "B.ton.json"})
        work.write(kFolder + name, "{}");
    MemoryList control;
    FileList balances(FileListKind::GrayBalance, control, work.registry());
    balances.setResolver(ModelFolderResolver("Lumen 7000"));

    // "b.ton" matches "B.TON" regardless of case, and its records of both kinds go; "BB.ton", its
    // record and "B.ton.json" (no kind between name and ".json") stay.
    ASSERT_TRUE(balances.DeleteFile("b.ton"));
    EXPECT_EQ(work.namesIn(kFolder), QStringList({"B.ton.json", "BB.ton", "BB.ton.check.json"}));
}
