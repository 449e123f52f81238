#pragma once

// The running system as the start-up check sees it: the major version from
// the kernel's release text, and administrator rights for root or a member
// of the printer administrators' group "lpadmin", the group that may change
// the printer set-up. Only the process's own credentials count, so a user
// added to the group has the rights from the next login on.

#include "platform/system_info.h"

#include <vector>

class HostSystemInfo : public SystemInfo
{
public:
    std::optional<int> kernelMajorVersion() const override;
    bool isAdministrator() const override;

    // The number a kernel release text such as "6.1.0-18-amd64" starts with,
    // or nothing when it does not start with a number.
    static std::optional<int> majorVersionOf(const char* release);
    // True for the effective user 0, or when `adminGroup` is one of `groups`
    // (the effective group and the supplementary ones).
    static bool grantsAdministrator(unsigned effectiveUser, const std::vector<unsigned>& groups,
                                    std::optional<unsigned> adminGroup);
};
