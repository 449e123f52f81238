#pragma once

// The memory surface a page draws its preview into before copying it to the
// screen, so that the screen never shows a half-drawn preview. Every page
// makes one of 650 x 500 logical pixels, held at the device pixel ratio of
// the screen it is shown on: every coordinate stays logical, while the
// pixels are the screen's own, so a high-density screen gets a sharp
// preview rather than an enlarged one. What is drawn is the page's; the
// canvas only clears the area, hands out a painter and copies the result.

#include <QImage>
#include <QRect>
#include <memory>

class QPainter;

class OffscreenCanvas
{
public:
    static constexpr int PageWidth = 650;
    static constexpr int PageHeight = 500;

    OffscreenCanvas();
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // Makes the surface of `width` x `height` logical pixels at `ratio`
    // device pixels per logical pixel. A second call keeps the surface unless
    // the ratio differs (the window went to another screen), which makes a
    // new one. False when the size or the ratio is not positive.
    bool create(int width = PageWidth, int height = PageHeight, qreal ratio = 1.0);
    bool isCreated() const { return !m_image.isNull(); }

    // Starts a drawing of `rect`: the area is filled with white and drawing
    // is kept inside it. The painter stays valid until present() or the next
    // begin(). Nullptr while the surface has not been created.
    QPainter* begin(const QRect& rect);

    // Ends the drawing and copies its rectangle into `destination` on
    // `screen`: pixel for pixel when the screen's ratio is the canvas's,
    // smoothly stretched when the sizes differ.
    void present(QPainter& screen, const QRect& destination);

    // The rectangle of the last drawing, which a chart copies for print.
    const QRect& rect() const { return m_rect; }
    int width() const { return m_rect.width(); }
    int height() const { return m_rect.height(); }
    const QImage& image() const { return m_image; }
    qreal ratio() const { return m_image.devicePixelRatio(); }
    // A copy of the last drawing's rectangle at the canvas's own pixels, as a
    // chart prints it.
    QImage drawing() const;

private:
    QImage m_image;
    QRect m_rect;
    std::unique_ptr<QPainter> m_painter;
};
