#include "engine/patch_lattice.h"

#include "engine/rounding.h"

#include <algorithm>
#include <array>

namespace {

// Lattice coordinates of a patch: moving right along a row raises i and
// lowers o by one, moving down a row lowers i + o by three.
struct Coordinates
{
    int i;
    int o;
};

constexpr int RowCount = 11;

constexpr std::array<Coordinates, LatticeSlot::PatchCount> makeCoordinates()
{
    std::array<Coordinates, LatticeSlot::PatchCount> table{};
    int patch = 0;
    for (int row = 0; row < RowCount; ++row) {
        // The upper half widens from 6 to 11 patches, the lower half narrows again.
        const int length = row <= 5 ? 6 + row : 16 - row;
        const int firstI = row <= 5 ? 5 - 2 * row : -row;
        const int sum = 15 - 3 * row;
        for (int k = 0; k < length; ++k)
            table[patch++] = {firstI + k, sum - firstI - k};
    }
    return table;
}

constexpr std::array<Coordinates, LatticeSlot::PatchCount> kCoordinates = makeCoordinates();
static_assert(kCoordinates[LatticeSlot::CentreIndex].i == 0 &&
              kCoordinates[LatticeSlot::CentreIndex].o == 0);
static_assert(kCoordinates[90].i == -5 && kCoordinates[90].o == -10);

// The border of the hexagon, walked clockwise from patch 1.
constexpr std::array<int, 30> kOuterRing = {
    1,  2,  3,  4,  5,  6,  13, 21, 30, 40, 51, 61, 70, 78, 85,
    91, 90, 89, 88, 87, 86, 79, 71, 62, 52, 41, 31, 22, 14, 7,
};

// Clamping before rounding gives the same byte as rounding first, and keeps
// the conversion to int defined for any step and level a caller passes.
std::uint8_t channelValue(double v)
{
    return static_cast<std::uint8_t>(roundHalfAway(std::clamp(v, 0.0, 255.0)));
}

} // namespace

void PatchLattice::ClearSlot(int slot)
{
    if (isSlot(slot))
        m_slots[slot] = LatticeSlot{};
}

void PatchLattice::SetCentre(int slot, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    if (!isSlot(slot))
        return;
    m_slots[slot].valid = 1;
    m_slots[slot].patches[LatticeSlot::CentreIndex] = {red, green, blue, 0};
}

int PatchLattice::Generate(int slot, int level, std::int32_t step, StepChoice choice)
{
    if (!isSlot(slot) || m_slots[slot].valid != 1)
        return 0;
    const auto centre = m_slots[slot].patches[LatticeSlot::CentreIndex];

    LatticeSlot& s = m_slots[slot];
    s = LatticeSlot{};
    s.valid = 1;
    s.stepChoice = choice;
    for (int p = 0; p < LatticeSlot::PatchCount; ++p) {
        const auto colour =
            ColourAt({centre[0], centre[1], centre[2]}, level, step, OffsetOf(p + 1));
        s.patches[p] = {colour[0], colour[1], colour[2], 0};
    }
    return 1;
}

std::array<std::uint8_t, 3> PatchLattice::ColourAt(const std::array<std::uint8_t, 3>& centre,
                                                   int level, std::int32_t step,
                                                   const LatticeOffset& offset)
{
    // The step shrinks linearly towards white, so that at level 255 every
    // patch is the centre colour.
    const double f = step * 0.01 * (255.0 - level) * 0.00390625;
    return {channelValue(centre[0] + offset.red * f), channelValue(centre[1] + offset.green * f),
            channelValue(centre[2] + offset.blue * f)};
}

LatticeOffset PatchLattice::OffsetOf(int patchNumber)
{
    if (patchNumber < 1 || patchNumber > LatticeSlot::PatchCount)
        return {};
    const Coordinates c = kCoordinates[patchNumber - 1];
    return {-c.i, c.o, c.i - c.o};
}

int PatchLattice::PatchAt(const LatticeOffset& offset)
{
    for (int p = 0; p < LatticeSlot::PatchCount; ++p) {
        if (OffsetOf(p + 1) == offset)
            return p + 1;
    }
    return 0;
}

std::uint8_t PatchLattice::PatchColour(int slot, int patchIndex, int channel) const
{
    if (!isSlot(slot) || patchIndex < 0 || patchIndex >= LatticeSlot::PatchCount)
        return 0;
    const int byte = channel >= 0 && channel <= 2 ? channel : 3;
    return m_slots[slot].patches[patchIndex][byte];
}

StepChoice PatchLattice::SlotStepChoice(int grayPoint) const
{
    const int slot = grayPoint - 1;
    return isSlot(slot) ? m_slots[slot].stepChoice : StepChoice::Standard;
}

StepChoice PatchLattice::DefaultStepChoice(int patchNumber)
{
    const bool onBorder =
        std::find(kOuterRing.begin(), kOuterRing.end(), patchNumber) != kOuterRing.end();
    return onBorder ? StepChoice::Standard : StepChoice::Detail;
}
