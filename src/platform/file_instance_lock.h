#pragma once

// The single-instance lock the program runs with: an exclusive advisory lock
// on a file in the user's runtime folder. The system drops the lock when the
// holding process ends, however it ends, so a crashed copy never keeps the
// next one from starting. The file itself is left in place; only the lock on
// it counts.

#include "platform/single_instance_lock.h"

class FileInstanceLock : public SingleInstanceLock
{
public:
    // $XDG_RUNTIME_DIR, or /tmp when it is not set.
    static QString runtimeFolder();

    explicit FileInstanceLock(const QString& folder = runtimeFolder());
    ~FileInstanceLock() override;
    FileInstanceLock(const FileInstanceLock&) = delete;
    FileInstanceLock& operator=(const FileInstanceLock&) = delete;

    // The lock file of `name`: "<name>.lock" in the folder.
    QString lockPath(const QString& name) const;

    Outcome acquire(const QString& name) override;

private:
    void release();

    QString m_folder;
    int m_descriptor = -1;
};
