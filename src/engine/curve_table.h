#pragma once

// The 256-entry output table of a channel: for every input level 0..255 the
// output the curve gives it. Curves rebuild into any span of 16-bit values;
// this is the size the printer driver and the gray balance files work with.

#include <array>
#include <cstdint>

inline constexpr int kCurveTableSize = 256;

using CurveTable = std::array<int16_t, kCurveTableSize>;
