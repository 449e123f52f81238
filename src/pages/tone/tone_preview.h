#pragma once

// The preview of the gray tone page: the gray strips of the gray balance
// with the tone taken off, above the balance alone, as the renderer draws
// them for the screen. It draws off screen and copies the result in one
// step. It keeps the strips it was last given; filling them is the page's.

#include "render/gray_strip_renderer.h"
#include "render/offscreen_canvas.h"

#include <QWidget>

class TonePreview : public QWidget
{
    Q_OBJECT

public:
    // The part of the renderer's screen layout that the tone strips use.
    static constexpr int Width = GrayStripRenderer::ScreenWidth;
    static constexpr int Height = 195;

    explicit TonePreview(QWidget* parent = nullptr);

    void setStrips(const GrayStripRenderer& strips);

    QSize sizeHint() const override { return {Width, Height}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GrayStripRenderer m_strips;
    OffscreenCanvas m_canvas;
};
