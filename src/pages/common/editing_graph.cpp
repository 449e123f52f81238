/*
 * Routes the base widget's mouse and key signals to a GraphEditor and turns its answers into
 * refreshed point marks, focus changes, a cursor shape and readOut signals. setEditor must run
 * first, because it stores the editor and only then connects the signals; before that, the
 * handlers are never reached. Every successful edit goes through edited(), which marks the current
 * channel's points again before telling the page through curvesEdited.
 */
#include "pages/common/editing_graph.h"

namespace {

GraphPoint graphPoint(QPoint point)
{
    return {point.x(), point.y()};
}

bool ctrlHeld(Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(Qt::ControlModifier);
}

} // namespace

EditingGraph::EditingGraph(QWidget* parent) : CurveGraphWidget(parent) {}

EditingGraph::~EditingGraph() = default;

void EditingGraph::setEditor(std::unique_ptr<GraphEditor> editor)
{
    m_editor = std::move(editor);
    // The widget draws for the same scale and graph rectangle that the editor works in.
    setGraph(m_editor->scale(), m_editor->graphRect());
    connect(this, &CurveGraphWidget::pressed, this, &EditingGraph::press);
    connect(this, &CurveGraphWidget::moved, this, &EditingGraph::move);
    connect(this, &CurveGraphWidget::released, this, &EditingGraph::release);
    connect(this, &CurveGraphWidget::doubleClicked, this, &EditingGraph::doubleClick);
    connect(this, &CurveGraphWidget::pointFocused, this, &EditingGraph::showPoint);
    connect(this, &CurveGraphWidget::stepRequested, this, &EditingGraph::step);
    connect(this, &CurveGraphWidget::addRequested, this, &EditingGraph::insertAfter);
    connect(this, &CurveGraphWidget::removeRequested, this, &EditingGraph::remove);
}

void EditingGraph::setChannel(std::optional<int> channel)
{
    m_editor->setChannel(channel);
    markPoints();
}

void EditingGraph::markPoints()
{
    const std::optional<int> channel = m_editor->channel();
    // With no channel, an empty list clears the marks, and the channel passed along with it
    // colours no point.
    setPoints(channel.value_or(0),
              channel ? m_editor->markedPoints(*channel) : std::vector<CurvePoint>{});
}

void EditingGraph::edited()
{
    markPoints();
    emit curvesEdited();
}

void EditingGraph::showCross(bool cross)
{
    // The cross tells the user that a press or a double click here does
    // something.
    if (cross)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
}

void EditingGraph::showPoint(int marked)
{
    // When the editor gives no position for the index, the read-out is cleared.
    const std::optional<GraphPoint> at = m_editor->markedPosition(marked);
    if (!at) {
        emit readOut(std::nullopt, false);
        return;
    }
    emit readOut(QPoint(at->x, at->y), true);
}

void EditingGraph::press(QPoint point, Qt::KeyboardModifiers modifiers)
{
    // offersEdit is asked before press changes the editor's state, so the cross shows what this
    // press could do.
    showCross(m_editor->offersEdit(graphPoint(point), ctrlHeld(modifiers)));
    const int marked = m_editor->press(graphPoint(point), ctrlHeld(modifiers));
    // A negative result means the press took no point, so the focus and the read-out stay as they
    // were.
    if (marked < 0)
        return;
    setFocusedPoint(marked);
    showPoint(marked);
}

void EditingGraph::move(QPoint point, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // Moves outside the graph only clear the read-out, and any drag in progress is not moved by
    // them.
    if (!graphRect().contains(point)) {
        emit readOut(std::nullopt, false);
        return;
    }
    const GraphPoint at = graphPoint(point);
    showCross(m_editor->offersEdit(at, ctrlHeld(modifiers)));
    // Only the left button alone counts as a drag: with another button also held, buttons differs
    // from Qt::LeftButton.
    const GraphEditor::Held held{ctrlHeld(modifiers), modifiers.testFlag(Qt::ShiftModifier),
                                 buttons == Qt::LeftButton};
    const bool moved = m_editor->drag(at, held);
    // While a point is held, the read-out is updated only when the drag actually moved it; an
    // unmoved hold leaves the read-out as it was.
    if (const int marked = m_editor->heldPoint(); marked >= 0) {
        if (moved) {
            edited();
            showPoint(marked);
        }
        return;
    }
    // Over the band the read-out follows the mouse; above or below it there
    // is nothing a point could take.
    emit readOut(m_editor->withinBand(at) ? std::optional(point) : std::nullopt, false);
}

void EditingGraph::release(QPoint point, Qt::KeyboardModifiers modifiers)
{
    // The graph reports every release, wherever the button was let go, so a
    // drag ends here even when the mouse left the graph.
    m_editor->release();
    // After the release, the cross and the read-out follow what a press at this spot would now
    // offer.
    const bool offers = m_editor->offersEdit(graphPoint(point), ctrlHeld(modifiers));
    showCross(offers);
    emit readOut(offers ? std::optional(point) : std::nullopt, false);
}

void EditingGraph::doubleClick(QPoint point, Qt::KeyboardModifiers modifiers)
{
    showCross(m_editor->offersEdit(graphPoint(point), ctrlHeld(modifiers)));
    const GraphEditor::Outcome outcome = m_editor->doubleClick(graphPoint(point));
    // A double click that changed nothing leaves the marks and the focus alone.
    if (!outcome.edited)
        return;
    edited();
    // A new point is the one the keys work on next.
    if (outcome.focus)
        setFocusedPoint(*outcome.focus);
}

void EditingGraph::step(int marked, int steps, Qt::KeyboardModifiers modifiers)
{
    // A step the editor refuses neither marks the points again nor emits curvesEdited.
    if (!m_editor->step(marked, steps, ctrlHeld(modifiers)))
        return;
    edited();
    showPoint(marked);
}

void EditingGraph::insertAfter(int marked)
{
    const GraphEditor::Outcome outcome = m_editor->insertAfter(marked);
    if (!outcome.edited)
        return;
    edited();
    // An edited insert must carry a focus index, since it is dereferenced here without a check.
    setFocusedPoint(*outcome.focus);
    showPoint(*outcome.focus);
}

void EditingGraph::remove(int marked)
{
    if (!m_editor->remove(marked))
        return;
    edited();
    // edited() already ran setPoints, which pulls the focus back to the new last point, or to -1
    // when none are left, so the read-out shows the point that now has the focus.
    showPoint(focusedPoint());
}
