#pragma once

// The curve editor's scale: a point's height above the zero line is an offset
// added to its input, in steps of `gain` output levels, within a band of
// 40 steps either way. In CMY mode the graph is drawn upside down.

#include "engine/curve_scale.h"

class OffsetScale : public CurveScale
{
public:
    // The curve editor's graph: 2 pixels per input and per output step,
    // inputs 0..255, offsets up to 40 steps on either side.
    explicit OffsetScale(CurveMode mode);

    int ConstrainY(int x, int y, uint8_t gain) const override;
    CurveTable BuildTable(const CurvePoints& points, int count, uint8_t gain) const override;
    CurvePoints ToFilePoints(const CurvePoints& points, int count, uint8_t gain) const override;
    CurvePoints FromFilePoints(const CurvePoints* filePoints, uint8_t gain) const override;
};
