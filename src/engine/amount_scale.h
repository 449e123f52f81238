#pragma once

// The gray tone page's scale: a point's height above the zero line is an
// amount (0..8 steps of `gain`) that is taken off a colour at that input,
// given on a percent axis. Only the first three points shape the table. The
// page always works in CMY mode.

#include "engine/curve_scale.h"

class AmountScale : public CurveScale
{
public:
    // The gray tone page's graph: 4 pixels per percent, 10 pixels per
    // amount step, inputs 0..100 %, amounts up to 8 steps.
    AmountScale();

    int ConstrainY(int x, int y, uint8_t gain) const override;
    CurveTable BuildTable(const CurvePoints& points, int count, uint8_t gain) const override;
    CurvePoints ToFilePoints(const CurvePoints& points, int count, uint8_t gain) const override;
    CurvePoints FromFilePoints(const CurvePoints* filePoints, uint8_t gain) const override;

private:
    // Level 0..255 of a pixel column on the percent axis.
    int levelAt(int x) const;
};
