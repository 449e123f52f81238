#pragma once

// One control point of a tone curve, and the fixed 22-slot set that every
// curve, scale and adjustment file exchanges. The same record carries file
// points (input, output, flag); what x and y mean depends on who holds it.

#include <array>
#include <cstdint>

struct CurvePoint
{
    int32_t x = 0;
    int32_t y = 0;
    uint8_t flag = 0; // 0: free point; anything else: fixed point (a gray point)

    friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

// Every point set has exactly this many slots; only the first `count` hold points.
inline constexpr int kCurveSlots = 22;

using CurvePoints = std::array<CurvePoint, kCurveSlots>;
