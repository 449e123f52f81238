#pragma once

// The single-instance lock the program runs with: an exclusive advisory lock
// on a file in the user's runtime folder. The system drops the lock when the
// holding process ends, however it ends, so a crashed copy never keeps the
// next one from starting. The holder removes the file when it lets go; a
// file left by a copy that died holds no lock and is simply taken over.

#include "platform/single_instance_lock.h"

class FileInstanceLock : public SingleInstanceLock
{
public:
    // $XDG_RUNTIME_DIR, or /tmp when it is not set.
    static QString runtimeFolder();

    // The lock of the user's session: in $XDG_RUNTIME_DIR, which is the
    // user's own. Without it the lock lies in /tmp, which every user shares,
    // so its name carries the user's id: one user's copy must not keep
    // another user from starting theirs.
    FileInstanceLock();
    // The lock in `folder`, named after the lock alone.
    explicit FileInstanceLock(const QString& folder);
    ~FileInstanceLock() override;
    FileInstanceLock(const FileInstanceLock&) = delete;
    FileInstanceLock& operator=(const FileInstanceLock&) = delete;

    // The lock file of `name`: "<name>.lock" in the folder, or
    // "<name>-<uid>.lock" for the per-user lock in /tmp.
    QString lockPath(const QString& name) const;
    // Where the holder of the lock `name` can be reached: the lock's path
    // with ".socket" in place of ".lock" (see RunningCopy).
    QString socketPath(const QString& name) const;

    [[nodiscard]] Outcome acquire(const QString& name) override;

private:
    void release();

    QString m_folder;
    QByteArray m_path; // the file this object holds the lock of
    QString m_owner;   // appended to the lock's name: "-<uid>" in a shared folder
    int m_descriptor = -1;
};
