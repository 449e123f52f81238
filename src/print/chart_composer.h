#pragma once

// Turns the coded pixels of the chart template into the printed patch charts
// of one sheet: up to four gray points in use, each given a template
// position (the darkest at position 3), their lattice colours on the patches,
// the hue markers at the hexagon corners, and the chart numbers in black on
// light charts and in white on dark ones. Loading the template and drawing
// the result are left to ReferenceChart and the chart layouts.

#include "engine/balance_state.h"
#include "engine/check_chart.h"

#include <array>
#include <cstdint>

class PatchLattice;
class Picture;

class ChartComposer
{
public:
    static constexpr int PositionCount = 4;

    // The charts are the first four gray points 1..19 with a selection,
    // lightest first; the lattice is read now, not later.
    ChartComposer(const PatchLattice& lattice, const BalanceState::Selections& selections);
    // The charts of a check chart: each point's turned and shifted lattice
    // at its place, the hue markers turned with it.
    explicit ChartComposer(const CheckChart& chart);

    int count() const { return m_count; }
    // The gray point index shown at template position 0..3, or 0 for a
    // position not in use.
    int grayPointAt(int position) const;

    // Replaces one template pixel, three bytes in file order (unused,
    // position, code), by its printed colour in blue, green, red order.
    void composePixel(std::uint8_t* pixel) const;
    // Composes every pixel of the picture in place.
    void compose(Picture& picture) const;

private:
    using Colour = std::array<std::uint8_t, 3>; // blue, green, red

    static constexpr int PatchCount = 91;
    static constexpr int FirstMarker = 100;
    static constexpr int LastMarker = 105;
    static constexpr int FirstLabel = 200;
    static constexpr int LastLabel = 230;

    void setLabelRange();
    void turnMarkers(int position, int symmetry);
    static void store(std::uint8_t* pixel, const Colour& colour);

    int m_count = 0;
    int m_firstPosition = PositionCount; // 4 - count
    std::array<int, PositionCount> m_grayPoints{};
    // Patch colours by position and patch number - 1.
    std::array<std::array<Colour, PatchCount>, PositionCount> m_patches{};
    // Hue marker colours by position and marker code - 100.
    std::array<std::array<Colour, 6>, PositionCount> m_markers{};
    // Label pixels with a code in this range print black, the others white.
    int m_blackFrom = 1;
    int m_blackTo = 0;
};
