#include "platform/file_instance_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using Outcome = SingleInstanceLock::Outcome;
// The lock name contains a space and appears as-is in the expected file names.
const QString kName = QStringLiteral("NALVO Quillmere");

// Sets XDG_RUNTIME_DIR (nullptr: unsets it) and puts it back afterwards.
class RuntimeDirVariable
{
public:
    // The constructor records whether the variable was set as well as its value, because qgetenv
    // returns an empty array both for an unset variable and for an empty one.
    explicit RuntimeDirVariable(const char* value)
        : m_saved(qgetenv(kName)), m_wasSet(qEnvironmentVariableIsSet(kName))
    {
        if (value)
            qputenv(kName, value);
        else
            qunsetenv(kName);
    }
    ~RuntimeDirVariable()
    {
        if (m_wasSet)
            qputenv(kName, m_saved);
        else
            qunsetenv(kName);
    }
    // Copying is disabled so that two destructors never restore the variable twice.
    RuntimeDirVariable(const RuntimeDirVariable&) = delete;
    RuntimeDirVariable& operator=(const RuntimeDirVariable&) = delete;

private:
    // Inside the class, this kName hides the lock name, so the constructor and destructor act on
    // the environment variable.
    static constexpr const char* kName = "XDG_RUNTIME_DIR";
    QByteArray m_saved;
    bool m_wasSet;
};

} // namespace

TEST(FileInstanceLock, OneHolderAtATimeUntilItGoesAway)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The holder is held by unique_ptr so that reset can end its lock partway through the test.
    auto first = std::make_unique<FileInstanceLock>(folder.path());
    ASSERT_EQ(first->acquire(kName), Outcome::Acquired);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(kName + QStringLiteral(".lock"))));

    // A lock of another name is independent.
    FileInstanceLock other(folder.path());
    EXPECT_EQ(other.acquire(QStringLiteral("Other")), Outcome::Acquired);

    {
        // A second instance in the same folder with the same name gets HeldElsewhere. It is
        // destroyed before the first holder is released.
        FileInstanceLock second(folder.path());
        EXPECT_EQ(second.acquire(kName), Outcome::HeldElsewhere);
    }
    first.reset();
    // Destroying the holder removes its lock file, so the lock file exists only while it is held.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(kName + QStringLiteral(".lock"))))
        << "the holder left its lock file behind";
    FileInstanceLock third(folder.path());
    EXPECT_EQ(third.acquire(kName), Outcome::Acquired);
}

// A lock file that a copy which died left behind (nobody holds its lock),
// even one that another user made and this one may not write, never blocks.
TEST(FileInstanceLock, ALeftoverLockFileDoesNotBlock)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(kName + QStringLiteral(".lock"));
    {
        QFile leftover(path);
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    }
    // The leftover file is made read-only, yet acquire is still expected to succeed, after which a
    // further instance sees HeldElsewhere.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    FileInstanceLock lock(folder.path());
    EXPECT_EQ(lock.acquire(kName), Outcome::Acquired);
    EXPECT_EQ(FileInstanceLock(folder.path()).acquire(kName), Outcome::HeldElsewhere);
    EXPECT_EQ(lock.socketPath(kName), folder.filePath(kName + QStringLiteral(".socket")));
}

TEST(FileInstanceLock, AMissingFolderMakesTheLockUnavailable)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The lock does not create a missing folder; acquire reports Unavailable instead.
    FileInstanceLock lock(folder.filePath(QStringLiteral("missing")));
    EXPECT_EQ(lock.acquire(kName), Outcome::Unavailable);
}

TEST(FileInstanceLock, LivesInTheUserRuntimeFolderOrElseTmp)
{
    // The loop below changes the variable several times, so the test saves and restores it by hand
    // rather than per case.
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    // An empty value falls back to /tmp, just as an unset one does.
    const struct
    {
        const char* value; // nullptr: not set
        const char* folder;
    } cases[] = {
        {"/run/user/1000", "/run/user/1000"},
        {"", "/tmp"},
        {nullptr, "/tmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(not set)");
        if (c.value)
            qputenv("XDG_RUNTIME_DIR", c.value);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(FileInstanceLock::runtimeFolder(), QString::fromLatin1(c.folder));
    }
    if (wasSet)
        qputenv("XDG_RUNTIME_DIR", saved);
    else
        qunsetenv("XDG_RUNTIME_DIR");

    // lockPath joins the folder and name + ".lock" without altering the space.
    EXPECT_EQ(FileInstanceLock(QStringLiteral("/run/user/1000")).lockPath(kName),
              QStringLiteral("/run/user/1000/NALVO Quillmere.lock"));
}

TEST(FileInstanceLock, TheProgramsLockBelongsToOneUser)
{
    QTemporaryDir session;
    ASSERT_TRUE(session.isValid());
    // Without a runtime folder, the user id goes into the file name, so that users sharing /tmp
    // get separate locks.
    const QString perUserInTmp = QStringLiteral("/tmp/NALVO Quillmere-%1.lock").arg(::getuid());
    const struct
    {
        const char* name;
        QByteArray value; // empty: not set
        QString path;
    } cases[] = {
        {"the session's own folder", QFile::encodeName(session.path()),
         session.filePath(QStringLiteral("NALVO Quillmere.lock"))},
        {"no runtime folder: a per-user name in the shared /tmp", {}, perUserInTmp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty value stands for an unset variable and is passed as nullptr.
        const RuntimeDirVariable variable(c.value.isEmpty() ? nullptr : c.value.constData());
        // The lock is default-constructed after the variable is set, so it picks its folder from
        // that case's environment.
        EXPECT_EQ(FileInstanceLock().lockPath(kName), c.path);
    }
}
