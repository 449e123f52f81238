/*
 * Checks three things in HostSystemInfo: turning a kernel release string into its major version,
 * deciding who counts as administrator, and reading the running kernel. The first two run fixed
 * tables through static functions, each row under a trace so that a failure names its case; the
 * last asks the live system.
 */
#include "platform/host_system_info.h"

#include <gtest/gtest.h>

TEST(HostSystemInfo, MajorVersionIsTheLeadingNumberOfTheRelease)
{
    const struct
    {
        const char* release;
        // Empty means no version: the rows expect none for a release that does not begin with a
        // digit, for an empty or null one, and for a leading number too large to hold.
        std::optional<int> major;
    } cases[] = {
        {"6.1.0-18-amd64", 6},
        {"3.10.0-1160.el7.x86_64", 3},
        {"10.2", 10},
        {"4", 4},
        {"", std::nullopt},
        {"-5.1", std::nullopt},
        {"linux-6.1", std::nullopt},
        {" 6.1", std::nullopt},
        {"99999999999999999999.1", std::nullopt}, // does not fit: not a version
        {nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.release ? c.release : "(null)");
        EXPECT_EQ(HostSystemInfo::majorVersionOf(c.release), c.major);
    }
}

TEST(HostSystemInfo, AdministratorIsRootOrAMemberOfThePrinterAdminGroup)
{
    constexpr unsigned kLpadmin = 109;
    const struct
    {
        const char* name;
        unsigned user;
        std::vector<unsigned> groups;
        // Empty stands for a system without the admin group; the rows then expect only user 0 to
        // qualify.
        std::optional<unsigned> adminGroup;
        bool administrator;
    } cases[] = {
        {"root", 0, {0}, kLpadmin, true},
        {"root on a system without the group", 0, {0}, std::nullopt, true},
        {"member", 1000, {1000, 24, kLpadmin}, kLpadmin, true},
        {"admin group as the effective group", 1000, {kLpadmin}, kLpadmin, true},
        {"not a member", 1000, {1000, 24, 27}, kLpadmin, false},
        {"no such group", 1000, {1000, kLpadmin}, std::nullopt, false},
        {"no groups", 1000, {}, kLpadmin, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HostSystemInfo::grantsAdministrator(c.user, c.groups, c.adminGroup),
                  c.administrator);
    }
}

TEST(HostSystemInfo, ReadsTheRunningKernel)
{
    // Any machine that builds this program runs a kernel newer than 3.
    const std::optional<int> major = HostSystemInfo().kernelMajorVersion();
    ASSERT_TRUE(major.has_value());
    EXPECT_GE(*major, 4);
}
