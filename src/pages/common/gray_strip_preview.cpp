#include "pages/common/gray_strip_preview.h"

#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QPainter>

namespace {

// The strips are laid out for this fixed area whatever the widget's size; a
// smaller widget clips them.
const QRect kPreviewArea(0, 0, GrayStripRenderer::ScreenWidth, GrayStripRenderer::ScreenHeight);

int descriptionOf(GrayStripRenderer::Layout layout)
{
    using Layout = GrayStripRenderer::Layout;
    switch (layout) {
    case Layout::Curves:
    case Layout::CurvesHidden:
        return Str::CurvePreviewDescription;
    case Layout::Tone:
        return Str::TonePreviewDescription;
    case Layout::LevelList:
    case Layout::FourPoint:
    case Layout::ExtraPoint:
        break;
    }
    return Str::BalancePreviewDescription;
}

} // namespace

GrayStripPreview::GrayStripPreview(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tableText(Str::PreviewName));
}

void GrayStripPreview::setStrips(GrayStripRenderer strips)
{
    setAccessibleDescription(tableText(descriptionOf(strips.layout())));
    m_strips = std::move(strips);
    update();
}

QSize GrayStripPreview::sizeHint() const
{
    return kPreviewArea.size();
}

void GrayStripPreview::paintEvent(QPaintEvent*)
{
    QPainter screen(this);
    screen.fillRect(rect(), Qt::white);
    // Drawn at the screen's own pixel density, so that the preview stays sharp.
    m_canvas.create(OffscreenCanvas::PageWidth, OffscreenCanvas::PageHeight, devicePixelRatioF());
    QPainter* canvas = m_canvas.begin(kPreviewArea);
    if (canvas != nullptr && m_strips)
        m_strips->drawScreen(*canvas, kPreviewArea);
    m_canvas.present(screen, kPreviewArea);
}
