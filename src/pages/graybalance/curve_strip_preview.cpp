#include "pages/graybalance/curve_strip_preview.h"

#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QPainter>

namespace {

// The strips are laid out for this fixed area whatever the widget's size; a
// smaller widget clips them.
const QRect kPreviewArea(0, 0, GrayStripRenderer::ScreenWidth, GrayStripRenderer::ScreenHeight);

} // namespace

CurveStripPreview::CurveStripPreview(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tableText(Str::PreviewName));
    setAccessibleDescription(tableText(Str::CurvePreviewDescription));
}

void CurveStripPreview::setCurves(const GrayStripRenderer::CurveSet& curves)
{
    m_curves = curves;
    update();
}

void CurveStripPreview::paintEvent(QPaintEvent*)
{
    QPainter screen(this);
    // Drawn at the screen's own pixel density, so that the preview stays sharp.
    m_canvas.create(OffscreenCanvas::PageWidth, OffscreenCanvas::PageHeight, devicePixelRatioF());
    screen.fillRect(rect(), Qt::white);
    QPainter* canvas = m_canvas.begin(kPreviewArea);
    if (canvas != nullptr && m_curves) {
        m_renderer.fillFromCurves(*m_curves, GrayStripRenderer::CurveDisplay::Shown);
        m_renderer.drawScreen(*canvas, kPreviewArea);
    }
    m_canvas.present(screen, kPreviewArea);
}
