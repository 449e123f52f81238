// Replacing a file's content in one step: links stay links, new files get
// the usual permissions, and a failure leaves neither a changed file nor a
// leftover behind.

#include "platform/file_replacer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr std::array<std::uint8_t, 3> kNew = {'n', 'e', 'w'};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList everything(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
}

// An open descriptor holding the lock that a live writer holds on its
// temporary; flock locks of two descriptors exclude each other even in one
// process.
class HeldLock
{
public:
    explicit HeldLock(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
        m_locked = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool locked() const { return m_locked; }

private:
    int m_fd = -1;
    bool m_locked = false;
};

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

TEST(FileReplacer, ClearsAwayWhatKilledWritersLeftButNotWhatLiveOnesUse)
{
    // What a kill half-way through a save leaves: an empty temporary, one cut
    // at a page boundary; beside them a live writer's, another file's and a
    // hidden file of the user's that only looks similar.
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ton");
    writeFile(path, "old");
    writeFile(dir.filePath(".a.ton.Ab12Cd"), "");
    writeFile(dir.filePath(".a.ton.x9Y8z7"), QByteArray(4096, 'T'));
    writeFile(dir.filePath(".a.ton.Live01"), "half");
    writeFile(dir.filePath(".b.ton.Ab12Cd"), "b");
    writeFile(dir.filePath(".a.ton.old"), "mine");
    {
        const HeldLock live(dir.filePath(".a.ton.Live01"));
        ASSERT_TRUE(live.locked());
        ASSERT_TRUE(FileReplacer::replace(path, kNew));
        EXPECT_EQ(contentOf(path), "new");
        EXPECT_EQ(everything(dir),
                  (QStringList{".a.ton.Live01", ".a.ton.old", ".b.ton.Ab12Cd", "a.ton"}));
        EXPECT_EQ(contentOf(dir.filePath(".a.ton.Live01")), "half");
    }
    // Its writer gone, the next save clears that one too.
    ASSERT_TRUE(FileReplacer::replace(path, kNew));
    EXPECT_EQ(everything(dir), (QStringList{".a.ton.old", ".b.ton.Ab12Cd", "a.ton"}));
}

TEST(FileReplacer, AWriterMeanwhileLeavesTheTemporaryInUseAlone)
{
    // Adjustment files are saved without a lock around the whole save: a
    // second save of the same file may run between the first one's writing
    // and its rename, and must not take the first one's temporary for a
    // leftover.
    QTemporaryDir dir;
    const QString path = dir.filePath("a.gap");
    writeFile(path, "old");
    ReplaceOptions options;
    bool lockedWhileInUse = false;
    bool otherSaved = false;
    options.place = [&](const QString& temporaryPath, const QString& targetPath) {
        lockedWhileInUse = !HeldLock(temporaryPath).locked();
        constexpr std::array<std::uint8_t, 5> kOther = {'o', 't', 'h', 'e', 'r'};
        otherSaved = FileReplacer::replace(targetPath, kOther);
        return FileReplacer::renameInto(temporaryPath, targetPath);
    };
    ASSERT_TRUE(FileReplacer::replace(path, kNew, options));
    EXPECT_TRUE(lockedWhileInUse);
    EXPECT_TRUE(otherSaved);
    EXPECT_EQ(contentOf(path), "new");
    EXPECT_EQ(everything(dir), QStringList{"a.gap"});
}

TEST(FileReplacer, KeepsOwnerGroupAndMode)
{
    // Writing in place, as the driver's side does, keeps a file's owner; the
    // replacement must too where the process may give a file away.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    QTemporaryDir dir;
    const QString path = dir.filePath("shared.ton");
    writeFile(path, "old");
    const QByteArray name = QFile::encodeName(path);
    constexpr uid_t kOwner = 65534;
    constexpr gid_t kGroup = 65533;
    ASSERT_EQ(::chown(name.constData(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(name.constData(), 02664), 0);

    ASSERT_TRUE(FileReplacer::replace(path, kNew));
    struct stat st
    {
    };
    ASSERT_EQ(::stat(name.constData(), &st), 0);
    EXPECT_EQ(st.st_uid, kOwner);
    EXPECT_EQ(st.st_gid, kGroup);
    EXPECT_EQ(st.st_mode & 07777, 02664u);
    EXPECT_EQ(contentOf(path), "new");
}
