#include "engine/amount_scale.h"

#include "engine/channel_curve.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cstdlib>

AmountScale::AmountScale()
    : CurveScale({.xStep = 4,
                  .yStep = 10,
                  .xMax = 100,
                  .yRange = 8,
                  .bandStyle = BandStyle::OneSided,
                  .curveMode = CurveMode::Cmy})
{
}

int AmountScale::levelAt(int x) const
{
    return roundHalfAway(inputAt(x) * 255.0 / xMax());
}

int AmountScale::ConstrainY(int /*x*/, int y, uint8_t /*gain*/) const
{
    const int top = zeroLine() - band();
    const int bottom = height() - top;
    return std::clamp(y, top, bottom);
}

CurveTable AmountScale::BuildTable(const CurvePoints& points, int count, uint8_t gain) const
{
    const int g = effectiveGain(gain);
    count = std::clamp(count, 0, kCurveSlots);
    CurvePoints levels{};
    for (int i = 0; i < count; ++i)
        levels[i] = {levelAt(points[i].x), mirrorY(points[i].y), 0};
    // The page offers three points (0 %, a middle one, 100 %); whatever else
    // a file brings along does not shape the amounts.
    CurveTable table{};
    ChannelCurve::Interpolate(levels, 3, table);
    for (int16_t& v : table) {
        const int above = zeroLine() - v;
        const int amountPixels = above >= 0 ? 0 : std::max(above, -band());
        v = static_cast<int16_t>(
            std::abs(roundHalfAway(static_cast<double>(amountPixels) / yStep() * g)));
    }
    return table;
}

CurvePoints AmountScale::ToFilePoints(const CurvePoints& points, int count, uint8_t gain) const
{
    const CurveTable table = BuildTable(points, count, gain);
    count = std::clamp(count, 0, kCurveSlots);
    CurvePoints out{};
    for (int i = 0; i < count; ++i) {
        const int level = levelAt(points[i].x);
        out[i] = {level, table[std::clamp(level, 0, kCurveTableSize - 1)], points[i].flag};
    }
    return out;
}

CurvePoints AmountScale::FromFilePoints(const CurvePoints* filePoints, uint8_t gain) const
{
    CurvePoints out{};
    if (filePoints) {
        const int g = effectiveGain(gain);
        for (int i = 0; i < kCurveSlots; ++i) {
            const int level = fileValue((*filePoints)[i].x);
            const int amount = fileValue((*filePoints)[i].y);
            const int x = xStep() * roundHalfAway(xMax() * level / 255.0);
            // A file holds amounts in levels and one step stands for `gain`
            // levels, so the amount is divided by the gain here as the table
            // multiplies by it; otherwise a load and save would change it.
            const int steps = roundHalfAway(static_cast<double>(amount) / g);
            const int y = level <= 255 ? zeroLine() + yStep() * steps : zeroLine();
            out[i] = {x, y, (*filePoints)[i].flag};
        }
    } else {
        // No amounts: 0 %, 75 % and 100 % on the zero line.
        out.fill({0, zeroLine(), 0});
        out[1] = {75 * xStep(), zeroLine(), 0};
        out[2] = {xStep() * xMax(), zeroLine(), 0};
    }
    for (CurvePoint& p : out)
        p.y = mirrorY(p.y);
    return out;
}
