#include "render/strip_scale.h"

#include "engine/rounding.h"

#include <algorithm>

StripScale::StripScale(int left, int top, int right, int bottom)
    : m_left(left), m_top(top), m_right(right), m_bottom(bottom), m_factor(width() * 0.0025)
{
}

int StripScale::scaled(double v) const
{
    return roundHalfAway(v * m_factor);
}

int StripScale::x(int n) const
{
    return m_left + roundHalfAway(double(LastPosition - n) * width() * 0.005);
}

int StripScale::reach(int w) const
{
    const int q = roundHalfAway(w * width() * 0.005);
    // A cell of an odd number of pixels is moved left by a further q / w
    // pixels; the strips on the printed charts are laid out that way.
    return q / 2 + (q % 2 != 0 ? q / w : 0);
}

int StripScale::cellLeft(int n, int w) const
{
    return w > 0 ? std::max(m_left, x(n) - reach(w)) : m_left;
}

QRect StripScale::cell(int n, int w) const
{
    if (w <= 0 || isEmpty())
        return {};
    const int from = cellLeft(n, w);
    const int to = std::min(m_right, x(n - w) - reach(w));
    if (to <= from)
        return {};
    return QRect(from, m_top, to - from, m_bottom - m_top);
}

int StripScale::tickLength(int n) const
{
    const int units = n % 20 == 0 ? 8 : n % 10 == 0 ? 5 : 3;
    return scaled(units);
}
