#include "pages/tone/tone_preview.h"

#include <QPainter>

namespace {

const QRect kPreviewArea(0, 0, TonePreview::Width, TonePreview::Height);

} // namespace

TonePreview::TonePreview(QWidget* parent) : QWidget(parent)
{
    m_canvas.create();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TonePreview::setStrips(const GrayStripRenderer& strips)
{
    m_strips = strips;
    update();
}

void TonePreview::paintEvent(QPaintEvent*)
{
    QPainter screen(this);
    screen.fillRect(rect(), Qt::white);
    if (QPainter* canvas = m_canvas.begin(kPreviewArea))
        m_strips.drawScreen(*canvas, kPreviewArea);
    m_canvas.present(screen, kPreviewArea);
}
