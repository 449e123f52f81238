#include "pages/common/curve_graph_widget.h"

#include "engine/rounding.h"
#include "pages/common/curve_graph_accessible.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace {

constexpr int LevelTick = 8; // length of a tick below the graph
constexpr int StepTick = 5;  // length of a tick left of the graph
constexpr int TextGap = 2;   // between a left tick and its text
constexpr int LevelLabels = 11;
constexpr int PageSteps = 10;  // Page Up and Page Down move this many steps
constexpr int FocusRadius = 8; // the ring around the focused point

QString stepText(int step)
{
    return step > 0 ? QStringLiteral("+%1").arg(step) : QString::number(step);
}

} // namespace

CurveGraphWidget::CurveGraphWidget(QWidget* parent) : QWidget(parent)
{
    CurveGraphAccessible::install();
    // Moves without a button pressed feed the pages' read-out and cursor.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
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
    m_focused = std::min(m_focused, int(m_points.size()) - 1);
    update();
    announceValue();
}

void CurveGraphWidget::setFocusedPoint(int index)
{
    m_focused = std::clamp(index, -1, int(m_points.size()) - 1);
    update();
    announceValue();
}

void CurveGraphWidget::focusPoint(int index)
{
    setFocusedPoint(index);
    emit pointFocused(m_focused);
}

std::optional<QPoint> CurveGraphWidget::focusedPosition() const
{
    if (m_focused < 0)
        return std::nullopt;
    const CurvePoint& point = m_points[std::size_t(m_focused)];
    return graphRect().topLeft() + QPoint(point.x, point.y);
}

std::optional<int> CurveGraphWidget::focusedValue() const
{
    const std::optional<QPoint> at = focusedPosition();
    if (!at)
        return std::nullopt;
    return valueAt(*at).offsetSteps;
}

int CurveGraphWidget::lowestValue() const
{
    return valueAt(graphRect().topLeft() + QPoint(0, m_geometry.height)).offsetSteps;
}

int CurveGraphWidget::highestValue() const
{
    return valueAt(graphRect().topLeft()).offsetSteps;
}

QString CurveGraphWidget::valueText() const
{
    const std::optional<QPoint> at = focusedPosition();
    if (!at)
        return tableText(Str::GraphNoPoint);
    const GraphValue value = valueAt(*at);
    return tableText(Str::GraphPointValue)
        .arg(m_focused + 1)
        .arg(m_points.size())
        .arg(value.inputStep)
        .arg(value.offsetSteps);
}

void CurveGraphWidget::announceValue()
{
    // Told only when it changes, as a slider tells its moves.
    const QString text = valueText();
    if (text == m_announced)
        return;
    m_announced = text;
    const std::optional<int> value = focusedValue();
    QAccessibleValueChangeEvent event(this, value ? QVariant(*value) : QVariant());
    QAccessible::updateAccessibility(&event);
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
    if (hasFocus())
        drawFocus(painter);
}

void CurveGraphWidget::drawFocus(QPainter& painter) const
{
    // A dotted frame round the control says the graph has the keys; a ring
    // says which point they work on.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.setClipping(false);
    painter.drawRect(QRect(QPoint(), controlRect().size()).adjusted(0, 0, -1, -1));
    painter.setClipRect(graphRect());
    if (const std::optional<QPoint> at = focusedPosition()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawEllipse(QPointF(*at), FocusRadius, FocusRadius);
    }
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
        if (point.isFixed())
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

void CurveGraphWidget::keyPressEvent(QKeyEvent* event)
{
    const int count = int(m_points.size());
    const auto step = [&](int steps) {
        if (m_focused >= 0)
            emit stepRequested(m_focused, steps, event->modifiers());
    };
    switch (event->key()) {
    case Qt::Key_Left:
        if (count > 0)
            focusPoint(std::max(m_focused - 1, 0));
        break;
    case Qt::Key_Right:
        if (count > 0)
            focusPoint(std::min(m_focused + 1, count - 1));
        break;
    case Qt::Key_Up:
        step(1);
        break;
    case Qt::Key_Down:
        step(-1);
        break;
    case Qt::Key_PageUp:
        step(PageSteps);
        break;
    case Qt::Key_PageDown:
        step(-PageSteps);
        break;
    case Qt::Key_Insert:
    case Qt::Key_Plus:
        emit addRequested(m_focused);
        break;
    case Qt::Key_Delete:
        if (m_focused >= 0)
            emit removeRequested(m_focused);
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

void CurveGraphWidget::focusInEvent(QFocusEvent* event)
{
    // Coming in with the keys finds a point to work on at once.
    if (m_focused < 0 && !m_points.empty())
        focusPoint(0);
    update();
    QWidget::focusInEvent(event);
}

void CurveGraphWidget::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}
