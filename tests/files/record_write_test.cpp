// Writing a record file: the overwrite question, the "cannot save" outcome,
// and the promise that a failed write never costs the user the old file.

#include "files/gray_tone_file.h"
#include "files/registry_settings.h"
#include "files/save_adjustment.h"
#include "files/setting_file.h"
#include "platform/file_replacer.h"
#include "strings/string_ids.h"
#include "work_folder.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Tests RecordFile::Write and SaveAdjustment. With ask set, Write returns a Question with
// AskReplaceFile when a file of that name already exists, in any letter case, and it writes only
// when told not to ask. A failed write reports CannotSaveToDisk with the file name, keeps the old
// bytes and leaves no other file behind; a replacing write keeps the old file's permissions.
// SaveAdjustment writes the record, then records its path as the registry choice for the kind, and
// leaves the registry unchanged when the write stops at the question. When only the registry step
// fails, it still returns Done, with CannotWriteRegistry. WriteLimit scopes the injected
// FileReplacer limit that acts as a full disk.
const QByteArray kOld(192, 'o');

SettingFile newSetting()
{
    SettingFile file;
    file.setFields(u"new.ton", u"new.gap", u"nuevo");
    return file;
}

// Lifts the injected write limit however the test ends.
struct WriteLimit
{
    // The constructor sets the limit and the destructor lifts it, so even a failed ASSERT that
    // returns early does not leave it in force for later tests.
    explicit WriteLimit(std::size_t bytes) { FileReplacer::setWriteLimitForTesting(bytes); }
    ~WriteLimit() { FileReplacer::setWriteLimitForTesting(std::nullopt); }
};

} // namespace

TEST(RecordFileWrite, AsksBeforeReplacingAnExistingFile)
{
    using Kind = FileOutcome::Kind;
    struct Case
    {
        const char* name;
        bool exists;
        bool ask;
        Kind kind;
        int message;
    };
    const Case cases[] = {
        {"new file, no question", false, true, Kind::Done, 0},
        {"existing: the question first", true, true, Kind::Question, Str::AskReplaceFile},
        {"existing, replacing agreed", true, false, Kind::Done, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkFolder work;
        // Either an old file to replace or only the folder the record goes into.
        if (c.exists)
            work.write("CMB/a.cmb", kOld);
        else
            QDir().mkpath(work.path("CMB"));
        SettingFile file = newSetting();
        const FileOutcome outcome = file.Write(work.path("CMB/a.cmb"), c.ask);
        EXPECT_EQ(outcome.kind(), c.kind);
        EXPECT_EQ(outcome.message(), c.message);
        const bool written = c.kind == Kind::Done;
        const QByteArray now = work.read("CMB/a.cmb");
        const QByteArray record(reinterpret_cast<const char*>(file.bytes().data()), 192);
        // A question writes nothing, so the old bytes remain; the date text is set only when the
        // record is written.
        EXPECT_EQ(now, written ? record : kOld);
        EXPECT_EQ(file.FileDateText().isEmpty(), !written);
        // No temporary or second file is left next to the record.
        EXPECT_EQ(work.namesIn("CMB"), QStringList{"a.cmb"});
    }
}

TEST(RecordFileWrite, ReplacesTheFileWhoseNameDiffersOnlyInCase)
{
    WorkFolder work;
    work.write("GAP/Tono.GAP", QByteArray(1024, 'o'));
    GrayToneFile file;
    // Tono.GAP counts as the same file as tono.gap. First comes the question, then a replacement
    // that keeps the existing name and holds 1024 zeros from an empty tone record.
    EXPECT_EQ(file.Write(work.path("GAP/tono.gap"), true).kind(), FileOutcome::Kind::Question);
    ASSERT_TRUE(file.Write(work.path("GAP/tono.gap"), false));
    EXPECT_EQ(work.namesIn("GAP"), QStringList{"Tono.GAP"});
    EXPECT_EQ(work.read("GAP/Tono.GAP"), QByteArray(1024, '\0'));
}

TEST(RecordFileWrite, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    // A disk that fills up after 0, some or all but one of the bytes.
    for (const std::size_t limit : {std::size_t(0), std::size_t(100), std::size_t(191)}) {
        SCOPED_TRACE(limit);
        WorkFolder work;
        work.write("CMB/a.cmb", kOld);
        SettingFile file = newSetting();
        {
            // The limit lives only in this block, so the checks below run against a normal disk.
            WriteLimit full(limit);
            const FileOutcome outcome = file.Write(work.path("CMB/a.cmb"), false);
            EXPECT_EQ(outcome.kind(), FileOutcome::Kind::Failed);
            EXPECT_EQ(outcome.message(), Str::CannotSaveToDisk);
            EXPECT_EQ(outcome.fileName(), work.path("CMB/a.cmb"));
        }
        EXPECT_EQ(work.read("CMB/a.cmb"), kOld);
        EXPECT_EQ(work.namesIn("CMB"), QStringList{"a.cmb"}) << "no half-written leftovers";
        // A failed write gives no date text.
        EXPECT_TRUE(file.FileDateText().isEmpty());
    }
}

TEST(RecordFileWrite, AMissingFolderIsReportedAndNothingIsCreated)
{
    WorkFolder work;
    SettingFile file = newSetting();
    // Even with ask set, the outcome is a failure rather than a question, and Write does not
    // create the folder.
    const FileOutcome outcome = file.Write(work.path("nowhere/a.cmb"), true);
    EXPECT_EQ(outcome.kind(), FileOutcome::Kind::Failed);
    EXPECT_EQ(outcome.message(), Str::CannotSaveToDisk);
    EXPECT_FALSE(QFileInfo::exists(work.path("nowhere")));
}

TEST(RecordFileWrite, KeepsTheOldFilesPermissions)
{
    WorkFolder work;
    work.write("a.cmb", kOld);
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(work.path("a.cmb"), mode));
    SettingFile file = newSetting();
    ASSERT_TRUE(file.Write(work.path("a.cmb"), false));
    // Owner, group and other bits; Qt's "user" bits only repeat them for us.
    EXPECT_EQ(QFile::permissions(work.path("a.cmb")) & 0x7077, mode);
}

TEST(SaveAdjustment, RecordsTheFileOnlyWhenItIsWritten)
{
    WorkFolder work;
    RegistrySettings registry(work.registry());
    const QString model = QStringLiteral("Lumen 7000");
    ASSERT_TRUE(registry.WriteFileChoice(model, AdjustmentKind::Gap, true, QString("/old.gap")));
    work.write("GAP/t.gap", QByteArray(1024, 'o'));
    GrayToneFile file;

    const FileOutcome asked = SaveAdjustment(file, AdjustmentKind::Gap, model,
                                             work.path("GAP/t.gap"), work.registry(), true);
    EXPECT_EQ(asked.kind(), FileOutcome::Kind::Question);
    EXPECT_EQ(work.read("GAP/t.gap"), QByteArray(1024, 'o'));
    EXPECT_EQ(registry.ReadFileChoice(model, AdjustmentKind::Gap), QString("/old.gap"));

    const FileOutcome saved = SaveAdjustment(file, AdjustmentKind::Gap, model,
                                             work.path("GAP/t.gap"), work.registry(), false);
    EXPECT_EQ(saved.kind(), FileOutcome::Kind::Done);
    EXPECT_EQ(saved.message(), 0);
    EXPECT_EQ(work.read("GAP/t.gap"), QByteArray(1024, '\0'));
    EXPECT_EQ(registry.ReadFileChoice(model, AdjustmentKind::Gap), work.path("GAP/t.gap"));
}

TEST(SaveAdjustment, PutsASavedGrayBalanceFileInForce)
{
    WorkFolder work;
    RegistrySettings registry(work.registry());
    const QString model = QStringLiteral("Lumen 7000");
    // The Ton choice is off with no path; saving puts it in force with the new path.
    ASSERT_TRUE(registry.WriteFileChoice(model, AdjustmentKind::Ton, false, QString()));
    QDir().mkpath(work.path("RGB"));
    GrayToneFile standIn; // any record will do: only the registry is looked at here
    const FileOutcome saved = SaveAdjustment(standIn, AdjustmentKind::Ton, model,
                                             work.path("RGB/b.ton"), work.registry(), true);
    EXPECT_EQ(saved.kind(), FileOutcome::Kind::Done);
    EXPECT_EQ(saved.message(), 0);
    EXPECT_EQ(registry.ReadFileChoice(model, AdjustmentKind::Ton), work.path("RGB/b.ton"));
}

TEST(SaveAdjustment, AFileTheRegistryCannotRecordStaysSavedWithANotice)
{
    WorkFolder work;
    work.write("blocked", QByteArray("a file where the settings folder should be"));
    // The registry store is rooted at a plain file, so recording the choice fails while the record
    // is still written.
    FileRegistryStore unwritable(work.path("blocked"));
    QDir().mkpath(work.path("GAP"));
    GrayToneFile file;
    const FileOutcome saved =
        SaveAdjustment(file, AdjustmentKind::Gap, QStringLiteral("Lumen 7000"),
                       work.path("GAP/t.gap"), unwritable, true);
    EXPECT_EQ(saved.kind(), FileOutcome::Kind::Done);
    EXPECT_EQ(saved.message(), Str::CannotWriteRegistry);
    EXPECT_TRUE(work.exists("GAP/t.gap"));
}
