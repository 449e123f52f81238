#pragma once

// The drawing steps that every gray strip is made of: ramps, ticks with their
// labels, point markers, chart numbers, control point cells and the black
// point line, each on one strip's scale. Every step sets its own pen, brush
// and font and leaves the painter as it found it. Which steps go into which
// strip is the GrayStripRenderer's business.

#include "render/gray_strip_data.h"
#include "render/strip_scale.h"

#include <QColor>
#include <QFont>

class QPainter;
class QRect;

class StripPainter
{
public:
    enum class LabelStyle
    {
        Percent, // "10%" .. "90%" of gray
        Value,   // the input value 255 .. 0 under each 10 % tick
    };
    enum class NumberPlace
    {
        Below, // top of the text on the strip's bottom edge
        Above, // text ending about on the strip's top edge
    };
    enum class CellStyle
    {
        Coloured, // the point's own colour
        Dark,     // gray 102, the gray points on paper
        Light,    // gray 153, the other points on paper
    };

    explicit StripPainter(QPainter& painter) : m_painter(painter) {}

    void fill(const QRect& rect, const QColor& colour);
    // A one-pixel outline on the rectangle's own border pixels.
    void frame(const QRect& rect, const QColor& colour);

    // Cells of width w from position 200 down to 0, coloured through `tables`
    // from input value `base` at the left to 255 at the right.
    void tableRamp(const StripScale& scale, const GrayStripData::TableSet& tables, int base, int w);
    // The same cells coloured with each position's level through `tables`.
    void levelRamp(const StripScale& scale, const GrayStripData::LevelTable& levels,
                   const GrayStripData::TableSet& tables, int w);
    // A tick every w positions, white on the dark part and black on the
    // light part, labelled at every 10 %.
    void ticks(const StripScale& scale, int w, LabelStyle style);
    // A cell of four positions at each gray point in use, in the colour of
    // its level; light ones get a gray frame so that they show on white.
    void pointMarkers(const StripScale& scale, const GrayStripData::PatchNumbers& patches,
                      const GrayStripData::PointLevels& levels,
                      const GrayStripData::TableSet& tables);
    // The three-digit chart number of each gray point in use, the darkest
    // point counting as chart 3.
    void chartNumbers(const StripScale& scale, const GrayStripData::PatchNumbers& patches,
                      NumberPlace place);
    // A cell of two positions at each interior point of the set.
    void controlCells(const StripScale& scale, const GrayStripData::PointSet& points,
                      CellStyle style);
    // A line from the black point (`level` of 255 across the band) on the
    // top edge down to the band's bottom-left corner.
    void blackPointLine(const StripScale& band, int level);

    // The colour of input value v through the tables; values outside
    // 0..255 are held to the nearest end.
    static QColor tableColour(const GrayStripData::TableSet& tables, int v);
    // A font of the string-table family `familyId` at `tenths` of a point, as
    // the 96-pixels-per-inch screen measures it: the strips scale their text
    // with their width, not with the resolution of the device.
    static QFont stripFont(int familyId, int tenths);

private:
    void text(const QString& text, int left, int top, const QColor& colour, const QFont& font);

    QPainter& m_painter;
};
