#pragma once

// The program's own pictures that are drawn rather than loaded: the product
// emblem in its two sizes and the logo printed on every sheet. They are drawn
// on demand with a painter, so no picture files travel with the program. Where
// they are shown is up to the widgets and chart layouts that ask for them.

#include <QImage>
#include <QSize>

class Artwork
{
public:
    enum class EmblemForm
    {
        Small = 0,
        Large = 1
    };

    static QSize emblemSize(EmblemForm form);

    // The emblem on a transparent background, so the window shows through,
    // at `ratio` device pixels per logical pixel of emblemSize.
    static QImage emblem(EmblemForm form, qreal ratio = 1.0);

    // The 240 x 60 logo for printed sheets, on white.
    static QImage logo();
};
