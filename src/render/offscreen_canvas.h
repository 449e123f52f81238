#pragma once

// The memory surface a page draws its preview into before copying it to the
// screen, so that the screen never shows a half-drawn preview. Every page
// makes one of 650 x 500 pixels. What is drawn is the page's; the canvas only
// clears the area, hands out a painter and copies the result.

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

    // Makes the surface, once: a second call keeps the first surface. False
    // when the size is not positive.
    bool create(int width = PageWidth, int height = PageHeight);
    bool isCreated() const { return !m_image.isNull(); }

    // Starts a drawing of `rect`: the area is filled with white and drawing
    // is kept inside it. The painter stays valid until present() or the next
    // begin(). Nullptr while the surface has not been created.
    QPainter* begin(const QRect& rect);

    // Ends the drawing and copies its rectangle into `destination` on
    // `screen`, smoothly stretched when the sizes differ.
    void present(QPainter& screen, const QRect& destination);

    // The rectangle of the last drawing, which a chart copies for print.
    const QRect& rect() const { return m_rect; }
    int width() const { return m_rect.width(); }
    int height() const { return m_rect.height(); }
    const QImage& image() const { return m_image; }
    // A copy of the last drawing's rectangle, as a chart prints it.
    QImage drawing() const { return m_image.copy(m_rect); }

private:
    QImage m_image;
    QRect m_rect;
    std::unique_ptr<QPainter> m_painter;
};
