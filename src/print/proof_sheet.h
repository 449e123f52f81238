#pragma once

// The pictures of the before-and-after proof: the test picture twice, side
// by side at the same size, each with a 21-step gray ramp (0 to 100 % in
// steps of 5 %) under it, the left half put through the "before" correction
// and the right half through the "after" one. The program corrects the
// pixels itself, at the page's own resolution, and places them one image
// pixel to one device pixel: the sheet is printed with the queue's gray
// balance off, so every pixel of the right half is exactly the after tables'
// image of the picture pixel its left twin shows through the before tables.
// The text block beside them is the chart layouts'.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

class Picture;
class QPainter;
struct ChartRequest;
struct PageMetrics;

class ProofSheet
{
public:
    static constexpr int RampSteps = 21;
    static constexpr int Halves = 2; // 0 before (left), 1 after (right)

    // The layout on `page` for a test picture of `pictureSize` pixels (an
    // empty size for none: the ramps then stand alone).
    ProofSheet(const PageMetrics& page, const QSize& pictureSize);

    // The level of ramp step `step` (0..20): 5 step % of gray, so step 0 is
    // paper white (255) and step 20 full black (0).
    static int rampLevel(int step);

    // Device-pixel rectangles of each half's picture, ramp and ramp step.
    QRect pictureRect(int half) const;
    QRect rampRect(int half) const;
    QRect rampStep(int half, int step) const;

    // Draws both halves of `request` with `picture` (which may be null), the
    // captions above them and the percentages under the ramps.
    void draw(QPainter& painter, const Picture& picture, const ChartRequest& request) const;

private:
    QImage scaledPicture(const Picture& picture) const;
    QImage rampImage() const;
    void drawCaption(QPainter& painter, int half, const QString& face) const;
    void drawPercentages(QPainter& painter, int half, const QString& face) const;

    const PageMetrics& m_page;
    QSize m_picture; // the picture's size on the page, in device pixels
    int m_halfWidth = 0;
    int m_stepWidth = 0;
    std::array<int, Halves> m_left{};
};
