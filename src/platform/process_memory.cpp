#include "platform/process_memory.h"

#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>

namespace ProcessMemory {

long long peakResidentBytes()
{
    // The status file's high-water mark follows resetPeak; the resource usage
    // record only ever grows, so it is the fallback.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            std::istringstream fields(line.substr(6));
            long long kilobytes = 0;
            if (fields >> kilobytes)
                return kilobytes * 1024;
        }
    }
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}

bool resetPeak()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.flush();
    return static_cast<bool>(clearRefs);
}

} // namespace ProcessMemory
