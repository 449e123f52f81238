/*
 * Converts between the curve editor's pixel points and output levels. A point's pixel distance
 * above zeroLine is cut to whole yStep steps and multiplied by the effective gain, and the result
 * is added to its input. BuildTable interpolates those levels into a 0..255 table, and
 * ToFilePoints stores each point as its input and that table's output. FromFilePoints turns stored
 * pairs back into pixel points, so y passes through mirrorY in both directions.
 */
#include "engine/offset_scale.h"

#include "engine/channel_curve.h"
#include "engine/rounding.h"

#include <algorithm>

OffsetScale::OffsetScale(CurveMode mode)
    : CurveScale({.xStep = 2,
                  .yStep = 2,
                  .xMax = 255,
                  .yRange = 40,
                  .bandStyle = BandStyle::Symmetric,
                  .curveMode = mode})
{
}

int OffsetScale::ConstrainY(int x, int y, uint8_t gain) const
{
    const int g = effectiveGain(gain);
    const int input = inputAt(x);
    const int offsetPixels = std::clamp(zeroLine() - wrapY(y), -band(), band());
    // The offset may neither leave the band nor push the output past 0..255;
    // a point held at the output's limit sits at the last whole step inside it.
    const int output = std::clamp(input + offsetPixels / yStep() * g, 0, 255);
    // (output - input) * 100 / (g * 100) is integer division truncating toward zero. For example,
    // input 250, gain 2, yStep 2 and 20 pixels of offset give 10 steps, so output is 270, clamped
    // to 255. Then 5 / 2 = 2 steps, and the point is held at zeroLine() - 4 before wrapY.
    const int held = zeroLine() - yStep() * ((output - input) * 100 / (g * 100));
    return wrapY(held);
}

CurveTable OffsetScale::BuildTable(const CurvePoints& points, int count, uint8_t gain) const
{
    const int g = effectiveGain(gain);
    count = std::clamp(count, 0, kCurveSlots);
    CurvePoints levels{};
    for (int i = 0; i < count; ++i) {
        const int input = inputAt(points[i].x);
        // Dividing by yStep truncates toward zero, so a point between two steps counts as the step
        // nearer the zero line.
        levels[i] = {input, input + (zeroLine() - mirrorY(points[i].y)) / yStep() * g, 0};
    }
    CurveTable table{};
    ChannelCurve::Interpolate(levels, count, table);
    for (int16_t& v : table)
        v = std::clamp<int16_t>(v, 0, 255);
    return table;
}

CurvePoints OffsetScale::ToFilePoints(const CurvePoints& points, int count, uint8_t gain) const
{
    const CurveTable table = BuildTable(points, count, gain);
    count = std::clamp(count, 0, kCurveSlots);
    CurvePoints out{};
    for (int i = 0; i < count; ++i) {
        const int input = inputAt(points[i].x);
        // The stored output comes from the interpolated, clamped table rather than from the
        // point's own offset, so an output beyond 0..255 is saved at its limit.
        out[i] = {input, table[std::clamp(input, 0, kCurveTableSize - 1)], points[i].flag};
    }
    return out;
}

CurvePoints OffsetScale::FromFilePoints(const CurvePoints* filePoints, uint8_t gain) const
{
    CurvePoints out{};
    if (filePoints) {
        const int g = effectiveGain(gain);
        for (int i = 0; i < kCurveSlots; ++i) {
            const int input = fileValue((*filePoints)[i].x);
            const int output = fileValue((*filePoints)[i].y);
            const int x = input > 0 ? input * xStep() : input;
            // The last input carries no offset: the curve always ends at 255.
            const int offsetPixels =
                input >= 255 ? 0 : roundHalfAway((output - input) * 100.0 / (g * 100)) * yStep();
            out[i] = {x, zeroLine() - offsetPixels, (*filePoints)[i].flag};
        }
    } else {
        // The straight line with no correction.
        out.fill({0, zeroLine(), 0});
        out[1] = {xStep() * xMax(), zeroLine(), 0};
    }
    for (CurvePoint& p : out)
        p.y = mirrorY(p.y);
    return out;
}
