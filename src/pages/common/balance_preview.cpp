/*
 * Shows the gray strips of a borrowed balance state. setState stores the pointer and the points
 * and then schedules a repaint. paintEvent fills the widget white, draws the strips into an
 * offscreen canvas for the fixed preview area, and then copies that area to the screen.
 */
#include "pages/common/balance_preview.h"

#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QPainter>

namespace {

// The strips are laid out for this fixed area whatever the widget's size; a
// smaller widget clips them.
const QRect kPreviewArea(0, 0, GrayStripRenderer::ScreenWidth, GrayStripRenderer::ScreenHeight);

} // namespace

BalancePreview::BalancePreview(QWidget* parent) : QWidget(parent)
{
    // Opaque painting is set because paintEvent fills the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tableText(Str::PreviewName));
    setAccessibleDescription(tableText(Str::BalancePreviewDescription));
}

void BalancePreview::setState(const BalanceState* state, GrayStripRenderer::BalancePoints points)
{
    m_state = state;
    m_points = points;
    update();
}

void BalancePreview::paintEvent(QPaintEvent*)
{
    QPainter screen(this);
    screen.fillRect(rect(), Qt::white);
    m_canvas.create(OffscreenCanvas::PageWidth, OffscreenCanvas::PageHeight, devicePixelRatioF());
    QPainter* canvas = m_canvas.begin(kPreviewArea);
    if (canvas != nullptr && m_state != nullptr) {
        m_renderer.fillFromBalance(*m_state, m_points);
        m_renderer.drawScreen(*canvas, kPreviewArea);
    }
    m_canvas.present(screen, kPreviewArea);
}
