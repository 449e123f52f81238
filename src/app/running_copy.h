#pragma once

// The word between the copy of the program that runs and a second start of
// it, over a local socket beside the single-instance lock: the running copy
// listens, and a second start knocks, which makes the running copy raise
// and activate its window before the second one ends. What "raise" means is
// left to whoever listens; who may listen is decided by the lock.

#include "platform/local_listener.h"

#include <QString>
#include <functional>

class RunningCopy
{
public:
    // `address`: the socket's path, one per user (see FileInstanceLock).
    explicit RunningCopy(QString address);

    // For the copy that holds the lock: answers every knock by calling
    // `raise`. A socket left by a copy that died is replaced, as only the
    // lock's holder listens. False when the socket cannot be made.
    bool listen(std::function<void()> raise);

    // For a second start: asks the running copy to raise its window; true
    // once it said it did, false when nobody answered in `timeoutMs`.
    bool knock(int timeoutMs = 5000) const;

private:
    QString m_address;
    LocalListener m_listener;
};
