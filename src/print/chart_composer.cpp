#include "print/chart_composer.h"

#include "engine/patch_lattice.h"
#include "render/picture.h"

#include <algorithm>

namespace {

constexpr std::array<std::uint8_t, 3> White = {255, 255, 255};
constexpr std::array<std::uint8_t, 3> Black = {0, 0, 0};

// Hue markers 100..105 in blue, green, red order: green, cyan, yellow, blue,
// red, magenta.
constexpr std::array<std::array<std::uint8_t, 3>, 6> MarkerColours = {{
    {0, 255, 0},
    {255, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {0, 0, 255},
    {255, 0, 255},
}};

// The corner patch each hue marker stands beside, in marker order.
constexpr std::array<int, 6> MarkerCorners = {1, 6, 41, 51, 86, 91};

// Charts of this lattice slot or lighter (40 % gray) carry black numbers.
constexpr int LastLightSlot = 7;

} // namespace

ChartComposer::ChartComposer(const PatchLattice& lattice,
                             const BalanceState::Selections& selections)
{
    std::array<int, PositionCount> listed{};
    for (int k = 1; k <= BalanceState::PointCount - 2 && m_count < PositionCount; ++k) {
        if (selections[k] != 0)
            listed[m_count++] = k;
    }
    m_firstPosition = PositionCount - m_count;
    m_markers.fill(MarkerColours);
    for (int j = 0; j < m_count; ++j) {
        const int position = m_firstPosition + j;
        const int slot = listed[j] - 1;
        m_grayPoints[position] = listed[j];
        for (int n = 0; n < PatchCount; ++n) {
            m_patches[position][n] = {lattice.PatchColour(slot, n, 2),
                                      lattice.PatchColour(slot, n, 1),
                                      lattice.PatchColour(slot, n, 0)};
        }
    }
    setLabelRange();
}

ChartComposer::ChartComposer(const CheckChart& chart)
{
    const std::vector<CheckChart::Point>& points = chart.points();
    m_count = std::min<int>(int(points.size()), PositionCount);
    m_firstPosition = PositionCount - m_count;
    m_markers.fill(MarkerColours);
    // The points come darkest first, the darkest at position 3.
    for (int box = 0; box < m_count; ++box) {
        const int position = PositionCount - 1 - box;
        m_grayPoints[position] = points[box].grayPoint;
        for (int n = 0; n < PatchCount; ++n) {
            const CheckChart::Colour rgb = chart.colourOf(box, n + 1);
            m_patches[position][n] = {rgb[2], rgb[1], rgb[0]};
        }
        turnMarkers(position, points[box].symmetry);
    }
    setLabelRange();
}

// Each marker names the hue its corner leans to; a turned lattice leans its
// corners to other hues, and the markers say so rather than mislead.
void ChartComposer::turnMarkers(int position, int symmetry)
{
    for (std::size_t m = 0; m < MarkerCorners.size(); ++m) {
        const LatticeOffset leaning =
            CheckChart::turn(symmetry, PatchLattice::OffsetOf(MarkerCorners[m]));
        const auto corner =
            std::find(MarkerCorners.begin(), MarkerCorners.end(), PatchLattice::PatchAt(leaning));
        m_markers[position][m] = MarkerColours[std::size_t(corner - MarkerCorners.begin())];
    }
}

// Label pixels of position p carry code 200 + 10 p. The numbers are black on
// the light charts, which come first in the list and so take the lowest
// positions in use: codes from that of the first position in use up to that
// of the last light chart. Without light charts the range is empty.
void ChartComposer::setLabelRange()
{
    int lastLight = -1;
    for (int j = 0; j < m_count; ++j) {
        if (m_grayPoints[m_firstPosition + j] - 1 <= LastLightSlot)
            lastLight = j;
    }
    if (lastLight < 0)
        return;
    m_blackFrom = FirstLabel + 10 * m_firstPosition;
    m_blackTo = FirstLabel + 10 * (m_firstPosition + lastLight);
}

int ChartComposer::grayPointAt(int position) const
{
    return position >= 0 && position < PositionCount ? m_grayPoints[position] : 0;
}

void ChartComposer::store(std::uint8_t* pixel, const Colour& colour)
{
    pixel[0] = colour[0];
    pixel[1] = colour[1];
    pixel[2] = colour[2];
}

void ChartComposer::composePixel(std::uint8_t* pixel) const
{
    const int position = pixel[1];
    const int code = pixel[2];
    if (code >= FirstLabel && code <= LastLabel) {
        store(pixel, code >= m_blackFrom && code <= m_blackTo ? Black : White);
    } else if (position < m_firstPosition || position >= PositionCount) {
        store(pixel, White);
    } else if (code >= 1 && code <= PatchCount) {
        store(pixel, m_patches[position][code - 1]);
    } else if (code >= FirstMarker && code <= LastMarker) {
        store(pixel, m_markers[position][code - FirstMarker]);
    }
    // Any other code (frames) is printed as the template has it.
}

void ChartComposer::compose(Picture& picture) const
{
    std::uint8_t* row = picture.pixels();
    for (int y = 0; y < picture.height(); ++y, row += picture.stride()) {
        for (int x = 0; x < picture.width(); ++x)
            composePixel(row + 3 * x);
    }
}
