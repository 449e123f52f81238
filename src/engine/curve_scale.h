#pragma once

// The geometry of one curve graph: how many pixels an input step and an output
// step take, where the zero line lies and how far the editable band reaches,
// plus the conversions between graph pixels, stored points and 256-entry
// tables. The two variants differ in what the vertical axis means; holding the
// points and reacting to the mouse is left to EditableCurve.

#include "engine/adjustment_codes.h"
#include "engine/curve_point.h"
#include "engine/curve_table.h"

#include <cstdint>

class CurveScale
{
public:
    enum class BandStyle
    {
        Symmetric = 0,
        OneSided = 1
    };
    struct Parameters
    {
        int16_t xStep;  // pixels per input step
        int16_t yStep;  // pixels per output step
        int16_t xMax;   // largest input on the graph
        int16_t yRange; // largest offset, in y steps
        BandStyle bandStyle;
        CurveMode curveMode;
    };

    virtual ~CurveScale() = default;

    // A y that this scale accepts for a point at pixel x.
    virtual int ConstrainY(int x, int y, uint8_t gain) const = 0;
    // The 256 output values of the first `count` pixel points.
    virtual CurveTable BuildTable(const CurvePoints& points, int count, uint8_t gain) const = 0;
    // Pixel points to the (input, output, flag) points of an adjustment file.
    virtual CurvePoints ToFilePoints(const CurvePoints& points, int count, uint8_t gain) const = 0;
    // File points to pixel points; with none (nullptr), the scale's neutral curve.
    virtual CurvePoints FromFilePoints(const CurvePoints* filePoints, uint8_t gain) const = 0;

    int xStep() const { return m_xStep; }
    int yStep() const { return m_yStep; }
    int xMax() const { return m_xMax; }
    int yRange() const { return m_yRange; }
    BandStyle bandStyle() const { return m_bandStyle; }
    CurveMode curveMode() const { return m_curveMode; }

    int width() const { return m_width; }
    int height() const { return m_height; }
    int margin() const { return m_margin; }
    int zeroLine() const { return m_zeroLine; }
    // Pixels on either side of the zero line that a point may move.
    int band() const { return m_band; }

    // CMY graphs are drawn upside down: a stored y is mirrored about the zero
    // line before it becomes a table value, and a mouse y is wrapped within
    // the height before it is read. RGB graphs do neither.
    int mirrorY(int y) const;
    int wrapY(int y) const;

protected:
    explicit CurveScale(const Parameters& parameters);

    // Input value of a pixel column.
    int inputAt(int x) const;
    // A gain of 0 would divide by zero; no file of this program carries one,
    // so a damaged file's 0 is read as the 1 that every page uses.
    static int effectiveGain(uint8_t gain) { return gain == 0 ? 1 : gain; }
    // File values are 16-bit; wider ones are held to that range so that no
    // conversion below can overflow.
    static int fileValue(int32_t v);

private:
    int16_t m_xStep;
    int16_t m_yStep;
    int16_t m_xMax;
    int16_t m_yRange;
    BandStyle m_bandStyle;
    CurveMode m_curveMode;
    int16_t m_width;
    int16_t m_margin;
    int16_t m_zeroLine;
    int16_t m_height;
    int16_t m_band;
};
