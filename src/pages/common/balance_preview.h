#pragma once

// The preview of an adjustment page: the gray strips of a balance state as
// the renderer draws them for the screen, drawn off screen and copied in one
// step so that a spin click never shows a half-drawn preview. It only looks
// at the balance state; the page tells it when to redraw (update()).

#include "render/gray_strip_renderer.h"
#include "render/offscreen_canvas.h"

#include <QWidget>

class BalanceState;

class BalancePreview : public QWidget
{
    Q_OBJECT

public:
    explicit BalancePreview(QWidget* parent = nullptr);

    // The state to show (borrowed; nullptr shows white) and the points the
    // strips mark.
    void setState(const BalanceState* state, GrayStripRenderer::BalancePoints points);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const BalanceState* m_state = nullptr;
    GrayStripRenderer::BalancePoints m_points = GrayStripRenderer::BalancePoints::Main;
    GrayStripRenderer m_renderer;
    OffscreenCanvas m_canvas;
};
