/*
 * Copies a rectangle of a picture onto a rectangle of the page, one band of rows at a time. Each
 * band of stored rows becomes an image with its top row first, drawn into the device rows the
 * linear mapping gives it. Every band's edges come from that one mapping, so each band ends
 * exactly where the next one begins.
 */
#include "print/stretch_picture.h"

#include "render/painter_state.h"
#include "render/picture.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {

// The rows [top, top + rows) of the picture as an image, top row first.
QImage bandImage(const Picture& picture, int left, int top, int width, int rows)
{
    // Format_BGR888 holds three bytes a pixel, matching the 3 * width bytes copied per row; a null
    // image (the allocation failed) is returned as it is, and the caller stops on it.
    QImage image(width, rows, QImage::Format_BGR888);
    if (image.isNull())
        return image;
    for (int row = 0; row < rows; ++row) {
        // The picture stores its rows bottom up: in a picture 100 rows high, picture row 0 is
        // stored row 99.
        const int storedRow = picture.height() - 1 - (top + row);
        const std::uint8_t* from =
            picture.pixels() + std::int64_t(storedRow) * picture.stride() + 3 * std::int64_t(left);
        std::memcpy(image.scanLine(row), from, 3 * std::size_t(width));
    }
    return image;
}

} // namespace

void stretchPicture(QPainter& painter, const Picture& picture, const QRect& source,
                    const QRect& destination, Stretch stretch)
{
    if (picture.isNull() || source.isEmpty() || destination.isEmpty())
        return;
    // Clipping keeps bandImage inside the picture, while the mapping still uses the unclipped
    // source, so the visible part lands where it would in the whole stretch.
    const QRect visible = source.intersected(QRect(0, 0, picture.width(), picture.height()));
    if (visible.isEmpty())
        return;
    const PainterState state(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, stretch == Stretch::Smooth);

    // Source x and y map linearly onto the destination; a source row r
    // (relative to source.top()) starts at destination row yAt(r).
    const auto xAt = [&](int x) {
        // The 64-bit product stops the offset times the destination width from overflowing int
        // before the division.
        return destination.left() +
               int((std::int64_t(x - source.left()) * destination.width()) / source.width());
    };
    const auto yAt = [&](int y) {
        return destination.top() +
               int((std::int64_t(y - source.top()) * destination.height()) / source.height());
    };
    const int left = xAt(visible.left());
    const int right = xAt(visible.left() + visible.width());
    const int band = Picture::bandRows(picture.stride());
    for (int top = visible.top(); top <= visible.bottom(); top += band) {
        const int rows = std::min(band, visible.bottom() + 1 - top);
        const int y0 = yAt(top);
        // Example: 10 source rows onto 25 device rows with bands of 4 rows start bands at rows 0,
        // 4 and 8, which map to 0, 10 and 20, and the last ends at 25.
        const int y1 = yAt(top + rows);
        // A band that the mapping shrinks to no device rows is skipped.
        if (y1 <= y0 || right <= left)
            continue;
        const QImage image = bandImage(picture, visible.left(), top, visible.width(), rows);
        if (image.isNull())
            return;
        painter.drawImage(QRect(left, y0, right - left, y1 - y0), image);
    }
}
