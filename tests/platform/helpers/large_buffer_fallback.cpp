// Run under an address-space limit (ulimit -v): uses up the limit until a
// few dozen megabytes are left, then asks for a block that fits only without
// the extra huge page the aligned mapping needs. The block must come from
// the heap instead, zeroed and writable.
// Exit codes: 0 fine, 1 no limit to work against, 2 refused, 3 mapped
// although it could not fit, 4 not zero.
#include "platform/large_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The number after `label` in a /proc/self file, or 0.
std::uint64_t procValue(const char* file, const std::string& label)
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(label, 0) == 0)
            return std::strtoull(line.c_str() + label.size(), nullptr, 10);
    }
    return 0;
}

std::uint64_t addressSpaceLeft(std::uint64_t limit)
{
    const std::uint64_t used = procValue("/proc/self/status", "VmSize:") * 1024;
    return limit > used ? limit - used : 0;
}

} // namespace

int main()
{
    constexpr std::uint64_t MB = 1 << 20;
    const std::uint64_t limit = procValue("/proc/self/limits", "Max address space");
    if (limit == 0 || addressSpaceLeft(limit) < 4 * MB)
        return 1;
    // Untouched blocks cost address space only.
    std::vector<std::unique_ptr<char[]>> filler;
    while (addressSpaceLeft(limit) > 96 * MB)
        filler.push_back(std::make_unique_for_overwrite<char[]>(64 * MB));

    // One megabyte to spare for the heap's own bookkeeping, two short of
    // what the aligned mapping needs.
    const std::size_t size = (addressSpaceLeft(limit) / MB - 1) * MB;
    LargeBuffer buffer;
    if (!buffer.allocate(size))
        return 2;
    if (buffer.isMapped())
        return 3;
    if (!std::all_of(buffer.data(), buffer.data() + size, [](std::uint8_t b) { return b == 0; }))
        return 4;
    buffer.data()[size - 1] = 1;
    return 0;
}
