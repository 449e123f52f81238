#pragma once

// The shapes in which curves travel into and out of the adjustment files: a
// control point as stored (input level, output value, flag byte), the fixed
// 22 points of a channel, and the 256-entry tables of three channels. How a
// curve is made from them is left to the curve model and the pages.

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
using ChannelPoints = std::array<RecordPoints, kChannelCount>;

// A stored table: output byte per input level.
using ChannelTable = std::array<std::uint8_t, 256>;
using ChannelTables = std::array<ChannelTable, kChannelCount>;

// Tables as the curve model computes them, one 16-bit value per level; the
// files keep the low byte of each.
using CurveTable = std::array<std::int16_t, 256>;
using CurveTables = std::array<CurveTable, kChannelCount>;
