#include "platform/file_instance_lock.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Read-only is enough for flock, and lets a copy run by another user lock a
// file in /tmp that the first user created. The file is opened without
// O_CREAT first: a protected /tmp refuses O_CREAT on another user's file.
int openLockFile(const QByteArray& path)
{
    const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0 || errno != ENOENT)
        return descriptor;
    return ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
}

// Whether `path` still names the file open on `descriptor`.
bool namesFile(const QByteArray& path, int descriptor)
{
    struct stat byName
    {
    };
    struct stat open
    {
    };
    return ::stat(path.constData(), &byName) == 0 && ::fstat(descriptor, &open) == 0 &&
           byName.st_dev == open.st_dev && byName.st_ino == open.st_ino;
}

constexpr int kAcquireRounds = 5;

} // namespace

QString FileInstanceLock::runtimeFolder()
{
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return folder.isEmpty() ? QStringLiteral("/tmp") : folder;
}

FileInstanceLock::FileInstanceLock() : m_folder(runtimeFolder())
{
    if (qEnvironmentVariable("XDG_RUNTIME_DIR").isEmpty())
        m_owner = QStringLiteral("-%1").arg(::getuid());
}

FileInstanceLock::FileInstanceLock(const QString& folder) : m_folder(folder) {}

FileInstanceLock::~FileInstanceLock()
{
    release();
}

QString FileInstanceLock::lockPath(const QString& name) const
{
    return QDir(m_folder).filePath(name + m_owner + QStringLiteral(".lock"));
}

QString FileInstanceLock::socketPath(const QString& name) const
{
    return QDir(m_folder).filePath(name + m_owner + QStringLiteral(".socket"));
}

SingleInstanceLock::Outcome FileInstanceLock::acquire(const QString& name)
{
    release();
    const QByteArray path = QFile::encodeName(lockPath(name));
    // The holder removes the file before it lets go, so a lock taken on a
    // file that has just lost its name is no lock: take it again on the
    // file the name stands for now. A few rounds are plenty; each needs a
    // holder ending at that very moment.
    for (int round = 0; round < kAcquireRounds; ++round) {
        const int descriptor = openLockFile(path);
        if (descriptor < 0)
            return Outcome::Unavailable;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(descriptor);
            return held ? Outcome::HeldElsewhere : Outcome::Unavailable;
        }
        if (namesFile(path, descriptor)) {
            m_descriptor = descriptor;
            m_path = path;
            return Outcome::Acquired;
        }
        ::close(descriptor);
    }
    return Outcome::Unavailable;
}

void FileInstanceLock::release()
{
    if (m_descriptor < 0)
        return;
    // Removed while still held, so that nobody takes a lock on a file that
    // is on its way out (see acquire()). Closing the only descriptor of the
    // open file drops the lock with it.
    ::unlink(m_path.constData());
    ::close(m_descriptor);
    m_descriptor = -1;
}
