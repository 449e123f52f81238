#pragma once

// The geometry of one gray strip: where each of the 201 half-percent
// positions falls across the strip, how wide a cell of several positions is
// and how long a tick is, all derived from the strip's rectangle so that the
// same strip can be drawn on the screen or on a printer page. Colours and
// drawing are left to StripPainter.

#include <QRect>

class StripScale
{
public:
    // Positions n = 0 (white) .. 200 (100 % gray); n = 200 sits at the left edge.
    static constexpr int LastPosition = 200;

    // Right and bottom are one past the strip's last column and row.
    StripScale(int left, int top, int right, int bottom);

    int left() const { return m_left; }
    int top() const { return m_top; }
    int right() const { return m_right; }
    int bottom() const { return m_bottom; }
    int width() const { return m_right - m_left; }
    // A strip without width draws nothing; its factor would divide by zero.
    bool isEmpty() const { return width() <= 0 || m_bottom <= m_top; }

    // Pen widths, font sizes and tick lengths grow with this factor; a strip
    // 400 pixels wide has factor 1.
    double factor() const { return m_factor; }
    // nearest(v * factor).
    int scaled(double v) const;

    // Column of position n.
    int x(int n) const;
    // The cell of position n that is w positions wide: the full height of the
    // strip and, across, the part of [x(n) - d, x(n - w) - d) inside the
    // strip. Empty when nothing of it is inside.
    QRect cell(int n, int w) const;
    // Left edge of that cell: max(left, x(n) - d).
    int cellLeft(int n, int w) const;
    // Length of the tick at n: longer at every 10 % and 5 % of gray.
    int tickLength(int n) const;

private:
    // How far a cell of width w reaches left of its position.
    int reach(int w) const;

    int m_left;
    int m_top;
    int m_right;
    int m_bottom;
    double m_factor;
};
