// Replacing a file's content in one step: links stay links, new files get
// the usual permissions, and a failure leaves neither a changed file nor a
// leftover behind.

#include "platform/file_replacer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr std::array<std::uint8_t, 3> kNew = {'n', 'e', 'w'};

} // namespace

TEST(FileReplacer, WritesThroughASymbolicLink)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("real.ton");
    const QString link = dir.filePath("link.ton");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ASSERT_TRUE(QFile::link(target, link));

    ASSERT_TRUE(FileReplacer::replace(link, kNew));
    EXPECT_EQ(contentOf(target), "new");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST(FileReplacer, FailsCleanlyWhereNoFileCanBe)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    EXPECT_FALSE(FileReplacer::replace(dir.filePath("folder"), kNew)); // a folder in the way
    EXPECT_FALSE(FileReplacer::replace(dir.filePath("missing/a.ton"), kNew));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"folder"});
}

TEST(FileReplacer, ANewFileGetsTheUsualPermissions)
{
    // The printer driver reads the files from its own process, often as
    // another user: a new file must not keep the private mode of a temporary
    // but get what any newly created file gets.
    QTemporaryDir dir;
    QFile usual(dir.filePath("usual"));
    ASSERT_TRUE(usual.open(QIODevice::WriteOnly));
    usual.close();
    const QString path = dir.filePath("new.gap");
    ASSERT_TRUE(FileReplacer::replace(path, kNew));
    EXPECT_EQ(contentOf(path), "new");
    EXPECT_EQ(QFile::permissions(path), usual.permissions());
}

TEST(FileReplacer, OptionsGiveANewFileItsModeAndCanRefuseTheLastStep)
{
    QTemporaryDir dir;
    ReplaceOptions options;
    options.newFileMode = 0640;
    const QString path = dir.filePath("machine.reg");
    ASSERT_TRUE(FileReplacer::replace(path, kNew, options));
    const auto ownerGroupOthers = QFileDevice::Permissions(0x7077);
    const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    EXPECT_EQ(QFile::permissions(path) & ownerGroupOthers, readable);

    // The mode is only for new files; the last step sees the finished bytes.
    options.newFileMode = 0600;
    QByteArray seen;
    options.place = [&](const QString& temporaryPath, const QString& targetPath) {
        seen = contentOf(temporaryPath);
        EXPECT_EQ(targetPath, path);
        return false;
    };
    constexpr std::array<std::uint8_t, 5> kNewer = {'n', 'e', 'w', 'e', 'r'};
    EXPECT_FALSE(FileReplacer::replace(path, kNewer, options));
    EXPECT_EQ(seen, "newer");
    EXPECT_EQ(contentOf(path), "new");
    EXPECT_EQ(QFile::permissions(path) & ownerGroupOthers, readable);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"machine.reg"});
}

TEST(FileReplacer, LeavesAReadOnlyFileAlone)
{
    // Somebody protected this file on purpose; a rename would replace it
    // behind the back of its permissions.
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.ton");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));

    EXPECT_FALSE(FileReplacer::replace(path, kNew));
    EXPECT_EQ(contentOf(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"kept.ton"});
}
