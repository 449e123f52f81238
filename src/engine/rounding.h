#pragma once

// The two rounding rules that every conversion in the program uses: between
// pixels, levels, amounts, positions and patch colours. Computed in double
// precision so that every machine lands on the same integer.

#include <cmath>

// Nearest integer, halves away from zero: 2.5 -> 3, -2.5 -> -3.
inline int roundHalfAway(double v)
{
    const double t = std::trunc(v);
    if (v >= 0)
        return static_cast<int>(v >= t + 0.5 ? t + 1 : t);
    return static_cast<int>(v <= t - 0.5 ? t - 1 : t);
}

// Truncation toward zero, as piecewise-linear tables use after adding 0.5.
inline int truncTowardZero(double v)
{
    return static_cast<int>(std::trunc(v));
}
