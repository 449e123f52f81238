#pragma once

// The curve graph of the curve editor and the gray tone page: it paints the
// curves and control points it is given through the CurveGraphPainter, with
// the level axis below the graph and the step axis to its left, and reports
// the left mouse button's presses, moves, releases and double clicks as points
// in the graph control's coordinates, the ones EditableCurve takes. It edits
// nothing and holds no curve: after every change it is handed the values to
// draw, and EditingGraph decides what a mouse action means.
//
// The keys work the same way: the graph takes the focus (Tab or a click),
// marks one of its points as the focused one, moves that focus with Left and
// Right, and reports Up/Down (one step), Page Up/Down (ten), Insert or + and
// Delete to be applied with the rules of the mouse. It tells the
// accessibility bus the focused point's values as the graph's value.

#include "engine/curve_point.h"
#include "engine/curve_scale.h"
#include "engine/graph_rect.h"
#include "render/curve_graph_painter.h"

#include <QMargins>
#include <QPoint>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CurveGraphWidget : public QWidget
{
    Q_OBJECT

public:
    // A channel's curve drawn as a polyline: its y for every pixel column of
    // the graph, as EditableCurve::PixelTable gives it.
    struct Curve
    {
        int channel = 0;
        std::vector<std::int16_t> pixelTable;
    };

    // A three-point curve drawn as its two segments; `highlight` dots them as
    // CurveGraphPainter::drawSegments says.
    struct ThreePointCurve
    {
        int channel = 0;
        std::array<QPoint, 3> points;
        int highlight = 0;
    };

    explicit CurveGraphWidget(QWidget* parent = nullptr);

    // The scale the graph is drawn for and where the graph lies in the
    // control, as EditableCurve::graphRect gives it. The control is the graph
    // with the same border on all sides; the axis labels lie around it.
    void setGraph(const CurveScale& scale, const GraphRect& rect);

    // Drawn in the order given, so the last lies on top: the page puts its
    // current channel last. Polylines come before three-point curves.
    void setCurves(std::vector<Curve> curves);
    void setThreePointCurves(std::vector<ThreePointCurve> curves);

    // The control points to mark, in graph pixels from the graph's top-left
    // (as the curve holds them): free points solid, fixed ones (flag not 0)
    // hollow. The page leaves out the points it does not want marked. The
    // focused point keeps its index, or the last one when fewer are left.
    void setPoints(int channel, std::vector<CurvePoint> points);

    // The point the keys work on, an index into the points last given, or
    // -1 for none. Setting it does not emit pointFocused.
    void setFocusedPoint(int index);
    int focusedPoint() const { return m_focused; }
    // Where the focused point lies, in control coordinates.
    std::optional<QPoint> focusedPosition() const;

    // The graph's value as a listener hears it: which point has the focus
    // and its values as the read-out shows them, X and Y.
    QString valueText() const;
    // The focused point's Y and the band's, as valueAt reads them.
    std::optional<int> focusedValue() const;
    int lowestValue() const;
    int highestValue() const;

    // The y steps (offsets or amounts) labelled left of the graph; the level
    // axis below it is always 0..255 in tenths of the graph's width.
    void setStepLabels(std::vector<int> steps);

    // Where the graph control lies in this widget, and the graph in control
    // coordinates. Every reported point is in control coordinates.
    QRect controlRect() const;
    QRect graphRect() const;

    // The graph values under a point in control coordinates, for a read-out.
    GraphValue valueAt(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The left button went down inside the graph. The second press of a
    // double click comes as doubleClicked instead, as the window system sends it.
    void pressed(QPoint point, Qt::KeyboardModifiers modifiers);
    // Every move over the widget, or anywhere while a button is held, with
    // the buttons held, so a page can tell a drag from a hover.
    void moved(QPoint point, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    // The left button went up, inside the graph or not: a drag ends wherever
    // the button is let go.
    void released(QPoint point, Qt::KeyboardModifiers modifiers);
    // A double click of the left button inside the graph.
    void doubleClicked(QPoint point, Qt::KeyboardModifiers modifiers);

    // Left or Right (or taking the focus with none) chose another point.
    void pointFocused(int index);
    // Up or Down (`steps` ±1) or Page Up or Down (±10) on the focused point;
    // up is positive.
    void stepRequested(int index, int steps, Qt::KeyboardModifiers modifiers);
    // Insert or +: a new point in the gap after the focused point (after
    // the first of the curve when `index` is -1).
    void addRequested(int index);
    // Delete on the focused point.
    void removeRequested(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void focusPoint(int index);
    void announceValue();
    void drawFocus(QPainter& painter) const;
    QMargins labelMargins() const;
    QPoint toControl(const QMouseEvent* event) const;
    void drawLevelAxis(QPainter& painter) const;
    void drawStepAxis(QPainter& painter) const;
    void drawGraph(QPainter& painter) const;

    GraphGeometry m_geometry;
    CurveMode m_curveMode = CurveMode::Rgb;
    GraphRect m_graph;
    std::vector<Curve> m_curves;
    std::vector<ThreePointCurve> m_threePointCurves;
    int m_pointChannel = 0;
    std::vector<CurvePoint> m_points;
    std::vector<int> m_stepLabels;
    int m_focused = -1;
    QString m_announced; // the value last told to the accessibility bus
};
