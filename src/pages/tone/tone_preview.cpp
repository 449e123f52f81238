/*
 * Shows the last renderer given to it. Each paint draws the strips into a page-sized canvas at the
 * screen's pixel ratio and copies the preview area over a white fill.
 */
#include "pages/tone/tone_preview.h"

#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QPainter>

namespace {

const QRect kPreviewArea(0, 0, TonePreview::Width, TonePreview::Height);

} // namespace

TonePreview::TonePreview(QWidget* parent) : QWidget(parent)
{
    // The paint fills the widget's whole rectangle itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tableText(Str::PreviewName));
    setAccessibleDescription(tableText(Str::TonePreviewDescription));
}

void TonePreview::setStrips(const GrayStripRenderer& strips)
{
    m_strips = strips;
    update();
}

void TonePreview::paintEvent(QPaintEvent*)
{
    QPainter screen(this);
    // Drawn at the screen's own pixel density, so that the preview stays sharp.
    m_canvas.create(OffscreenCanvas::PageWidth, OffscreenCanvas::PageHeight, devicePixelRatioF());
    screen.fillRect(rect(), Qt::white);
    if (QPainter* canvas = m_canvas.begin(kPreviewArea))
        m_strips.drawScreen(*canvas, kPreviewArea);
    m_canvas.present(screen, kPreviewArea);
}
