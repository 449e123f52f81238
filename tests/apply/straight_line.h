#pragma once

// What a table must make of a 16-bit sample, worked out here from the table
// alone rather than by the code under test: the sample lies at level / 257
// on the 8-bit scale (65535 = 255 * 257), on the straight line between the
// two entries around it, and the result is widened back by 257.

#include "files/record_point.h"

#include <algorithm>
#include <cmath>

// The exact value, in floating point.
inline double wideOnTheLine(const ChannelTable& table, int level)
{
    const double position = level / 257.0;
    const int low = std::min(int(position), 255);
    const double high = low < 255 ? table[std::size_t(low) + 1] : table[255];
    return (table[std::size_t(low)] + (high - table[std::size_t(low)]) * (position - low)) * 257.0;
}

// The 16-bit sample nearest to it. No level falls half-way between two
// samples (the exact value is a whole number of 65535ths), so rounding the
// floating-point value gives the one right answer.
inline int roundedWideOnTheLine(const ChannelTable& table, int level)
{
    return int(std::lround(wideOnTheLine(table, level)));
}
