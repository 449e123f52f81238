/*
 * Draws the source rectangle scaled into the destination rectangle with smooth filtering, inside a
 * save and restore, so the painter's render hints come back unchanged.
 */
#include "render/copy_region.h"

#include <QImage>
#include <QPainter>

bool copyRegion(QPainter& destination, const QRect& destinationRect, const QImage& source,
                const QRect& sourceRect)
{
    if (source.isNull() || sourceRect.isEmpty() || destinationRect.isEmpty())
        return false;
    destination.save();
    destination.setRenderHint(QPainter::SmoothPixmapTransform);
    destination.drawImage(destinationRect, source, sourceRect);
    destination.restore();
    return true;
}
