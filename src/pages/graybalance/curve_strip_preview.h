#pragma once

// The preview of the curve editor: the gray strips of three edited curves
// as the renderer draws them for the screen, drawn off screen and copied in
// one step so that a drag never shows a half-drawn preview. It only looks at
// the curves; the page tells it when to redraw (update()).

#include "render/gray_strip_renderer.h"
#include "render/offscreen_canvas.h"

#include <QWidget>
#include <optional>

class CurveStripPreview : public QWidget
{
    Q_OBJECT

public:
    explicit CurveStripPreview(QWidget* parent = nullptr);

    // The curves to show (borrowed, they must outlive the preview or be
    // replaced first); until then the preview is white.
    void setCurves(const GrayStripRenderer::CurveSet& curves);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<GrayStripRenderer::CurveSet> m_curves;
    GrayStripRenderer m_renderer;
    OffscreenCanvas m_canvas;
};
