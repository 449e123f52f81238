#pragma once

// Saves a painter's state on construction and restores it on destruction, so
// that a drawing step never leaves its pen, brush, font or clip behind for
// the next one.

#include <QPainter>

class PainterState
{
public:
    explicit PainterState(QPainter& painter) : m_painter(painter) { m_painter.save(); }
    ~PainterState() { m_painter.restore(); }
    PainterState(const PainterState&) = delete;
    PainterState& operator=(const PainterState&) = delete;

private:
    QPainter& m_painter;
};
