#pragma once

// The shapes in which curves travel into and out of the adjustment files: a
// control point as stored (input level, output value, flag byte), the fixed
// 22 points of a channel, and the 256-entry tables of three channels. How a
// curve is made from them is left to the curve model and the pages.

#include "engine/curve_point.h"
#include "engine/curve_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

struct RecordPoint
{
    std::uint8_t input = 0;  // input level 0..255
    std::uint8_t output = 0; // output value 0..255
    std::uint8_t flag = 0;   // 0 free point, non-zero fixed point

    friend bool operator==(const RecordPoint&, const RecordPoint&) = default;
};

constexpr std::size_t kRecordPointCount = 22;
constexpr int kChannelCount = 3;

// The point slots of one channel; only the first `count` of them are points.
using RecordPoints = std::array<RecordPoint, kRecordPointCount>;
static_assert(kRecordPointCount == std::size_t(kCurveSlots));
using ChannelPoints = std::array<RecordPoints, kChannelCount>;

// A stored table: output byte per input level.
using ChannelTable = std::array<std::uint8_t, 256>;
using ChannelTables = std::array<ChannelTable, kChannelCount>;

// Tables as the curve model computes them, one 16-bit value per level; the
// files keep the low byte of each.
using CurveTables = std::array<CurveTable, kChannelCount>;

// A curve's points as a file stores them. Levels and outputs are bytes there;
// a value outside 0..255 is held at the nearer end rather than wrapped.
inline RecordPoints recordPointsOf(const CurvePoints& points)
{
    RecordPoints stored{};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        stored[i] = RecordPoint{std::uint8_t(std::clamp(points[i].x, 0, 255)),
                                std::uint8_t(std::clamp(points[i].y, 0, 255)), points[i].flag};
    }
    return stored;
}

// A channel's stored points as the curve model takes them, flags included.
inline CurvePoints curvePointsOf(const RecordPoints& stored)
{
    CurvePoints points{};
    for (std::size_t i = 0; i < stored.size(); ++i)
        points[i] = {stored[i].input, stored[i].output, stored[i].flag};
    return points;
}
