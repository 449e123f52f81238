#pragma once

// Keeps a second copy of the program from running at the same time: a lock
// named after the product that one process at a time can hold. This is only
// the interface; FileInstanceLock is the real one, and tests may put a double
// in its place. What the program does when the lock is taken is left to the
// caller.

#include <QString>

class SingleInstanceLock
{
public:
    enum class Outcome
    {
        Acquired,      // this process now holds the lock
        HeldElsewhere, // another process holds it: another copy is running
        Unavailable,   // the lock could not be checked at all
    };

    virtual ~SingleInstanceLock() = default;

    // Takes the lock called `name`; it is held until this object goes away.
    [[nodiscard]] virtual Outcome acquire(const QString& name) = 0;
};
