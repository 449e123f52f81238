/*
 * Builds the emblem and the logo on demand: each public call picks a size and background and hands
 * them to drawBadge, which paints the shared mark, sized to the picture's height, with the product
 * name beside it. The emblem keeps its transparency and a device pixel ratio, while the logo is
 * painted on white and converted to an opaque format.
 */
#include "render/artwork.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

constexpr QSize SmallEmblem(120, 32);
constexpr QSize LargeEmblem(228, 54);
constexpr QSize LogoSize(240, 60);

// The mark shared by emblem and logo: a wedge of five gray steps under a
// drop of ink, in a square of side `side` at the painter's origin.
void drawMark(QPainter& painter, int side)
{
    // The mark is laid out on a 10 by 10 grid, so with side 28 one unit is 2.8 pixels.
    const double unit = side / 10.0;
    for (int step = 0; step < 5; ++step) {
        const int gray = 30 + step * 45;
        painter.fillRect(QRectF(step * 2 * unit, 7 * unit, 2 * unit, 3 * unit),
                         QColor(gray, gray, gray));
    }
    QPainterPath drop;
    drop.moveTo(5 * unit, 0);
    drop.cubicTo(6 * unit, 2 * unit, 8 * unit, 3.5 * unit, 8 * unit, 5 * unit);
    drop.cubicTo(8 * unit, 6.2 * unit, 6.6 * unit, 6.6 * unit, 5 * unit, 6.6 * unit);
    drop.cubicTo(3.4 * unit, 6.6 * unit, 2 * unit, 6.2 * unit, 2 * unit, 5 * unit);
    drop.cubicTo(2 * unit, 3.5 * unit, 4 * unit, 2 * unit, 5 * unit, 0);
    painter.fillPath(drop, QColor(32, 64, 112));
}

// Mark on the left, the product name beside it.
QImage drawBadge(QSize size, const QColor& background, qreal ratio = 1.0)
{
    // The buffer is the logical size times ratio, rounded up, so a 120 x 32 emblem at ratio 1.5 is
    // 180 x 48 pixels, and setting the ratio keeps painting in logical units.
    QImage image(qCeil(size.width() * ratio), qCeil(size.height() * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = size.height() - 4;
    painter.translate(2, 2);
    drawMark(painter, side);
    painter.translate(-2, -2);

    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // The text is 9/20 of the height in integer pixels: 14 on the 32-high emblem, 24 on the
    // 54-high one and 27 on the logo.
    font.setPixelSize(size.height() * 9 / 20);
    painter.setFont(font);
    painter.setPen(QColor(32, 64, 112));
    const QRect textArea(side + 8, 0, size.width() - side - 10, size.height());
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quillmere"));
    return image;
}

} // namespace

QSize Artwork::emblemSize(EmblemForm form)
{
    return form == EmblemForm::Large ? LargeEmblem : SmallEmblem;
}

QImage Artwork::emblem(EmblemForm form, qreal ratio)
{
    return drawBadge(emblemSize(form), Qt::transparent, ratio);
}

QImage Artwork::logo()
{
    return drawBadge(LogoSize, Qt::white).convertToFormat(QImage::Format_RGB32);
}
