/*
 * Derives a curve graph's pixel geometry from its step sizes and ranges, and converts between
 * pixels, input levels and file values.
 */
#include "engine/curve_scale.h"

#include "engine/rounding.h"

#include <algorithm>
#include <limits>

CurveScale::CurveScale(const Parameters& p)
    : m_xStep(p.xStep), m_yStep(p.yStep), m_xMax(p.xMax), m_yRange(p.yRange),
      m_bandStyle(p.bandStyle), m_curveMode(p.curveMode),
      m_width(static_cast<int16_t>(p.xStep * p.xMax)),
      m_band(static_cast<int16_t>(p.yStep * p.yRange))
{
    if (p.bandStyle == BandStyle::Symmetric) {
        // Room for five steps beyond the band on both sides.
        m_margin = static_cast<int16_t>(5 * p.yStep);
        m_zeroLine = static_cast<int16_t>(p.yStep * (p.yRange + 5));
        m_height = static_cast<int16_t>(2 * m_zeroLine);
    } else {
        // Amounts only go one way: one step of room above and below.
        m_margin = p.yStep;
        m_zeroLine = static_cast<int16_t>(p.yStep * (p.yRange + 1));
        m_height = static_cast<int16_t>(p.yStep * (p.yRange + 2));
    }
}

int CurveScale::mirrorY(int y) const
{
    return m_curveMode == CurveMode::Cmy ? 2 * m_zeroLine - y : y;
}

int CurveScale::wrapY(int y) const
{
    return m_curveMode == CurveMode::Cmy ? m_height - y : y;
}

int CurveScale::inputAt(int x) const
{
    // With xStep 3, pixel 4 gives 1.33, rounded to input 1.
    return roundHalfAway(static_cast<double>(x) / m_xStep);
}

int CurveScale::fileValue(int32_t v)
{
    // Saturates into the 16-bit range of a file entry.
    return std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(),
                               std::numeric_limits<int16_t>::max());
}
