#pragma once

// The mouse actions of the gray tone page as a user makes them, through the
// window system: ticking a colour button and dragging on the graph. Points on
// the graph are given in the graph control's coordinates.

#include "pages/common/curve_graph_widget.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QTest>

// The graph's points in control coordinates: the middle point (75 %, level
// 191) and the end point on the zero line, and the top of the band (amount 8).
constexpr int kMiddleX = 301;
constexpr int kEndX = 401;
constexpr int kZeroY = 91;
constexpr int kTopY = 11;
constexpr int kMiddleLevel = 191;

// A click on the button's round mark, the part of a radio button that takes
// clicks whatever the length of its caption.
inline void tickColour(QRadioButton& button)
{
    QWidget* window = button.window();
    const QPoint at = button.mapTo(window, QPoint(6, button.height() / 2));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
}

// Press, move (with `keys` held) and release of the left button.
inline void dragOnGraph(CurveGraphWidget& graph, QPoint from, QPoint to,
                        Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    const QPoint origin = graph.controlRect().topLeft();
    QTest::mousePress(&graph, Qt::LeftButton, keys, origin + from);
    QTest::mouseEvent(QTest::MouseMove, &graph, Qt::NoButton, keys, origin + to);
    QTest::mouseRelease(&graph, Qt::LeftButton, keys, origin + to);
    QCoreApplication::processEvents();
}
