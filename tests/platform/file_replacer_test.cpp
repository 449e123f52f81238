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
