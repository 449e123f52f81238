/*
 * Draws the wizard's pictures with a QPainter into in-memory images each time one is asked for.
 * Each call builds a fresh picture. Icons are IconSize-square images on a transparent background,
 * and the larger pictures sit on opaque white. The helpers share one outline colour and draw the
 * parts that recur: the ramp, the dots and the printer body. Coordinates ending in .5 put 1-pixel
 * lines on pixel centres, so antialiased frames stay sharp.
 */
#include "pages/graybalance/gray_balance_artwork.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// One dark gray for every frame, dot edge and outline, so all the pictures share one edge colour.
constexpr QColor kOutline(60, 60, 60);

QImage blankImage(int width, int height)
{
    // The premultiplied ARGB format keeps the icon's edges transparent, so it shows against any
    // button background.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before anything is painted on it.
    image.fill(Qt::transparent);
    return image;
}

// A ramp from 100 % gray on the left to white on the right, as the previews
// and printed strips show it, with a frame.
void drawRamp(QPainter& painter, const QRectF& rect)
{
    // The gradient runs between the rect's left and right edges, so a gray fraction g sits at
    // right - g * width.
    QLinearGradient ramp(rect.topLeft(), rect.topRight());
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(1, Qt::white);
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(ramp);
    painter.drawRect(rect);
}

void drawDot(QPainter& painter, QPointF centre, double radius, bool hollow)
{
    painter.setPen(QPen(kOutline, 1.2));
    painter.setBrush(hollow ? QColor(Qt::white) : QColor(200, 30, 30));
    painter.drawEllipse(centre, radius, radius);
}

// A ramp with points at the four main grays (90 %, 70 %, 45 % and 20 %, from
// the left) and optionally the hollow extra points between them.
QIcon rampIcon(bool withExtras)
{
    QImage image = blankImage(GrayBalanceArtwork::IconSize, GrayBalanceArtwork::IconSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ramp spans x 2.5 to 29.5 and y 11.5 to 21.5. The main dots go above it and the extra
    // dots below it.
    const QRectF ramp(2.5, 11.5, 27, 10);
    drawRamp(painter, ramp);
    constexpr std::array<double, 4> mainGrays = {0.9, 0.7, 0.45, 0.2};
    constexpr std::array<double, 4> extraGrays = {0.8, 0.58, 0.32, 0.1};
    if (withExtras) {
        // For the extra point 0.8 the dot lands at 29.5 - 0.8 * 27 = 7.9, just right of the main
        // 0.9 dot at 5.2.
        for (double gray : extraGrays)
            drawDot(painter, {ramp.right() - gray * ramp.width(), 25.5}, 2.5, true);
    }
    // The main points are drawn after the extras, as larger filled dots above the ramp.
    for (double gray : mainGrays)
        drawDot(painter, {ramp.right() - gray * ramp.width(), 6.5}, 3, false);
    return QIcon(QPixmap::fromImage(image));
}

QPolygonF hexagon(QPointF centre, double radius)
{
    QPolygonF polygon;
    for (int corner = 0; corner < 6; ++corner) {
        // Corners step by 60° from a 30° start, so one corner sits straight above the centre and
        // one straight below.
        const double angle = std::numbers::pi / 3 * corner + std::numbers::pi / 6;
        polygon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return polygon;
}

// Three rising curves with slightly different bends, one per channel.
QPixmap curvesPicture(const std::array<QColor, 3>& colours)
{
    constexpr int width = 64;
    constexpr int height = 48;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(224, 224, 224), 1));
    // With width 64 and a step of 14, the vertical grid lines fall at x 8, 22, 36 and 50.
    for (int x = 8; x < width; x += 14)
        painter.drawLine(x, 2, x, height - 3);
    for (int y = 8; y < height; y += 10)
        painter.drawLine(2, y, width - 3, y);
    // Each bend moves the quadratic control point along the other diagonal. With bend 0 it lands
    // at (32, 24), the midpoint of (4, 44)–(60, 4), so the middle curve is a straight line. -16
    // bows the curve below that line and +16 bows it above.
    constexpr std::array<double, 3> bends = {-16, 0, 16};
    for (int channel = 0; channel < 3; ++channel) {
        QPainterPath path({4, height - 4.0});
        path.quadTo(QPointF(width / 2.0 + bends[channel], height / 2.0 - bends[channel]),
                    QPointF(width - 4.0, 4));
        painter.setPen(QPen(colours[channel], 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.setPen(QPen(kOutline, 1));
    // Width and height minus 1 keep the 1-pixel frame inside the image.
    painter.drawRect(0, 0, width - 1, height - 1);
    return QPixmap::fromImage(image);
}

void drawPrinterBody(QPainter& painter, const QRectF& body)
{
    painter.setPen(QPen(kOutline, 1.5));
    painter.setBrush(QColor(150, 155, 165));
    // The corner radius and the dark slot are fractions of the body, so the same shape scales from
    // the 27×13 icon to the 210×70 picture.
    painter.drawRoundedRect(body, body.height() * 0.15, body.height() * 0.15);
    painter.setBrush(QColor(70, 70, 75));
    // The slot is 70 % of the body's width with a 15 % margin on each side, at 55 % of its height.
    painter.drawRect(QRectF(body.left() + body.width() * 0.15, body.top() + body.height() * 0.55,
                            body.width() * 0.7, body.height() * 0.12));
}

} // namespace

QIcon GrayBalanceArtwork::fourPoints()
{
    return rampIcon(false);
}

QIcon GrayBalanceArtwork::extraPoints()
{
    return rampIcon(true);
}

QIcon GrayBalanceArtwork::realignment()
{
    // Two concentric hexagons of radius 14 and 8 around the centre, with a red cross drawn over
    // both.
    QImage image = blankImage(IconSize, IconSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(16, 16);
    painter.setPen(QPen(kOutline, 1.5));
    painter.setBrush(QColor(190, 190, 190));
    painter.drawPolygon(hexagon(centre, 14));
    painter.setBrush(QColor(128, 128, 128));
    painter.drawPolygon(hexagon(centre, 8));
    painter.setPen(QPen(QColor(200, 30, 30), 1.5));
    painter.drawLine(QPointF(16, 4), QPointF(16, 28));
    painter.drawLine(QPointF(4, 16), QPointF(28, 16));
    return QIcon(QPixmap::fromImage(image));
}

QIcon GrayBalanceArtwork::curveEditor()
{
    QImage image = blankImage(IconSize, IconSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(1.5, 1.5, 29, 29));
    QPainterPath curve({3, 29});
    curve.cubicTo(QPointF(12, 24), QPointF(14, 8), QPointF(29, 3));
    painter.setPen(QPen(QColor(30, 30, 200), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
    for (QPointF point : {QPointF(10, 22), QPointF(18, 10)})
        drawDot(painter, point, 2.5, false);
    return QIcon(QPixmap::fromImage(image));
}

QIcon GrayBalanceArtwork::print()
{
    QImage image = blankImage(IconSize, IconSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(Qt::white);
    // The sheet going in is drawn before the body, so the body hides its lower 2 pixels.
    painter.drawRect(QRectF(8.5, 2.5, 15, 10)); // the sheet going in
    drawPrinterBody(painter, QRectF(2.5, 10.5, 27, 13));
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(Qt::white);
    // The printed sheet is drawn after the body, so it lies in front of the lower edge.
    painter.drawRect(QRectF(8.5, 19.5, 15, 10)); // the printed sheet
    QLinearGradient ramp(QPointF(10, 0), QPointF(22, 0));
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(1, Qt::white);
    // The strip starts at y 24, below the body's bottom edge at 23.5, so the whole of it shows on
    // the sheet.
    painter.fillRect(QRectF(10, 24, 12, 3), ramp);
    return QIcon(QPixmap::fromImage(image));
}

QPixmap GrayBalanceArtwork::rgbCurves()
{
    return curvesPicture({QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)});
}

QPixmap GrayBalanceArtwork::cmyCurves()
{
    return curvesPicture({QColor(0, 255, 255), QColor(255, 0, 255), QColor(255, 255, 0)});
}

QPixmap GrayBalanceArtwork::loadPaper()
{
    constexpr int width = 240;
    constexpr int height = 170;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The sheet, slanted into the feed slot at the back of the printer.
    QPolygonF sheet;
    // The sheet is narrower at the top than at the bottom, and its bottom edge at y 80 lies inside
    // the body.
    sheet << QPointF(70, 10) << QPointF(170, 10) << QPointF(185, 80) << QPointF(55, 80);
    painter.setPen(QPen(kOutline, 1.5));
    painter.setBrush(Qt::white);
    painter.drawPolygon(sheet);
    // The body is drawn after the sheet and covers it from y 70 down, so the sheet seems to enter
    // the slot.
    drawPrinterBody(painter, QRectF(15, 70, 210, 70));

    // An arrow that shows the way in.
    painter.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(120, 22), QPointF(120, 58));
    QPolygonF head;
    // The head spans y 50 to 66, overlapping the shaft's end at 58 so the two join without a gap.
    head << QPointF(108, 50) << QPointF(132, 50) << QPointF(120, 66);
    // The head is filled without the thick round-capped pen, which would otherwise blunt its tip.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawPolygon(head);

    // Below it, the gray ramp of the chart that will come out.
    drawRamp(painter, QRectF(40.5, 150.5, 160, 10));
    return QPixmap::fromImage(image);
}
