#pragma once

// Draws a rectangle of a Picture stretched exactly onto a rectangle of a
// printed page, whatever the two proportions. Large pictures are handed to
// the painter in bands of rows so that no full-size copy of the picture is
// ever made; the bands meet on whole device pixels, so no seam shows.

class Picture;
class QPainter;
class QRect;

enum class Stretch
{
    Copy,   // nearest pixel: patches and digits keep their edges
    Smooth, // interpolated, for photographs and ramps
};

// Parts of `source` (picture coordinates, top row 0) outside the picture are
// not drawn. Nothing is drawn for an empty picture or rectangle.
void stretchPicture(QPainter& painter, const Picture& picture, const QRect& source,
                    const QRect& destination, Stretch stretch);
