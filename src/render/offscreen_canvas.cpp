/*
 * Holds one RGB32 image and at most one open painter on it: begin opens a painter clipped to a
 * rectangle, and present or the next begin ends it before the image is read or drawn again.
 */
#include "render/offscreen_canvas.h"

#include <QPainter>
#include <QtMath>

OffscreenCanvas::OffscreenCanvas() = default;

OffscreenCanvas::~OffscreenCanvas() = default;

namespace {

// The device pixels of a logical rectangle at `ratio`.
QRectF devicePixels(const QRect& rect, qreal ratio)
{
    return QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio,
                  rect.height() * ratio);
}

} // namespace

bool OffscreenCanvas::create(int width, int height, qreal ratio)
{
    if (isCreated() && m_image.devicePixelRatio() == ratio)
        return true;
    if (width <= 0 || height <= 0 || !(ratio > 0))
        return false;
    // The open painter works on m_image, so it is ended before the image is replaced.
    m_painter.reset();
    // Rounding up covers every logical pixel: 650 × 500 at 1.25 gives 813 × 625.
    m_image = QImage(qCeil(width * ratio), qCeil(height * ratio), QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::white);
    return !m_image.isNull();
}

QPainter* OffscreenCanvas::begin(const QRect& rect)
{
    if (!isCreated())
        return nullptr;
    m_painter.reset(); // a drawing left open ends here
    m_rect = rect;
    m_painter = std::make_unique<QPainter>(&m_image);
    m_painter->setClipRect(rect);
    m_painter->fillRect(rect, Qt::white);
    return m_painter.get();
}

void OffscreenCanvas::present(QPainter& screen, const QRect& destination)
{
    m_painter.reset();
    if (!isCreated() || m_rect.isEmpty())
        return;
    screen.save();
    screen.setRenderHint(QPainter::SmoothPixmapTransform);
    // The source is the last drawing's rectangle in device pixels; 650 × 500 at ratio 2 reads 1300
    // × 1000.
    screen.drawImage(QRectF(destination), m_image, devicePixels(m_rect, ratio()));
    screen.restore();
}

QImage OffscreenCanvas::drawing() const
{
    return m_image.copy(devicePixels(m_rect, ratio()).toAlignedRect());
}
