#pragma once

// What a gray strip drawing is made from, as one of the GrayStripRenderer's
// fill operations leaves it: correction tables, control points, patch
// numbers and the levels of the 21 gray points. Plain data; filling it is
// the renderer's and drawing it StripPainter's.

#include "engine/curve_point.h"
#include "engine/curve_table.h"

#include <array>

struct GrayStripData
{
    static constexpr int PointCount = 21;     // gray point index k = 0..20
    static constexpr int PositionCount = 201; // half-percent positions n = 0..200

    // Red, green and blue output per input value 0..255.
    using TableSet = std::array<CurveTable, 3>;
    using PointLevels = std::array<int, PointCount>;
    using PatchNumbers = std::array<int, PointCount>;
    using LevelTable = std::array<int, PositionCount>;

    // Control points of the three channels that share their inputs; a
    // channel's y is its output at the point.
    struct PointSet
    {
        std::array<CurvePoints, 3> channels{};
        int count = 0;
    };

    PointSet fixedPoints;  // the gray points (point set 1)
    PointSet freePoints;   // the other points (point set 2)
    TableSet current{};    // the correction as it is now (table set 1)
    TableSet comparison{}; // the correction to compare with (table set 2)
    PatchNumbers mainPatches{};
    PatchNumbers extraPatches{};
    PointLevels levels{};    // input level of each gray point; 255 at k = 0
    LevelTable levelTable{}; // levels interpolated to every position

    // Fills levelTable from levels: ten steps between neighbouring points.
    void buildLevelTable();
};
