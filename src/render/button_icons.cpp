#include "render/button_icons.h"

#include "render/painter_state.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

const QColor kInk(32, 64, 112);
const QColor kOutline(60, 60, 60);

using Drawing = std::function<void(QPainter&)>;

// One drawing, which works in a 32 x 32 box, made `side` pixels square.
QImage drawnImage(const Drawing& draw, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(side) / ButtonIcons::Side, double(side) / ButtonIcons::Side);
    draw(painter);
    return image;
}

// One icon from one drawing, made at the base side and twice that, so that a
// button on a dense screen stays sharp.
QIcon drawnIcon(const Drawing& draw)
{
    QIcon icon;
    for (const int side : {ButtonIcons::Side, 2 * ButtonIcons::Side})
        icon.addPixmap(QPixmap::fromImage(drawnImage(draw, side)));
    return icon;
}

// A ramp of gray steps from black to white across `rect`.
void drawGraySteps(QPainter& painter, const QRectF& rect, int steps)
{
    const double width = rect.width() / steps;
    for (int i = 0; i < steps; ++i) {
        const int gray = 255 * i / (steps - 1);
        painter.fillRect(QRectF(rect.left() + i * width, rect.top(), width, rect.height()),
                         QColor(gray, gray, gray));
    }
    PainterState state(painter);
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
}

void drawPrinter(QPainter& painter)
{
    PainterState state(painter);
    painter.setPen(QPen(kOutline, 1.2));
    // The sheet coming out of the printer, with a gray ramp printed on it.
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(8.5, 2.5, 15, 12));
    drawGraySteps(painter, QRectF(10.5, 5.5, 11, 4), 4);
    // The printer's body and its paper slot.
    QLinearGradient body(0, 12, 0, 26);
    body.setColorAt(0, QColor(220, 224, 230));
    body.setColorAt(1, QColor(150, 156, 166));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(2.5, 12.5, 27, 13), 2, 2);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(7.5, 21.5, 17, 7));
    painter.setBrush(QColor(40, 160, 60));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(26, 16.5), 1.5, 1.5);
}

void drawGrayBalance(QPainter& painter)
{
    PainterState state(painter);
    drawGraySteps(painter, QRectF(2.5, 21.5, 27, 8), 5);
    // Three channel curves meeting on the diagonal: the grays made neutral.
    const QColor channels[] = {QColor(220, 40, 40), QColor(40, 170, 60), QColor(40, 80, 220)};
    const double bends[] = {-3.5, 0, 3.5};
    for (int c = 0; c < 3; ++c) {
        QPainterPath curve;
        curve.moveTo(3, 18);
        curve.cubicTo(10, 12 + bends[c], 20, 8 - bends[c], 29, 2);
        painter.setPen(QPen(channels[c], 1.8));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(curve);
    }
}

void drawGrayTone(QPainter& painter)
{
    PainterState state(painter);
    drawGraySteps(painter, QRectF(2.5, 21.5, 27, 8), 5);
    // Three drops of the inks a tone takes a little of.
    const QColor inks[] = {QColor(0, 170, 220), QColor(210, 0, 140), QColor(240, 210, 0)};
    for (int i = 0; i < 3; ++i) {
        const double x = 6 + i * 10;
        QPainterPath drop;
        drop.moveTo(x, 3);
        drop.cubicTo(x + 2, 7, x + 4.5, 10, x + 4.5, 13);
        drop.cubicTo(x + 4.5, 16, x + 2, 18, x, 18);
        drop.cubicTo(x - 2, 18, x - 4.5, 16, x - 4.5, 13);
        drop.cubicTo(x - 4.5, 10, x - 2, 7, x, 3);
        painter.setPen(QPen(kOutline, 0.8));
        painter.setBrush(inks[i]);
        painter.drawPath(drop);
    }
}

void drawSettings(QPainter& painter)
{
    PainterState state(painter);
    // Two file cards, a gray balance one and a gray tone one, clipped together.
    painter.setPen(QPen(kOutline, 1.2));
    painter.setBrush(QColor(235, 238, 244));
    painter.drawRect(QRectF(3.5, 3.5, 17, 21));
    drawGraySteps(painter, QRectF(6.5, 7.5, 11, 4), 4);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(11.5, 8.5, 17, 21));
    const QColor inks[] = {QColor(0, 170, 220), QColor(210, 0, 140), QColor(240, 210, 0)};
    for (int i = 0; i < 3; ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(inks[i]);
        painter.drawEllipse(QPointF(15.5 + i * 4.5, 14), 1.8, 1.8);
    }
    painter.setPen(QPen(kOutline, 1));
    for (int line = 0; line < 3; ++line)
        painter.drawLine(QPointF(14, 19.5 + line * 3), QPointF(26, 19.5 + line * 3));
    painter.setPen(QPen(kInk, 2));
    painter.drawLine(QPointF(9, 1.5), QPointF(9, 12));
}

void drawWindowIcon(QPainter& painter)
{
    PainterState state(painter);
    painter.fillRect(QRectF(0, 0, 32, 32), Qt::white);
    drawGraySteps(painter, QRectF(2.5, 22.5, 27, 7), 5);
    QPainterPath drop;
    drop.moveTo(16, 1);
    drop.cubicTo(19, 6, 24, 10, 24, 14);
    drop.cubicTo(24, 18, 20.5, 20, 16, 20);
    drop.cubicTo(11.5, 20, 8, 18, 8, 14);
    drop.cubicTo(8, 10, 13, 6, 16, 1);
    painter.fillPath(drop, kInk);
}

} // namespace

QIcon ButtonIcons::print()
{
    return drawnIcon(drawPrinter);
}

QIcon ButtonIcons::grayBalance()
{
    return drawnIcon(drawGrayBalance);
}

QIcon ButtonIcons::grayTone()
{
    return drawnIcon(drawGrayTone);
}

QIcon ButtonIcons::settings()
{
    return drawnIcon(drawSettings);
}

QIcon ButtonIcons::window()
{
    return drawnIcon(drawWindowIcon);
}

QImage ButtonIcons::windowPicture(int side)
{
    return drawnImage(drawWindowIcon, side);
}
