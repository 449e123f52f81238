// Merging the chosen gray tone into the chosen gray balance file: the final
// tables become current - tone, held to 0..255, and the file records which
// tone it carries.

#include "files/gray_balance_file.h"
#include "files/gray_tone_file.h"
#include "files/merge_tone_into_balance.h"
#include "files/registry_settings.h"
#include "platform/file_replacer.h"
#include "strings/string_ids.h"
#include "work_folder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Tests MergeToneIntoBalance, which finds the model's gray balance file and gray tone file through
// the registry choices. It sets the balance file's final tables to its current curves minus the
// tone's tables, each value held at zero, and stores the tone's path and tables in it. The
// MergeTest fixture writes a balance file with identity curves and a stale merge, and puts it in
// force in SetUp. Each test then writes a tone with writeTone, registers it if it wants one,
// merges, and reads the result back with merged. In the failing cases the balance file's bytes
// stay as they were, and a merge that would write the same bytes leaves the file and its date
// alone.
const QString kModel = QStringLiteral("Lumen 7000");

CurveTables identity()
{
    // Every level maps to itself, so after a merge a level i with tone amount a becomes max(0, i -
    // a).
    CurveTables t{};
    for (auto& channel : t)
        for (int i = 0; i < 256; ++i)
            channel[i] = std::int16_t(i);
    return t;
}

class MergeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GrayBalanceFile balance;
        balance.writeHeader(kModel, u"b", QDateTime::currentDateTime());
        balance.setCurrentCurves(identity());
        balance.setFinalTables(identity());
        // A stale merge, so that the test sees the merge replace it.
        ChannelTables stale{};
        // Channel 0 is filled with 1 and given a path no test registers, so any leftover of it
        // after a merge would show.
        stale[0].fill(1);
        balance.mergeTone(u"/stale.gap", stale);
        QDir().mkpath(work.path("RGB"));
        ASSERT_TRUE(balance.Write(balancePath, false));
        // MergeToneIntoBalance is given only the model and the registry, so it finds this balance
        // file through this Ton choice.
        ASSERT_TRUE(registry.WriteFileChoice(kModel, AdjustmentKind::Ton, true, balancePath));
    }

    // A gray tone file whose channel c takes `amount` from every level.
    void writeTone(const std::array<int, 3>& amount)
    {
        CurveTables tables{};
        for (int c = 0; c < 3; ++c)
            tables[c].fill(std::int16_t(amount[c]));
        GrayToneFile tone;
        // No points are stored, only the tables, which carry the amounts the merge subtracts.
        tone.setCurves({}, 0, {1, 1, 0}, u"t", tables);
        QDir().mkpath(work.path("GAP"));
        ASSERT_TRUE(tone.Write(tonePath, false));
    }

    GrayBalanceFile merged()
    {
        GrayBalanceFile file;
        EXPECT_TRUE(file.Read(balancePath));
        return file;
    }

    WorkFolder work;
    RegistrySettings registry{work.registry()};
    QString balancePath = work.path("RGB/b.ton");
    QString tonePath = work.path("GAP/t.gap");
};

} // namespace

TEST_F(MergeTest, SubtractsTheToneAndClampsAtZero)
{
    writeTone({8, 0, 200});
    ASSERT_TRUE(registry.WriteFileChoice(kModel, AdjustmentKind::Gap, true, tonePath));
    ASSERT_TRUE(MergeToneIntoBalance(kModel, work.registry()));

    const GrayBalanceFile file = merged();
    const ChannelTables result = file.finalTables();
    EXPECT_EQ(result[0][0], 0);     // 0 - 8 held at 0
    EXPECT_EQ(result[0][7], 0);     // 7 - 8 held at 0
    EXPECT_EQ(result[0][8], 0);     // 8 - 8
    EXPECT_EQ(result[0][255], 247); // 255 - 8
    EXPECT_EQ(result[1][128], 128); // channel without a tone amount
    EXPECT_EQ(result[2][199], 0);   // tone above the curve: 0
    EXPECT_EQ(result[2][255], 55);
    // The merged tables keep the tone's own amount, not the difference.
    EXPECT_EQ(file.mergedTables()[2][0], 200);
    EXPECT_EQ(file.mergedTonePath(), tonePath);
    EXPECT_EQ(file.currentCurves()[0][100], 100) << "the current curves are kept";
}

TEST_F(MergeTest, WithoutAToneTheFinalTablesAreTheCurrentCurves)
{
    // No Gap choice is registered, so there is no tone, and the stale merge from SetUp is replaced
    // by empty tables.
    ASSERT_TRUE(MergeToneIntoBalance(kModel, work.registry()));
    const GrayBalanceFile file = merged();
    EXPECT_EQ(file.finalTables(), file.currentCurves());
    EXPECT_EQ(file.mergedTables(), ChannelTables{});
    // Bytes 1368 to 1623 hold the merged tone's path; all zeros means no path is recorded.
    const auto path = file.bytes().subspan(1368, 256);
    EXPECT_TRUE(std::all_of(path.begin(), path.end(), [](auto b) { return b == 0; }));
}

TEST_F(MergeTest, AnUnreadableToneIsRecordedButSubtractsNothing)
{
    // The tone is registered but never written, so its path is stored while its tables subtract
    // nothing.
    ASSERT_TRUE(registry.WriteFileChoice(kModel, AdjustmentKind::Gap, true, tonePath));
    ASSERT_TRUE(MergeToneIntoBalance(kModel, work.registry()));
    const GrayBalanceFile file = merged();
    EXPECT_EQ(file.mergedTonePath(), tonePath);
    EXPECT_EQ(file.finalTables(), file.currentCurves());
}

TEST_F(MergeTest, FailsWithoutAGrayBalanceFileInForce)
{
    writeTone({8, 8, 8});
    ASSERT_TRUE(registry.WriteFileChoice(kModel, AdjustmentKind::Gap, true, tonePath));
    const QByteArray before = work.read("RGB/b.ton");

    ASSERT_TRUE(registry.WriteFileChoice(kModel, AdjustmentKind::Ton, false));
    const FileOutcome none = MergeToneIntoBalance(kModel, work.registry());
    EXPECT_EQ(none.kind(), FileOutcome::Kind::Failed);
    EXPECT_EQ(none.message(), 0) << "nothing to merge into is nothing to tell";
    EXPECT_EQ(work.read("RGB/b.ton"), before);

    // A registered balance file that is not on disk is reported by name as unreadable.
    const QString missing = work.path("RGB/x.ton");
    ASSERT_TRUE(registry.WriteFileChoice(kModel, AdjustmentKind::Ton, true, missing));
    const FileOutcome unreadable = MergeToneIntoBalance(kModel, work.registry());
    EXPECT_EQ(unreadable.kind(), FileOutcome::Kind::Failed);
    EXPECT_EQ(unreadable.message(), Str::CannotReadFile);
    EXPECT_EQ(unreadable.fileName(), missing);
}

TEST_F(MergeTest, AFailedWriteKeepsTheFileAndSaysSo)
{
    writeTone({8, 8, 8});
    ASSERT_TRUE(registry.WriteFileChoice(kModel, AdjustmentKind::Gap, true, tonePath));
    const QByteArray before = work.read("RGB/b.ton");
    // Writes stop after 100 bytes, fewer than the balance record, so the replacement fails; the
    // limit is lifted right after the call so later writes run normally.
    FileReplacer::setWriteLimitForTesting(100);
    const FileOutcome outcome = MergeToneIntoBalance(kModel, work.registry());
    FileReplacer::setWriteLimitForTesting(std::nullopt);
    EXPECT_EQ(outcome.kind(), FileOutcome::Kind::Failed);
    EXPECT_EQ(outcome.message(), Str::CannotSaveToDisk);
    EXPECT_EQ(outcome.fileName(), balancePath);
    EXPECT_EQ(work.read("RGB/b.ton"), before);
}

TEST_F(MergeTest, AMergeThatChangesNothingLeavesTheFileAndItsDate)
{
    writeTone({8, 8, 8});
    ASSERT_TRUE(registry.WriteFileChoice(kModel, AdjustmentKind::Gap, true, tonePath));
    ASSERT_TRUE(MergeToneIntoBalance(kModel, work.registry()));
    // A fixed past time is set on the balance file, so any rewrite shows in its modification time.
    const QDateTime saved(QDate(2020, 5, 4), QTime(10, 30));
    {
        QFile file(balancePath);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(saved, QFileDevice::FileModificationTime));
    }
    const QByteArray before = work.read("RGB/b.ton");

    ASSERT_TRUE(MergeToneIntoBalance(kModel, work.registry())) << "the same tone again";
    EXPECT_EQ(QFileInfo(balancePath).lastModified(), saved);
    EXPECT_EQ(work.read("RGB/b.ton"), before);

    // Channel 0 now takes 9, so the file is rewritten and level 255 becomes 255 - 9 = 246.
    writeTone({9, 8, 8});
    ASSERT_TRUE(MergeToneIntoBalance(kModel, work.registry())) << "another tone in the same file";
    EXPECT_NE(QFileInfo(balancePath).lastModified(), saved);
    EXPECT_EQ(merged().finalTables()[0][255], 246);
}
