#pragma once

// Copies a rectangle of a screen picture (a page's preview) onto another
// surface, usually a printer page, smoothly stretched to the destination
// rectangle. Parts of the source rectangle outside the picture are not drawn.

#include <QRect>

class QImage;
class QPainter;

// False, and nothing drawn, when the source is empty or a rectangle is.
bool copyRegion(QPainter& destination, const QRect& destinationRect, const QImage& source,
                const QRect& sourceRect);
