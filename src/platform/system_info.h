#pragma once

// What the start-up check needs to know about the system: the version of the
// kernel and whether the user may administer printers. This is only the
// interface; HostSystemInfo asks the running system, and tests may put a
// double in its place. Which versions count as supported is left to the caller.

#include <optional>

class SystemInfo
{
public:
    virtual ~SystemInfo() = default;

    // The kernel's major version, or nothing when it cannot be found out.
    virtual std::optional<int> kernelMajorVersion() const = 0;
    // True when the user has the rights to administer the printers.
    virtual bool isAdministrator() const = 0;
};
