/*
 * Draws and keeps the random choices of a check chart and maps its numbers back onto the first
 * lattices. Draw takes up to four selected gray points, records each one's centre, level and step
 * through base, then draws a symmetry and a shift. offsetOf, colourOf and compare apply turn and
 * then the shift, and checkPatchOf undoes both in reverse. matches recomputes base to tell whether
 * the state still holds the lattices the chart was drawn from.
 */
#include "engine/check_chart.h"

#include <algorithm>

namespace {

// The six orders of the channels; with a change of sign they make the twelve
// symmetries of the hexagon, which keep the lattice and its step lengths.
constexpr std::array<std::array<int, 3>, 6> kOrders = {{
    {0, 1, 2},
    {1, 2, 0},
    {2, 0, 1},
    {0, 2, 1},
    {2, 1, 0},
    {1, 0, 2},
}};

// A first pick has a check patch only when its offset minus the shift lies within this many steps
// of the centre.
constexpr int kLargestStep = 5;      // the border of a printed hexagon
// checkNumber(box, 0) is 100 x (7 - box): box 0 counts from 700, box 3 from 400.
constexpr int kFirstCheckSeries = 4; // chart position p numbers from 100 x (p + 4)

std::array<int, 3> channels(const LatticeOffset& offset)
{
    return {offset.red, offset.green, offset.blue};
}

} // namespace

CheckChart::CheckChart(std::vector<Point> points) : m_points(std::move(points)) {}

// Symmetry 7 takes order {1, 2, 0} with sign -1, so (r, g, b) becomes (-g, -b, -r).
LatticeOffset CheckChart::turn(int symmetry, const LatticeOffset& offset)
{
    const auto& order = kOrders[std::size_t(symmetry % 6)];
    const int sign = symmetry < 6 ? 1 : -1;
    const auto c = channels(offset);
    return {sign * c[order[0]], sign * c[order[1]], sign * c[order[2]]};
}

// The order's entries serve as destinations here rather than sources, so (-g, -b, -r) under
// symmetry 7 comes back to (r, g, b).
LatticeOffset CheckChart::turnBack(int symmetry, const LatticeOffset& offset)
{
    const auto& order = kOrders[std::size_t(symmetry % 6)];
    const int sign = symmetry < 6 ? 1 : -1;
    const auto c = channels(offset);
    std::array<int, 3> back{};
    for (int i = 0; i < 3; ++i)
        back[order[i]] = sign * c[i];
    return {back[0], back[1], back[2]};
}

const std::vector<LatticeOffset>& CheckChart::shifts()
{
    // Built once, on the first call, in patch-number order, so a seeded generator draws the same
    // shifts each time.
    static const std::vector<LatticeOffset> all = [] {
        std::vector<LatticeOffset> found;
        for (int p = 1; p <= 91; ++p) {
            const LatticeOffset offset = PatchLattice::OffsetOf(p);
            if (offset.steps() == 1 || offset.steps() == 2)
                found.push_back(offset);
        }
        return found;
    }();
    return all;
}

// The step is the paper's detail or standard step for entry k - 1, as the slot's step choice says.
CheckChart::Point CheckChart::base(const BalanceState& state, int k)
{
    const PatchLattice& lattice = state.lattice();
    Point point;
    point.grayPoint = k;
    for (int ch = 0; ch < 3; ++ch)
        point.centre[ch] = lattice.PatchColour(k - 1, LatticeSlot::CentreIndex, ch);
    point.level = state.GetPointLevels()[k];
    const GrayPointEntry entry = state.paper().entry(k - 1);
    point.step =
        lattice.SlotStepChoice(k) == StepChoice::Detail ? entry.detailStep() : entry.standardStep();
    return point;
}

CheckChart CheckChart::Draw(const BalanceState& state, PointFilter filter, std::mt19937& random)
{
    const BalanceState::Selections selections = state.selections(filter);
    std::vector<Point> points;
    // Walking down from index 19 gives box 0 the darkest selected point; indices 0 and 20 never
    // appear, and the walk stops at four points.
    for (int k = BalanceState::PointCount - 2; k >= 1 && points.size() < PositionCount; --k) {
        const int first = selections[k];
        // Unused points (0) and choices outside 1..91 are skipped.
        if (first < 1 || first > LatticeSlot::PatchCount)
            continue;
        Point point = base(state, k);
        point.firstPatch = first;
        point.symmetry = std::uniform_int_distribution<int>(0, SymmetryCount - 1)(random);
        // Every shift moves the old centre off the middle; those that would
        // push the first pick off the hexagon are left out, and there is
        // always one towards it that keeps it on.
        const LatticeOffset picked = PatchLattice::OffsetOf(first);
        std::vector<LatticeOffset> fitting;
        for (const LatticeOffset& shift : shifts()) {
            if ((picked - shift).steps() <= kLargestStep)
                fitting.push_back(shift);
        }
        point.shift =
            fitting[std::uniform_int_distribution<std::size_t>(0, fitting.size() - 1)(random)];
        points.push_back(point);
    }
    return CheckChart(std::move(points));
}

int CheckChart::checkNumber(int box, int checkPatch)
{
    return 100 * (kFirstCheckSeries + PositionCount - 1 - box) + checkPatch;
}

// Own series first, then the other boxes', then the reference range: in box 1, 646 is patch 46,
// 746 belongs to box 0 and 346 is a reference number.
CheckChart::NumberReading CheckChart::read(int box, int number) const
{
    const int boxes = int(m_points.size());
    if (box < 0 || box >= boxes)
        return {Reading::OutOfRange};
    const int patch = number - checkNumber(box, 0);
    if (patch >= 1 && patch <= LatticeSlot::PatchCount)
        return {Reading::Patch, patch};
    for (int other = 0; other < boxes; ++other) {
        const int otherPatch = number - checkNumber(other, 0);
        if (otherPatch >= 1 && otherPatch <= LatticeSlot::PatchCount)
            return {Reading::OtherPoint, 0, other};
    }
    // The reference charts number their patches 1..391.
    if (number >= 1 && number <= 100 * (PositionCount - 1) + LatticeSlot::PatchCount)
        return {Reading::ReferenceNumber};
    return {Reading::OutOfRange};
}

LatticeOffset CheckChart::offsetOf(int box, int checkPatch) const
{
    const Point& point = m_points.at(std::size_t(box));
    // The shift can carry the result past the first hexagon's border.
    return turn(point.symmetry, PatchLattice::OffsetOf(checkPatch)) + point.shift;
}

CheckChart::Colour CheckChart::colourOf(int box, int checkPatch) const
{
    const Point& point = m_points.at(std::size_t(box));
    return PatchLattice::ColourAt(point.centre, point.level, point.step, offsetOf(box, checkPatch));
}

int CheckChart::checkPatchOf(int box, const LatticeOffset& offset) const
{
    const Point& point = m_points.at(std::size_t(box));
    // Undoes offsetOf: the shift comes off first, then the turn.
    return PatchLattice::PatchAt(turnBack(point.symmetry, offset - point.shift));
}

CheckChart::Comparison CheckChart::compare(int box, int checkPatch) const
{
    const Point& point = m_points.at(std::size_t(box));
    Comparison c;
    c.grayPoint = point.grayPoint;
    c.level = point.level;
    c.firstPatch = point.firstPatch;
    c.first = PatchLattice::OffsetOf(point.firstPatch);
    c.second = offsetOf(box, checkPatch);
    c.firstColour = PatchLattice::ColourAt(point.centre, point.level, point.step, c.first);
    c.secondColour = colourOf(box, checkPatch);
    // Lattice steps between the two picks decide the verdict: 0 same, 1 neighbours, 2 or more
    // apart.
    c.steps = (c.second - c.first).steps();
    c.secondPatch = PatchLattice::PatchAt(c.second);
    c.verdict = c.steps == 0 ? Verdict::Same : c.steps == 1 ? Verdict::Neighbours : Verdict::Apart;
    return c;
}

bool CheckChart::matches(const BalanceState& state) const
{
    // An empty chart matches any state.
    return std::all_of(m_points.begin(), m_points.end(), [&](const Point& point) {
        const Point now = base(state, point.grayPoint);
        return now.centre == point.centre && now.level == point.level && now.step == point.step;
    });
}
