#include "pages/common/curve_graph_widget.h"

#include "engine/rounding.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace {

constexpr int LevelTick = 8; // length of a tick below the graph
constexpr int StepTick = 5;  // length of a tick left of the graph
constexpr int TextGap = 2;   // between a left tick and its text
constexpr int LevelLabels = 11;

QString stepText(int step)
{
    return step > 0 ? QStringLiteral("+%1").arg(step) : QString::number(step);
}

} // namespace

CurveGraphWidget::CurveGraphWidget(QWidget* parent) : QWidget(parent)
{
    // Moves without a button pressed feed the pages' read-out and cursor.
    setMouseTracking(true);
}

void CurveGraphWidget::setGraph(const CurveScale& scale, const GraphRect& rect)
{
    m_geometry = GraphGeometry::of(scale);
    m_curveMode = scale.curveMode();
    m_graph = rect;
    updateGeometry();
    update();
}

void CurveGraphWidget::setCurves(std::vector<Curve> curves)
{
    m_curves = std::move(curves);
    update();
}

void CurveGraphWidget::setThreePointCurves(std::vector<ThreePointCurve> curves)
{
    m_threePointCurves = std::move(curves);
    update();
}

void CurveGraphWidget::setPoints(int channel, std::vector<CurvePoint> points)
{
    m_pointChannel = channel;
    m_points = std::move(points);
    update();
}

void CurveGraphWidget::setStepLabels(std::vector<int> steps)
{
    m_stepLabels = std::move(steps);
    updateGeometry();
    update();
}

QMargins CurveGraphWidget::labelMargins() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int step : m_stepLabels)
        widest = std::max(widest, metrics.horizontalAdvance(stepText(step)));
    const int steps = m_stepLabels.empty() ? 0 : widest + TextGap + StepTick;
    // Room for the first and the last level label, centred under the graph's
    // first and last columns, half a line above for a step label on the
    // graph's top row, and a tick and a line below the control.
    const int firstLevel = metrics.horizontalAdvance(QStringLiteral("0")) / 2 + 1 - m_graph.left;
    return {std::max(steps, firstLevel), metrics.height() / 2,
            metrics.horizontalAdvance(QStringLiteral("255")) / 2 + 1, LevelTick + metrics.height()};
}

QRect CurveGraphWidget::controlRect() const
{
    const QMargins margins = labelMargins();
    return {margins.left(), margins.top(), m_graph.right + m_graph.left,
            m_graph.bottom + m_graph.top};
}

QRect CurveGraphWidget::graphRect() const
{
    return {m_graph.left, m_graph.top, m_graph.width(), m_graph.height()};
}

QSize CurveGraphWidget::sizeHint() const
{
    return controlRect().size().grownBy(labelMargins());
}

GraphValue CurveGraphWidget::valueAt(const QPoint& point) const
{
    CurveGraphPainter graph(m_geometry, m_curveMode);
    graph.attach(nullptr, graphRect());
    return graph.valueAt(point);
}

void CurveGraphWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    drawLevelAxis(painter);
    drawStepAxis(painter);
    painter.translate(controlRect().topLeft());
    drawGraph(painter);
}

void CurveGraphWidget::drawLevelAxis(QPainter& painter) const
{
    // Eleven labels 0..255 at the tenths of the graph; the last tick moves
    // one pixel in, onto the graph's last column.
    const QRect control = controlRect();
    const int top = control.bottom() + 1;
    const int height = painter.fontMetrics().height();
    for (int i = 0; i < LevelLabels; ++i) {
        const int column = roundHalfAway(i * m_graph.width() / 10.0) - (i == 10 ? 1 : 0);
        const int x = control.left() + m_graph.left + column;
        painter.drawLine(x, top, x, top + LevelTick - 1);
        painter.drawText(QRect(x - 50, top + LevelTick, 100, height),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(roundHalfAway(i * 25.5)));
    }
}

void CurveGraphWidget::drawStepAxis(QPainter& painter) const
{
    const QRect control = controlRect();
    const int height = painter.fontMetrics().height();
    const int textRight = control.left() - StepTick - TextGap;
    for (int step : m_stepLabels) {
        const int y = control.top() + m_graph.top + m_geometry.zeroLine - step * m_geometry.yStep;
        painter.drawLine(control.left() - StepTick, y, control.left() - 1, y);
        painter.drawText(QRect(0, y - height / 2, textRight, height),
                         Qt::AlignRight | Qt::AlignVCenter, stepText(step));
    }
}

void CurveGraphWidget::drawGraph(QPainter& painter) const
{
    // Lines and points that reach past the graph are cut at its edge, as if
    // the graph were drawn on a picture of its own size.
    painter.setClipRect(graphRect());
    CurveGraphPainter graph(m_geometry, m_curveMode);
    graph.attach(&painter, graphRect());
    graph.drawBackground();
    graph.drawGrid();
    for (const Curve& curve : m_curves)
        graph.drawCurve(curve.pixelTable, curve.channel);
    for (const ThreePointCurve& curve : m_threePointCurves)
        graph.drawSegments(curve.points, curve.channel, curve.highlight);
    // Every point solid first, then the fixed ones hollowed out on top, so a
    // fixed point shows as a ring in the channel colour.
    std::vector<QPoint> all;
    std::vector<QPoint> fixed;
    for (const CurvePoint& point : m_points) {
        all.emplace_back(point.x, point.y);
        if (point.flag != 0)
            fixed.emplace_back(point.x, point.y);
    }
    graph.drawPoints(all, m_pointChannel, false, 0);
    graph.drawPoints(fixed, m_pointChannel, true, 0);
}

QPoint CurveGraphWidget::toControl(const QMouseEvent* event) const
{
    return event->position().toPoint() - controlRect().topLeft();
}

void CurveGraphWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = toControl(event);
    if (event->button() != Qt::LeftButton || !graphRect().contains(point))
        return QWidget::mousePressEvent(event);
    emit pressed(point, event->modifiers());
}

void CurveGraphWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(toControl(event), event->buttons(), event->modifiers());
}

void CurveGraphWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    emit released(toControl(event), event->modifiers());
}

void CurveGraphWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint point = toControl(event);
    if (event->button() != Qt::LeftButton || !graphRect().contains(point))
        return QWidget::mouseDoubleClickEvent(event);
    emit doubleClicked(point, event->modifiers());
}
