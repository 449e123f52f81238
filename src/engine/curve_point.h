#pragma once

// One control point of a tone curve, and the fixed 22-slot set that every
// curve, scale and adjustment file exchanges. The same record carries file
// points (input, output, flag); what x and y mean depends on who holds it.

#include <array>
#include <cstdint>

struct CurvePoint
{
    // What the flag byte says. Files may bring any byte: every value but
    // kFreePoint marks a point the mouse may not move or delete, and the gray
    // balance pages mark their gray points with kGrayPoint.
    static constexpr uint8_t kFreePoint = 0;
    static constexpr uint8_t kGrayPoint = 1;

    int32_t x = 0;
    int32_t y = 0;
    uint8_t flag = kFreePoint;

    bool isFixed() const { return flag != kFreePoint; }

    friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

// Every point set has exactly this many slots; only the first `count` hold points.
inline constexpr int kCurveSlots = 22;

using CurvePoints = std::array<CurvePoint, kCurveSlots>;
