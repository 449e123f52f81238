#include "engine/ring_around.h"

#include "engine/balance_state.h"
#include "engine/patch_lattice.h"

namespace {

// The six nearest patches of the centre in the lattice's numbering: one row
// up on either side (towards green and cyan), beside it (blue and yellow) and
// one row down (magenta and red).
constexpr std::array<int, RingAround::PatchCount> kLatticePatches = {46, 35, 36, 47, 57, 56, 45};

} // namespace

int RingAround::latticePatch(Direction direction)
{
    return kLatticePatches[std::size_t(direction)];
}

RingAround::Direction RingAround::opposite(Direction direction)
{
    if (direction == Direction::Centre)
        return direction;
    // Numbers 1..6 go round the ring, so the one across is three further on.
    return Direction((int(direction) - 1 + 3) % 6 + 1);
}

std::array<RingAround::Point, RingAround::PointCount> RingAround::make(const PaperRecord& paper,
                                                                       const Tables& finals)
{
    // The lattice lays the neighbours out exactly as a reference chart
    // would around the same centre: same step, same rounding and clamping.
    std::array<Point, PointCount> points{};
    for (int p = 0; p < PointCount; ++p) {
        const int k = BalanceState::MainPoints[std::size_t(p)];
        const GrayPointEntry entry = paper.entry(k - 1);
        const int level = std::clamp(entry.level(), 0, 255);
        PatchLattice lattice;
        lattice.SetCentre(k - 1, finals[0][std::size_t(level)], finals[1][std::size_t(level)],
                          finals[2][std::size_t(level)]);
        lattice.Generate(k - 1, level, entry.standardStep(), StepChoice::Standard);
        Point& point = points[std::size_t(p)];
        point.grayPoint = k;
        point.level = level;
        for (int n = 0; n < PatchCount; ++n) {
            const int patch = kLatticePatches[std::size_t(n)] - 1;
            point.patches[std::size_t(n)] = {lattice.PatchColour(k - 1, patch, 0),
                                             lattice.PatchColour(k - 1, patch, 1),
                                             lattice.PatchColour(k - 1, patch, 2)};
        }
    }
    return points;
}
