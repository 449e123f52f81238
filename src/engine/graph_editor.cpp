/*
 * Turns mouse and key events into edits of three channel curves that share one scale. The current
 * channel chooses the curve, and points are named to callers by marked index, which is the curve
 * index less the fixed ends. m_held keeps the curve index of the point a drag holds across press,
 * drag and release. Each edit is made on the current curve first and, when the rules link the
 * curves, follow repeats it on the other channels through MirrorEdit. Adding and removing need
 * linked rules and a current channel.
 */
#include "engine/graph_editor.h"

// m_scale is declared before m_curves, so it is set first and each curve receives a reference to
// the scale already owned here; reordering those members would hand the curves an empty pointer.
GraphEditor::GraphEditor(std::unique_ptr<CurveScale> scale, Rules rules)
    : m_scale(std::move(scale)), m_curves{EditableCurve(*m_scale), EditableCurve(*m_scale),
                                          EditableCurve(*m_scale)},
      m_rules(rules)
{
}

GraphEditor::Rules GraphEditor::Rules::linkedCurves()
{
    // Under these rules Ctrl alone decides what a press can take, and the buttons held do not
    // limit a drag.
    return {.fixedEnds = 1,
            .linked = true,
            .dragKeys = DragKeys::CtrlTakesHollowPoints,
            .offersWhileHolding = false};
}

GraphEditor::Rules GraphEditor::Rules::singleCurve()
{
    // With no fixed ends, marked and curve indices are the same, and MoveIndex leaves the pixel
    // table for the caller to rebuild after a drag or a step.
    return {.fixedEnds = 0,
            .linked = false,
            .dragKeys = DragKeys::LeftButtonAlone,
            .offersWhileHolding = true};
}

void GraphEditor::setChannel(std::optional<int> channel)
{
    m_channel = channel;
}

EditableCurve* GraphEditor::current()
{
    // No range check is made here, so the channel given to setChannel must be 0..2.
    return m_channel ? &m_curves[std::size_t(*m_channel)] : nullptr;
}

const EditableCurve* GraphEditor::current() const
{
    return m_channel ? &m_curves[std::size_t(*m_channel)] : nullptr;
}

bool GraphEditor::canAddPoints() const
{
    // This check also guards addOnAll and removeOnAll, which dereference current() without
    // checking it.
    return m_rules.linked && m_channel;
}

std::vector<CurvePoint> GraphEditor::markedPoints(int channel) const
{
    const EditableCurve& curve = m_curves[std::size_t(channel)];
    const int ends = m_rules.fixedEnds;
    // A curve with no more points than the two sets of ends has nothing to mark.
    if (curve.Count() <= 2 * ends)
        return {};
    const CurvePoints points = curve.CopyPoints();
    // With one fixed end and Count 5, this copies curve indices 1 to 3.
    return {points.begin() + ends, points.begin() + curve.Count() - ends};
}

std::optional<GraphPoint> GraphEditor::markedPosition(int marked) const
{
    const EditableCurve* curve = current();
    if (curve == nullptr || marked < 0)
        return std::nullopt;
    return curve->PointAt(marked + m_rules.fixedEnds);
}

int GraphEditor::pointUnder(GraphPoint at, bool ctrl) const
{
    const EditableCurve* curve = current();
    if (curve == nullptr)
        return -1;
    const int index = curve->HitTest(at, ctrl, m_rules.fixedEnds);
    // HitTest already leaves out the ends, and subtracting fixedEnds turns the curve index into a
    // marked one.
    return index < 0 ? -1 : index - m_rules.fixedEnds;
}

bool GraphEditor::offersEdit(GraphPoint at, bool ctrl) const
{
    // Where a double click adds a point, where a press takes one, and, on a
    // graph that says so, wherever the mouse drags a point it holds.
    return (canAddPoints() && current()->CanAdd(at)) || pointUnder(at, ctrl) >= 0 ||
           (m_rules.offersWhileHolding && m_held >= 0);
}

bool GraphEditor::withinBand(GraphPoint at) const
{
    const EditableCurve* curve = current();
    // PointOnCurve returns `at` itself when the scale accepts its snapped height, so an equal y
    // means the place lies in the band.
    return curve != nullptr && curve->PointOnCurve(at).y == at.y;
}

int GraphEditor::press(GraphPoint at, bool ctrl)
{
    const int marked = pointUnder(at, ctrl);
    if (marked < 0)
        return -1;
    // m_held stores the curve index, so later moves need no conversion. The Ctrl flag is set when
    // the same press without Ctrl would not take that point.
    m_held = marked + m_rules.fixedEnds;
    // Taken only because Ctrl is held: a hollow point.
    m_heldWithCtrl = ctrl && pointUnder(at, false) != marked;
    return marked;
}

int GraphEditor::heldPoint() const
{
    return m_held < 0 ? -1 : m_held - m_rules.fixedEnds;
}

bool GraphEditor::drag(GraphPoint at, Held held)
{
    // Letting Ctrl go ends the drag of a hollow point; release clears m_held, so the check just
    // below returns false.
    if (m_heldWithCtrl && !held.ctrl)
        release();
    EditableCurve* curve = current();
    if (curve == nullptr || m_held < 0)
        return false;
    const bool plain = held.leftButtonAlone && !held.shift && !held.ctrl;
    // Under LeftButtonAlone, a drag with Shift, Ctrl or another button held moves nothing, while
    // CtrlTakesHollowPoints ignores the keys here.
    if (m_rules.dragKeys == DragKeys::LeftButtonAlone && !plain)
        return false;
    // Passing fixedEnds as skip refuses the end points and, when it is nonzero, has the pixel
    // table rebuilt.
    if (!curve->MoveIndex(m_held, at, m_rules.fixedEnds))
        return false;
    follow(m_held, at, EditableCurve::EditKind::Move);
    return true;
}

void GraphEditor::release()
{
    m_held = -1;
    m_heldWithCtrl = false;
}

GraphEditor::Outcome GraphEditor::doubleClick(GraphPoint at)
{
    if (!canAddPoints())
        return {};
    if (addOnAll(at)) {
        // The new point is looked up at the same place to give its marked index as the next focus.
        const int added = pointUnder(at, false);
        return {true, added};
    }
    // Where nothing could be added, the point under the mouse is removed instead; a miss gives -1,
    // which removeOnAll refuses.
    return {removeOnAll(current()->HitTest(at, false, m_rules.fixedEnds)), std::nullopt};
}

bool GraphEditor::step(int marked, int steps, bool ctrl)
{
    // A drag by keys: the band and the ceiling hold the point as they hold
    // the mouse, and a hollow point moves only with Ctrl held.
    EditableCurve* curve = current();
    if (curve == nullptr || marked < 0)
        return false;
    const int index = marked + m_rules.fixedEnds;
    const std::optional<GraphPoint> from = curve->PointAt(index);
    if (!from || index >= curve->Count() - m_rules.fixedEnds)
        return false;
    const bool hollow = curve->CopyPoints()[std::size_t(index)].isFixed();
    if (hollow && !ctrl)
        return false;
    // Graph y grows downwards, so moving up subtracts: with yStep 4, two steps up changes y by -8.
    const GraphPoint to{from->x, from->y - steps * m_scale->yStep()};
    // Comparing with the old position reports no edit when the band or the ceiling held the point
    // where it was.
    if (!curve->MoveIndex(index, to, m_rules.fixedEnds) || curve->PointAt(index) == from)
        return false;
    follow(index, to, EditableCurve::EditKind::Move);
    return true;
}

GraphEditor::Outcome GraphEditor::insertAfter(int marked)
{
    if (!canAddPoints())
        return {};
    const EditableCurve& curve = *current();
    // -1 starts from the first point, which is the start point even when it is fixed.
    const int before = marked < 0 ? 0 : marked + m_rules.fixedEnds;
    const std::optional<GraphPoint> from = curve.PointAt(before);
    const std::optional<GraphPoint> to = curve.PointAt(before + 1);
    if (!from || !to)
        return {};
    const GraphRect rect = curve.graphRect();
    // The midpoint rounds up: from x 10 to x 17 it is 14.
    const int x = (from->x + to->x + 1) / 2;
    const std::span<const int16_t> table = curve.PixelTable();
    const int column = x - rect.left;
    if (column < 0 || column >= int(table.size()))
        return {};
    // The height comes from this curve's pixel table in that column, so the point starts on the
    // drawn curve before PointOnCurve holds it to the band.
    if (!addOnAll(curve.PointOnCurve({x, rect.top + table[std::size_t(column)]})))
        return {};
    // The new point comes next after the one the keys were on.
    return {true, before + 1 - m_rules.fixedEnds};
}

bool GraphEditor::remove(int marked)
{
    return canAddPoints() && marked >= 0 && removeOnAll(marked + m_rules.fixedEnds);
}

void GraphEditor::follow(std::optional<int> index, std::optional<GraphPoint> at,
                         EditableCurve::EditKind kind)
{
    if (!m_rules.linked)
        return;
    // Comparing an int with the optional channel skips only the current curve.
    for (int c = 0; c < ChannelCount; ++c) {
        if (c != m_channel)
            m_curves[std::size_t(c)].MirrorEdit(index, at, kind);
    }
}

bool GraphEditor::addOnAll(GraphPoint at)
{
    // A current curve is required here; the callers check for one through canAddPoints.
    if (!current()->AddAt(at))
        return false;
    // No index is passed, so each sibling adds at the same input using its own height.
    follow(std::nullopt, at, EditableCurve::EditKind::Add);
    return true;
}

bool GraphEditor::removeOnAll(int index)
{
    // Only a solid point goes: the gray points of the patch pages and the
    // fixed ends stay.
    EditableCurve& curve = *current();
    const int ends = m_rules.fixedEnds;
    // An index in the fixed ends, a hollow point or any index RemoveIndex refuses stops the
    // removal before any sibling changes.
    if (index < ends || index >= curve.Count() - ends ||
        curve.CopyPoints()[std::size_t(index)].isFixed() || !curve.RemoveIndex(index))
        return false;
    follow(index, std::nullopt, EditableCurve::EditKind::Remove);
    return true;
}
