/*
 * Gathers the process's own credentials and kernel release, and leaves the decisions to the static
 * helpers, which take plain values. The kernel's major version is the number at the start of
 * uname's release text. Administrator rights go to effective user 0, or to a process whose
 * effective or supplementary groups include "lpadmin"'s id.
 */
#include "platform/host_system_info.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <grp.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

constexpr const char* kAdminGroup = "lpadmin";

std::vector<unsigned> processGroups()
{
    // The effective group goes in first, because getgroups need not report it.
    std::vector<unsigned> groups{unsigned(::getegid())};
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return groups;
    std::vector<gid_t> supplementary(static_cast<size_t>(count));
    // If this call fails it returns -1, the loop adds nothing, and only the effective group is
    // checked.
    const int read = ::getgroups(count, supplementary.data());
    for (int i = 0; i < read; ++i)
        groups.push_back(unsigned(supplementary[size_t(i)]));
    return groups;
}

std::optional<unsigned> adminGroupId()
{
    const group* entry = ::getgrnam(kAdminGroup);
    // Without an "lpadmin" group on the system, only root counts as administrator.
    if (!entry)
        return std::nullopt;
    return unsigned(entry->gr_gid);
}

} // namespace

std::optional<int> HostSystemInfo::kernelMajorVersion() const
{
    utsname names{};
    if (::uname(&names) != 0)
        return std::nullopt;
    return majorVersionOf(names.release);
}

bool HostSystemInfo::isAdministrator() const
{
    return grantsAdministrator(unsigned(::geteuid()), processGroups(), adminGroupId());
}

std::optional<int> HostSystemInfo::majorVersionOf(const char* release)
{
    if (!release)
        return std::nullopt;
    const char* end = release + std::strlen(release);
    int major = 0;
    // from_chars stops at the first non-digit: "6.1.0-18-amd64" gives 6. A leading minus or an
    // out-of-range number is refused.
    const auto [stop, error] = std::from_chars(release, end, major);
    if (error != std::errc() || stop == release || major < 0)
        return std::nullopt;
    return major;
}

bool HostSystemInfo::grantsAdministrator(unsigned effectiveUser,
                                         const std::vector<unsigned>& groups,
                                         std::optional<unsigned> adminGroup)
{
    if (effectiveUser == 0)
        return true;
    return adminGroup && std::find(groups.begin(), groups.end(), *adminGroup) != groups.end();
}
