// Writing a record file: the overwrite question, the "cannot save" message,
// and the promise that a failed write never costs the user the old file.

#include "files/gray_tone_file.h"
#include "files/registry_settings.h"
#include "files/save_adjustment.h"
#include "files/setting_file.h"
#include "platform/file_replacer.h"
#include "platform/message_responder.h"
#include "strings/string_ids.h"
#include "work_folder.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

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
    explicit WriteLimit(std::size_t bytes) { FileReplacer::setWriteLimitForTesting(bytes); }
    ~WriteLimit() { FileReplacer::setWriteLimitForTesting(std::nullopt); }
};

} // namespace

TEST(RecordFileWrite, AsksBeforeReplacingAnExistingFile)
{
    struct Case
    {
        const char* name;
        bool exists;
        bool confirm;
        bool answer;
        bool written;
        std::vector<int> messages;
    };
    const Case cases[] = {
        {"new file, no question", false, true, true, true, {}},
        {"existing, OK", true, true, true, true, {Str::AskReplaceFile}},
        {"existing, Cancel", true, true, false, false, {Str::AskReplaceFile}},
        {"existing, no confirmation wanted", true, false, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkFolder work;
        if (c.exists)
            work.write("CMB/a.cmb", kOld);
        else
            QDir().mkpath(work.path("CMB"));
        MessageResponder responder(c.answer);
        SettingFile file = newSetting();
        EXPECT_EQ(file.Write(work.path("CMB/a.cmb"), c.confirm), c.written);
        EXPECT_EQ(responder.ids(), c.messages);
        if (!c.messages.empty()) {
            EXPECT_EQ(responder.messages()[0].style, MessageStyle::Question);
        }
        const QByteArray now = work.read("CMB/a.cmb");
        const QByteArray written(reinterpret_cast<const char*>(file.bytes().data()), 192);
        EXPECT_EQ(now, c.written ? written : kOld);
        EXPECT_EQ(file.FileDateText().isEmpty(), !c.written);
        EXPECT_EQ(work.namesIn("CMB"), QStringList{"a.cmb"});
    }
}

TEST(RecordFileWrite, ReplacesTheFileWhoseNameDiffersOnlyInCase)
{
    WorkFolder work;
    work.write("GAP/Tono.GAP", QByteArray(1024, 'o'));
    MessageResponder responder(true);
    GrayToneFile file;
    ASSERT_TRUE(file.Write(work.path("GAP/tono.gap"), true));
    EXPECT_EQ(responder.ids(), std::vector<int>{Str::AskReplaceFile});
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
        MessageResponder responder(true);
        SettingFile file = newSetting();
        {
            WriteLimit full(limit);
            EXPECT_FALSE(file.Write(work.path("CMB/a.cmb"), false));
        }
        EXPECT_EQ(responder.ids(), std::vector<int>{Str::CannotSaveToDisk});
        EXPECT_EQ(responder.messages()[0].style, MessageStyle::Error);
        EXPECT_EQ(work.read("CMB/a.cmb"), kOld);
        EXPECT_EQ(work.namesIn("CMB"), QStringList{"a.cmb"}) << "no half-written leftovers";
        EXPECT_TRUE(file.FileDateText().isEmpty());
    }
}

TEST(RecordFileWrite, AMissingFolderIsReportedAndNothingIsCreated)
{
    WorkFolder work;
    MessageResponder responder(true);
    SettingFile file = newSetting();
    EXPECT_FALSE(file.Write(work.path("nowhere/a.cmb"), true));
    EXPECT_EQ(responder.ids(), std::vector<int>{Str::CannotSaveToDisk});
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

    MessageResponder responder(false);
    EXPECT_FALSE(SaveAdjustment(file, AdjustmentKind::Gap, model, work.path("GAP/t.gap"), nullptr,
                                work.registry()));
    EXPECT_EQ(work.read("GAP/t.gap"), QByteArray(1024, 'o'));
    EXPECT_EQ(registry.ReadFileChoice(model, AdjustmentKind::Gap), QString("/old.gap"));

    responder.setAnswer(true);
    EXPECT_TRUE(SaveAdjustment(file, AdjustmentKind::Gap, model, work.path("GAP/t.gap"), nullptr,
                               work.registry()));
    EXPECT_EQ(work.read("GAP/t.gap"), QByteArray(1024, '\0'));
    EXPECT_EQ(registry.ReadFileChoice(model, AdjustmentKind::Gap), work.path("GAP/t.gap"));
}

TEST(SaveAdjustment, PutsASavedGrayBalanceFileInForce)
{
    WorkFolder work;
    RegistrySettings registry(work.registry());
    const QString model = QStringLiteral("Lumen 7000");
    ASSERT_TRUE(registry.WriteFileChoice(model, AdjustmentKind::Ton, false, QString()));
    QDir().mkpath(work.path("RGB"));
    MessageResponder responder(true);
    GrayToneFile standIn; // any record will do: only the registry is looked at here
    ASSERT_TRUE(SaveAdjustment(standIn, AdjustmentKind::Ton, model, work.path("RGB/b.ton"), nullptr,
                               work.registry()));
    EXPECT_EQ(registry.ReadFileChoice(model, AdjustmentKind::Ton), work.path("RGB/b.ton"));
    EXPECT_TRUE(responder.ids().empty());
}
