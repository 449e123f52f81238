#pragma once

// The preview of an adjustment page: the gray strips the page last filled, as
// the renderer draws them for the screen. They are drawn off screen and copied
// in one step, so that a spin click or a drag never shows a half-drawn
// preview. The preview keeps its own copy of the strips and looks at nothing
// else: the page fills a renderer from its data and hands it over after every
// change, and whatever the page's data becomes afterwards cannot reach here.

#include "render/gray_strip_renderer.h"
#include "render/offscreen_canvas.h"

#include <QWidget>
#include <optional>

class GrayStripPreview : public QWidget
{
    Q_OBJECT

public:
    explicit GrayStripPreview(QWidget* parent = nullptr);

    // Shows `strips`; until the first strips the preview is white. What a
    // screen reader hears of it follows what the strips show.
    void setStrips(GrayStripRenderer strips);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<GrayStripRenderer> m_strips;
    OffscreenCanvas m_canvas;
};
