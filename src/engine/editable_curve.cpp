/*
 * Edits one channel curve in graph pixels. Graph points from the mouse are shifted into local
 * coordinates, snapped to whole input and output steps, and checked against the scale before a
 * point is added, moved or removed. Load fills every slot from the scale's pixel points, then
 * builds the pixel table and takes it as the saved one; Save and Reset keep that saved copy in
 * step with the committed points. Tables and file points come from handing the current points to
 * the scale, and MirrorEdit replays a sibling channel's edit at the same index or input.
 */
#include "engine/editable_curve.h"

#include "engine/rounding.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Where the graph sits in its control: two pixels in, one pixel down.
constexpr int kGraphLeft = 2;
constexpr int kGraphTop = 1;

// Points closer than this many input steps would be too close to grab apart.
constexpr int kMinInputGap = 5;

// How near the mouse must come to a point to grab it.
constexpr int kHitRadiusX = 2;
constexpr int kHitRadiusY = 5;

} // namespace

// The rectangle is exactly the scale's width by height, offset by the graph's corner; ToLocal and
// ToGraph subtract and add that corner.
EditableCurve::EditableCurve(const CurveScale& scale)
    : m_scale(&scale), m_rect{kGraphLeft, kGraphTop, kGraphLeft + scale.width(),
                              kGraphTop + scale.height()}
{
}

void EditableCurve::Load(const CurvePoints* filePoints, uint8_t gain)
{
    setGain(gain);
    const CurvePoints pixels = m_scale->FromFilePoints(filePoints, gain);
    CurvePoints& current = currentPoints();
    // Every slot is converted, not just the points in use. Each point goes through ToGraph and
    // back through Snap so it lands on a whole input and output step, and ConstrainY then pulls
    // its height into the band.
    for (int i = 0; i < kCurveSlots; ++i) {
        const GraphPoint s = Snap(ToGraph({pixels[i].x, pixels[i].y}));
        current[i] = {s.x, m_scale->ConstrainY(s.x, s.y, gain), pixels[i].flag};
    }
    // The pixel table needs one entry per graph column before Rebuild fills it, and the saved copy
    // is taken only after the rebuild so both start equal.
    m_pixelTable.assign(static_cast<size_t>(m_scale->width()), 0);
    Rebuild(m_pixelTable);
    m_savedPixelTable = m_pixelTable;
    Commit();
}

GraphPoint EditableCurve::Snap(GraphPoint graphPoint) const
{
    const GraphPoint local = ToLocal(graphPoint);
    const int xStep = m_scale->xStep();
    const int yStep = m_scale->yStep();
    const int zeroLine = m_scale->zeroLine();
    // Input v > 0 sits at the last pixel of its step, so that the largest
    // input lands on the graph's last column.
    const int input = roundHalfAway(static_cast<double>(local.x) / xStep);
    // With xStep 2, a local x of 7 gives 3.5, which rounds to input 4 and pixel 7; a local x of 0
    // stays 0.
    const int x = input > 0 ? input * xStep - 1 : input;
    const int steps = roundHalfAway(static_cast<double>(local.y - zeroLine) / yStep);
    // With zeroLine 100 and yStep 4, a local y of 107 is 1.75 steps, which rounds to 2 and is
    // placed at 108; y is kept within 0..height, while x is not clamped.
    const int y = std::clamp(steps * yStep + zeroLine, 0, m_scale->height());
    return {x, y};
}

GraphPoint EditableCurve::ToLocal(GraphPoint graphPoint) const
{
    return {graphPoint.x - m_rect.left, graphPoint.y - m_rect.top};
}

GraphPoint EditableCurve::ToGraph(GraphPoint localPoint) const
{
    return {localPoint.x + m_rect.left, localPoint.y + m_rect.top};
}

int EditableCurve::HitTest(GraphPoint graphPoint, bool includeFixed, int skip) const
{
    const GraphPoint local = ToLocal(graphPoint);
    const CurvePoints& points = currentPoints();
    // These bounds cut `skip` points off each end: with Count 6 and skip 1, indices 1 to 4 are
    // tested, and with skip 0 every point in use is tested.
    const int first = std::max(skip, 0);
    const int last = std::min(Count() - 1, Count() - skip - 1);
    int hit = -1;
    // The loop keeps the last match, so where points overlap the higher index wins, and only that
    // winner is checked for being fixed below.
    for (int i = first; i <= last; ++i) {
        if (std::abs(points[i].x - local.x) <= kHitRadiusX &&
            std::abs(points[i].y - local.y) <= kHitRadiusY)
            hit = i;
    }
    if (hit >= 0 && points[hit].isFixed() && !includeFixed)
        return -1;
    return hit;
}

bool EditableCurve::CanAdd(GraphPoint graphPoint) const
{
    const int count = Count();
    // Adding needs both end points in place and a free slot.
    if (count < 2 || count >= kCurveSlots)
        return false;
    const GraphPoint s = Snap(graphPoint);
    // If the scale would move the snapped height, the spot lies outside the band and nothing is
    // added there.
    if (m_scale->ConstrainY(s.x, s.y, Gain()) != s.y)
        return false;
    const CurvePoints& points = currentPoints();
    // The new point must lie strictly between the two end points.
    if (s.x <= points[0].x || s.x >= points[count - 1].x)
        return false;
    // With xStep 2 the gap is 10 pixels, so a point at x 50 blocks x 41 through 59; the end points
    // count too.
    const int gap = kMinInputGap * m_scale->xStep();
    return std::none_of(points.begin(), points.begin() + count,
                        [&](const CurvePoint& p) { return p.x - gap < s.x && s.x < p.x + gap; });
}

bool EditableCurve::AddAt(GraphPoint graphPoint)
{
    if (!CanAdd(graphPoint))
        return false;
    const GraphPoint s = Snap(graphPoint);
    // The snapped point goes in as a free point, and AppendPoint is given the pixel table along
    // with it.
    return AppendPoint({s.x, s.y, CurvePoint::kFreePoint}, m_pixelTable);
}

bool EditableCurve::RemoveIndex(int index)
{
    // The first and last points are never removed.
    if (index <= 0 || index >= Count() - 1)
        return false;
    // The slot is reset to a default point before the table is rebuilt.
    currentPoints()[index] = {};
    Rebuild(m_pixelTable);
    return true;
}

bool EditableCurve::MoveIndex(int index, GraphPoint graphPoint, int skip)
{
    if (index < 0 || index < skip || index >= Count() - skip)
        return false;
    CurvePoint& p = currentPoints()[index];
    // Only the height of the snapped graph point is used, and ConstrainY holds it to the band at
    // this point's own x.
    p.y = m_scale->ConstrainY(p.x, Snap(graphPoint).y, Gain());
    if (skip != 0)
        Rebuild(m_pixelTable);
    return true;
}

bool EditableCurve::MirrorEdit(std::optional<int> index, std::optional<GraphPoint> graphPoint,
                               EditKind kind)
{
    switch (kind) {
    case EditKind::Add: {
        if (!graphPoint)
            return false;
        // This curve's own height in the same column: the sibling keeps its
        // shape and only gains a point at the same input.
        const int column = graphPoint->x - m_rect.left;
        // A column outside the pixel table means the source point lies off this graph.
        if (column < 0 || column >= static_cast<int>(m_pixelTable.size()))
            return false;
        // The table's local y plus the rectangle's top gives this curve's graph height in that
        // column.
        return AddAt(PointOnCurve({graphPoint->x, m_rect.top + m_pixelTable[column]}));
    }
    case EditKind::Move:
        if (!index || !graphPoint || *index < 0 || *index >= Count())
            return false;
        // This curve's own height is passed back, so the sibling point stays at its height. Skip 1
        // refuses the end points and makes MoveIndex rebuild the pixel table.
        return MoveIndex(*index, {graphPoint->x, currentPoints()[*index].y + m_rect.top}, 1);
    case EditKind::Remove:
        return index && RemoveIndex(*index);
    }
    return false;
}

GraphPoint EditableCurve::PointOnCurve(GraphPoint graphPoint) const
{
    const GraphPoint s = Snap(graphPoint);
    const int y = m_scale->ConstrainY(s.x, s.y, Gain());
    // An accepted height returns the caller's point unchanged and unsnapped. Otherwise the result
    // is the snapped column with the constrained height, converted back to graph coordinates.
    return y != s.y ? ToGraph({s.x, y}) : graphPoint;
}

std::optional<GraphPoint> EditableCurve::PointAt(int index) const
{
    if (index < 0 || index >= Count())
        return std::nullopt;
    const CurvePoint& p = currentPoints()[index];
    return ToGraph({p.x, p.y});
}

CurveTable EditableCurve::Table256() const
{
    // The scale turns the points in use into the 256 table values at the current gain.
    return m_scale->BuildTable(currentPoints(), Count(), Gain());
}

int EditableCurve::FilePoints(CurvePoints& out, PointList which) const
{
    const CurvePoints& points = currentPoints();
    const int count = Count();
    // All hands every point in use to the scale.
    if (which == PointList::All) {
        out = m_scale->ToFilePoints(points, count, Gain());
        return count;
    }
    CurvePoints list{};
    int n = 0;
    // The end points are always kept; interior points are kept only when their flag equals the
    // wanted one, in their stored order.
    for (int i = 0; i < count; ++i) {
        const bool end = i == 0 || i == count - 1;
        const uint8_t wanted =
            which == PointList::FlaggedOne ? CurvePoint::kGrayPoint : CurvePoint::kFreePoint;
        if (end || points[i].flag == wanted)
            list[n++] = points[i];
    }
    // n counts the kept points, so the scale converts only those, and the return value tells the
    // caller how many entries of `out` are valid.
    out = m_scale->ToFilePoints(list, n, Gain());
    return n;
}

CurveTable EditableCurve::SavedTable256() const
{
    return m_scale->BuildTable(savedPoints(), savedCount(), Gain());
}

void EditableCurve::Save()
{
    // Commit comes first and the pixel table is copied after it, so the saved table matches the
    // saved points.
    Commit();
    m_savedPixelTable = m_pixelTable;
}

void EditableCurve::Reset()
{
    // The pixel table is passed to RevertToSaved; the saved pixel table itself is left as it is.
    RevertToSaved(m_pixelTable);
}
