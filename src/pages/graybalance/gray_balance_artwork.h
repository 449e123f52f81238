#pragma once

// The pictures of the gray balance pages: the icons of the start page's four
// ways on and of the print buttons, the two curve-mode pictures and the
// picture of a sheet going into the printer. They are drawn with a painter
// when asked for, so no picture files travel with the program; where they
// are shown is the pages' business.

#include <QIcon>
#include <QPixmap>

class GrayBalanceArtwork
{
public:
    static constexpr int IconSize = 32;

    // A gray ramp with the four main points marked.
    static QIcon fourPoints();
    // The same ramp with four more, hollow, points between them.
    static QIcon extraPoints();
    // A patch hexagon with a finer one inside it, around a cross hair.
    static QIcon realignment();
    // A curve with its control points on a grid.
    static QIcon curveEditor();
    // A printer with a sheet coming out.
    static QIcon print();

    // Three curves in the colours the curve editor uses in each mode.
    static QPixmap rgbCurves();
    static QPixmap cmyCurves();

    // A sheet of paper being fed into a printer, for the reference chart page.
    static QPixmap loadPaper();
};
