#include "platform/file_instance_lock.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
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

SingleInstanceLock::Outcome FileInstanceLock::acquire(const QString& name)
{
    release();
    const int descriptor = openLockFile(QFile::encodeName(lockPath(name)));
    if (descriptor < 0)
        return Outcome::Unavailable;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(descriptor);
        return held ? Outcome::HeldElsewhere : Outcome::Unavailable;
    }
    m_descriptor = descriptor;
    return Outcome::Acquired;
}

void FileInstanceLock::release()
{
    if (m_descriptor < 0)
        return;
    // Closing the only descriptor of the open file drops the lock with it.
    ::close(m_descriptor);
    m_descriptor = -1;
}
