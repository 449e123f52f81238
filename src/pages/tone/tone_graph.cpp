#include "pages/tone/tone_graph.h"

namespace {

// The amounts labelled left of the graph.
const std::vector<int> kAmountLabels = {8, 4, 0};

GraphPoint graphPoint(QPoint point)
{
    return {point.x(), point.y()};
}

} // namespace

ToneGraph::ToneGraph(QWidget* parent) : CurveGraphWidget(parent)
{
    setGraph(m_curves.scale(), m_curves.graphRect());
    setStepLabels(kAmountLabels);
    connect(this, &CurveGraphWidget::pressed, this, &ToneGraph::press);
    connect(this, &CurveGraphWidget::moved, this, &ToneGraph::moveOver);
    connect(this, &CurveGraphWidget::released, this, &ToneGraph::release);
    connect(this, &CurveGraphWidget::stepRequested, this, &ToneGraph::step);
    showCurves();
}

void ToneGraph::setChannel(std::optional<int> channel)
{
    m_channel = channel;
    showCurves();
}

void ToneGraph::showCurves()
{
    setThreePointCurves(m_curves.segments(m_channel));
    setPoints(m_channel.value_or(0),
              m_channel ? m_curves.points(*m_channel) : std::vector<CurvePoint>{});
}

int ToneGraph::pointUnder(QPoint point) const
{
    // Every point can be taken, the end points too.
    return m_channel ? m_curves.curve(*m_channel).HitTest(graphPoint(point), true, 0) : -1;
}

void ToneGraph::press(QPoint point)
{
    const int index = pointUnder(point);
    if (index < 0)
        return;
    setCursor(Qt::CrossCursor);
    m_dragIndex = index;
    setFocusedPoint(index);
}

void ToneGraph::moveOver(QPoint point, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    if (!graphRect().contains(point))
        return;
    if (pointUnder(point) >= 0)
        setCursor(Qt::CrossCursor);
    else if (m_dragIndex < 0)
        unsetCursor();
    // Only the left button alone drags: Shift or Ctrl held moves nothing.
    const bool leftAlone =
        buttons == Qt::LeftButton && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier));
    if (!m_channel || !leftAlone || m_dragIndex < 0)
        return;
    if (!m_curves.curve(*m_channel).MoveIndex(m_dragIndex, graphPoint(point), 0))
        return;
    showCurves();
    emit curvesEdited();
}

void ToneGraph::release(QPoint point)
{
    // The graph reports every release, wherever the button was let go, so a
    // drag ends here even when the mouse left the graph.
    m_dragIndex = -1;
    if (pointUnder(point) < 0)
        unsetCursor();
}

void ToneGraph::step(int index, int steps)
{
    // A drag by keys: the point keeps its input and stays on the band, in
    // whole amounts.
    if (!m_channel)
        return;
    EditableCurve& curve = m_curves.curve(*m_channel);
    const std::optional<GraphPoint> from = curve.PointAt(index);
    if (!from)
        return;
    const GraphPoint to{from->x, from->y - steps * m_curves.scale().yStep()};
    if (!curve.MoveIndex(index, to, 0) || curve.PointAt(index) == from)
        return;
    showCurves();
    emit curvesEdited();
}
