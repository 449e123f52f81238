#include "engine/balance_state.h"

#include <algorithm>

namespace {

constexpr int kFirstPatch = 1;
constexpr int kLastPatch = LatticeSlot::PatchCount;
constexpr int kTableLast = kCurveTableSize - 1;

// Curve outputs and table values become colour bytes; anything a file brings
// outside 0..255 is held at the nearer end rather than wrapped.
int toByteRange(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, 255));
}

BalanceState::ChannelTables clampedTables(BalanceState::ChannelTables tables)
{
    for (CurveTable& table : tables) {
        for (std::int16_t& v : table)
            v = static_cast<std::int16_t>(toByteRange(v));
    }
    return tables;
}

} // namespace

BalanceState::BalanceState(const PaperRecord& paper) : m_paper(paper)
{
    // Only the main points' levels are remembered: they pick the skeleton of
    // the curves out of all their points (GetControlPoints filters).
    m_baseLevels = {0,
                    static_cast<std::uint8_t>(level(18)),
                    static_cast<std::uint8_t>(level(14)),
                    static_cast<std::uint8_t>(level(9)),
                    static_cast<std::uint8_t>(level(4)),
                    255};
}

bool BalanceState::isMainPoint(int k)
{
    return std::find(MainPoints.begin(), MainPoints.end(), k) != MainPoints.end();
}

int BalanceState::level(int k) const
{
    return k == 0 ? 255 : m_paper.entry(k - 1).level();
}

void BalanceState::Load(const Selections* selection, const ChannelPoints* points, BalanceMode mode)
{
    m_mode = mode;
    if (selection) {
        m_current = *selection;
    } else {
        for (int k : MainPoints)
            m_current[k] = CentrePatch;
    }
    const ChannelPoints loaded = points ? *points : defaultPoints();
    for (int ch = 0; ch < ChannelCount; ++ch)
        m_curves[ch].SetPoints(&loaded[ch], m_currentTables[ch], 1);
    Commit();
    RefreshCentres();
}

BalanceState::ChannelPoints BalanceState::defaultPoints() const
{
    // From the darkest point in use to the lightest; the paper's levels fall
    // as the index rises, so the points come out in ascending x. Twenty gray
    // points and the two end points fill the 22 slots exactly.
    ChannelPoints points{};
    for (int ch = 0; ch < ChannelCount; ++ch) {
        CurvePoints& p = points[ch];
        int n = 0;
        p[n++] = {0, 0, CurvePoint::kFreePoint};
        for (int k = PointCount - 1; k >= 1; --k) {
            if (m_current[k] != 0)
                p[n++] = {level(k), m_paper.entry(k - 1).defaultColour(ch), CurvePoint::kGrayPoint};
        }
        p[n] = {255, 255, CurvePoint::kFreePoint};
    }
    return points;
}

int BalanceState::GetSelections(Selections& selection, PointFilter filter) const
{
    for (int k = 0; k < PointCount; ++k) {
        const bool wanted = filter == PointFilter::MainOnly    ? isMainPoint(k)
                            : filter == PointFilter::ExtraOnly ? !isMainPoint(k)
                                                        : true;
        if (wanted)
            selection[k] = m_current[k];
    }
    return static_cast<int>(
        std::count_if(selection.begin(), selection.end(), [](std::uint16_t n) { return n != 0; }));
}

BalanceState::Selections BalanceState::selections(PointFilter filter) const
{
    Selections chosen{};
    GetSelections(chosen, filter);
    return chosen;
}

bool BalanceState::HasExtraPoints() const
{
    for (int k = 0; k < PointCount; ++k) {
        if (!isMainPoint(k) && m_current[k] != 0)
            return true;
    }
    return false;
}

int BalanceState::tableValueAt(int channel, int x) const
{
    return m_currentTables[channel][std::clamp(x, 0, kTableLast)];
}

void BalanceState::AddExtraPoint(int k)
{
    if (!isPoint(k))
        return;
    m_current[k] = CentrePatch;
    if (!touchesCurves(k))
        return;
    // The new point lies on the curve as it is, so the curve keeps its shape;
    // only the re-rounding of the interpolation can move a value by one.
    const int x = level(k);
    for (int ch = 0; ch < ChannelCount; ++ch)
        m_curves[ch].AppendPoint({x, tableValueAt(ch, x), CurvePoint::kGrayPoint},
                                 m_currentTables[ch]);
    const GrayPointEntry entry = m_paper.entry(k - 1);
    m_lattice.SetCentre(k - 1, entry.defaultColour(0), entry.defaultColour(1),
                        entry.defaultColour(2));
}

void BalanceState::RemoveExtraPoint(int k)
{
    if (!isPoint(k))
        return;
    m_current[k] = 0;
    if (!touchesCurves(k))
        return;
    for (int ch = 0; ch < ChannelCount; ++ch)
        m_curves[ch].RemovePointAt(level(k), m_currentTables[ch]);
    m_lattice.ClearSlot(k - 1);
}

bool BalanceState::SelectPatch(int k, int n)
{
    if (!isPoint(k) || n < kFirstPatch || n > kLastPatch)
        return false;
    m_current[k] = static_cast<std::uint16_t>(n);
    if (!touchesCurves(k))
        return true;
    const int x = level(k);
    for (int ch = 0; ch < ChannelCount; ++ch)
        m_curves[ch].SetPointY(x, m_lattice.PatchColour(k - 1, n - 1, ch), m_currentTables[ch]);
    return true;
}

void BalanceState::RegenerateLattice(int k, StepChoice stepChoice)
{
    if (!isPoint(k))
        return;
    if (touchesCurves(k)) {
        // The slot remembers its choice for the chart label and the
        // realignment page's step list.
        const GrayPointEntry entry = m_paper.entry(k - 1);
        const std::int32_t step =
            stepChoice == StepChoice::Detail ? entry.detailStep() : entry.standardStep();
        m_lattice.Generate(k - 1, level(k), step, stepChoice);
    }
    if (m_mode == BalanceMode::Realign) {
        m_previous[k] = m_current[k];
        // A point index checked above and the centre patch: always taken.
        static_cast<void>(SelectPatch(k, CentrePatch));
    }
}

void BalanceState::RecentreOnSelection(PointFilter filter)
{
    Selections selection{};
    GetSelections(selection, filter);
    for (int k = 1; k <= PointCount - 2; ++k) {
        const int n = selection[k];
        // A number no lattice has (only a damaged file holds one) keeps the slot as it is.
        if (n < kFirstPatch || n > kLastPatch)
            continue;
        const std::uint8_t red = m_lattice.PatchColour(k - 1, n - 1, 0);
        const std::uint8_t green = m_lattice.PatchColour(k - 1, n - 1, 1);
        const std::uint8_t blue = m_lattice.PatchColour(k - 1, n - 1, 2);
        m_lattice.ClearSlot(k - 1);
        m_lattice.SetCentre(k - 1, red, green, blue);
    }
}

void BalanceState::UndoRealignSelection(int k)
{
    if (isPoint(k))
        m_current[k] = m_previous[k];
}

int BalanceState::centreComponent(int k, int channel) const
{
    if (m_mode != BalanceMode::Realign)
        return m_paper.entry(k - 1).defaultColour(channel);
    // The colour chosen last time is the curve's point at this level. A curve
    // read from a file may lack it (or hold points at levels no point is in
    // use for), so the point is found by its level, not by counting, and a
    // missing one gives way to the curve's value there.
    const CurvePoints points = m_curves[channel].CopyPoints();
    const int x = level(k);
    const int count = std::clamp<int>(m_curves[channel].Count(), 0, kCurveSlots);
    for (int i = 1; i < count - 1; ++i) {
        if (points[i].x == x)
            return toByteRange(points[i].y);
    }
    return toByteRange(tableValueAt(channel, x));
}

void BalanceState::setCentre(int k)
{
    const auto red = static_cast<std::uint8_t>(centreComponent(k, 0));
    const auto green = static_cast<std::uint8_t>(centreComponent(k, 1));
    const auto blue = static_cast<std::uint8_t>(centreComponent(k, 2));
    m_lattice.ClearSlot(k - 1);
    m_lattice.SetCentre(k - 1, red, green, blue);
}

void BalanceState::RefreshCentres()
{
    for (int k = PointCount - 2; k >= 1; --k) {
        if (m_current[k] != 0)
            setCentre(k);
    }
}

void BalanceState::Commit()
{
    m_initial = m_current;
    m_checkpoint = m_current;
    for (ChannelCurve& curve : m_curves)
        curve.Commit();
    m_committedTables = m_currentTables;
}

void BalanceState::Checkpoint()
{
    m_checkpoint = m_current;
    for (ChannelCurve& curve : m_curves)
        curve.Checkpoint();
}

void BalanceState::Revert(RevertTo to)
{
    if (to == RevertTo::Checkpoint) {
        m_current = m_checkpoint;
        for (int ch = 0; ch < ChannelCount; ++ch)
            m_curves[ch].RevertToBackup(m_currentTables[ch]);
        return;
    }
    m_current = m_initial;
    m_checkpoint = m_initial;
    for (int ch = 0; ch < ChannelCount; ++ch)
        m_curves[ch].RevertToSaved(m_currentTables[ch]);
}

bool BalanceState::isMainLevel(int x) const
{
    return std::find(m_baseLevels.begin() + 1, m_baseLevels.end() - 1, x) != m_baseLevels.end() - 1;
}

int BalanceState::GetControlPoints(ChannelPoints& points, PointFilter filter) const
{
    if (filter != PointFilter::MainOnly && filter != PointFilter::ExtraOnly) {
        for (int ch = 0; ch < ChannelCount; ++ch)
            points[ch] = m_curves[ch].CopyPoints();
        return m_curves[0].Count();
    }
    int written = 0;
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const CurvePoints current = m_curves[ch].CopyPoints();
        const int count = std::clamp<int>(m_curves[ch].Count(), 0, kCurveSlots);
        written = 0;
        for (int i = 0; i < count; ++i) {
            const int x = current[i].x;
            if (filter == PointFilter::ExtraOnly) {
                if (!isMainLevel(x))
                    points[ch][written++] = current[i];
                continue;
            }
            const auto base = std::find(m_baseLevels.begin(), m_baseLevels.end(), x);
            if (base != m_baseLevels.end()) {
                points[ch][base - m_baseLevels.begin()] = current[i];
                ++written;
            }
        }
    }
    return written;
}

BalanceState::ChannelTables BalanceState::GetCurrentTables() const
{
    return clampedTables(m_currentTables);
}

BalanceState::ChannelTables BalanceState::GetCommittedTables() const
{
    return clampedTables(m_committedTables);
}

BalanceState::PointLevels BalanceState::GetPointLevels() const
{
    PointLevels levels{};
    for (int k = 0; k < PointCount; ++k)
        levels[k] = static_cast<std::int16_t>(level(k));
    return levels;
}

BalanceState::ChannelTables BalanceState::GetD65Tables() const
{
    ChannelTables tables{};
    for (int ch = 0; ch < ChannelCount; ++ch) {
        CurvePoints points = m_curves[ch].CopyPoints();
        const int count = std::clamp<int>(m_curves[ch].Count(), 0, kCurveSlots);
        for (int i = 0; i < count; ++i) {
            CurvePoint& p = points[i];
            // The sum is taken in full width: a point far out of range in a
            // damaged file must clamp, not wrap round to the other end.
            const std::int64_t shifted =
                p.x == 0 ? 0 : std::int64_t{p.y} + m_paper.d65Offset(p.x, ch);
            p.y = p.x == 255 ? 255 : toByteRange(shifted);
        }
        ChannelCurve::Interpolate(points, count, tables[ch]);
    }
    return tables;
}
