#include "render/offscreen_canvas.h"

#include <QPainter>

OffscreenCanvas::OffscreenCanvas() = default;

OffscreenCanvas::~OffscreenCanvas() = default;

bool OffscreenCanvas::create(int width, int height)
{
    if (isCreated())
        return true;
    if (width <= 0 || height <= 0)
        return false;
    m_image = QImage(width, height, QImage::Format_RGB32);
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
    screen.drawImage(destination, m_image, m_rect);
    screen.restore();
}
