#pragma once

// The process's peak resident memory, for the benchmarks that report what an
// operation costs in memory besides time. The peak can be started afresh
// before each measured operation where the system allows it.

namespace ProcessMemory {

// The highest resident set size of the process so far (since the last
// successful resetPeak), in bytes; 0 when the system does not tell.
long long peakResidentBytes();

// Starts the peak afresh from the current resident size; false when the
// system does not allow it (the peak then stays the process's whole peak).
bool resetPeak();

} // namespace ProcessMemory
