/*
 * Lays out and draws the before-and-after proof. The constructor derives each half's left edge and
 * width, the width of a ramp step and the picture's size on the page, all in device pixels. The
 * rect methods derive positions from these. draw stretches the picture once and builds one ramp
 * image. Then, for each half, it draws copies of both corrected through that half's tables, with
 * the caption and the percentages.
 */
#include "print/proof_sheet.h"

#include "platform/table_text.h"
#include "print/chart_request.h"
#include "print/chart_text.h"
#include "print/page_metrics.h"
#include "print/stretch_picture.h"
#include "render/picture.h"
#include "strings/string_ids.h"

#include <QPainter>
#include <algorithm>
#include <span>

namespace {

// Positions and sizes in points.
constexpr int Margin = 20;      // left and right of the two halves
constexpr int Gap = 20;         // between them
constexpr int CaptionTop = 150; // "antes" and "después"
constexpr int PictureTop = 166;
constexpr int RampGap = 6; // between a picture and its ramp
constexpr int RampHeight = 24;
constexpr int PercentGap = 2;    // between a ramp and its percentages
constexpr int PercentRoom = 12;  // kept free under the ramps for them
constexpr int CaptionSize = 100; // tenths of a point
constexpr int PercentSize = 40;
constexpr int PercentStep = 5;

// The image with every pixel put through `tables`.
QImage corrected(const QImage& image, const ChannelTables& tables)
{
    // The copy is corrected, so the scaled image stays untouched for the other half.
    QImage out = image.copy();
    const CorrectionTables correction(tables);
    for (int y = 0; y < out.height(); ++y)
        correction.apply(std::span<std::uint8_t>(out.scanLine(y), 3 * std::size_t(out.width())));
    return out;
}

} // namespace

ProofSheet::ProofSheet(const PageMetrics& page, const QSize& pictureSize) : m_page(page)
{
    const int margin = page.points(Margin);
    // At 600 dpi with a page 4820 wide: margin and gap are 167 each, so (4820 - 334 - 167) / 2
    // gives 2159 per half and 2159 / 21 gives steps of 102.
    m_halfWidth = std::max(0, (page.pageWidth - 2 * margin - page.points(Gap)) / 2);
    m_left = {margin, margin + m_halfWidth + page.points(Gap)};
    m_stepWidth = m_halfWidth / RampSteps;
    if (!pictureSize.isEmpty()) {
        const int room = page.pageHeight - page.points(PictureTop) - page.points(RampGap) -
                         page.points(RampHeight) - page.points(PercentRoom);
        // Fits the picture inside the half's width and the height left under the picture top,
        // keeping its aspect; the room is at least 1, even on a page too short for it.
        m_picture = pictureSize.scaled(m_halfWidth, std::max(room, 1), Qt::KeepAspectRatio);
    }
}

int ProofSheet::rampLevel(int step)
{
    // 255 per 100 %, halves rounded up, in whole numbers.
    return 255 - (255 * PercentStep * step + 50) / 100;
}

QRect ProofSheet::pictureRect(int half) const
{
    return {m_left[std::size_t(half)], m_page.points(PictureTop), m_picture.width(),
            m_picture.height()};
}

QRect ProofSheet::rampRect(int half) const
{
    // With no picture the ramp starts at the picture top, without the gap.
    const int top = m_page.points(PictureTop) + m_picture.height() +
                    (m_picture.isEmpty() ? 0 : m_page.points(RampGap));
    // The ramp spans whole steps only, so it may be narrower than the half: 21 × 102 = 2142
    // against 2159.
    return {m_left[std::size_t(half)], top, RampSteps * m_stepWidth, m_page.points(RampHeight)};
}

QRect ProofSheet::rampStep(int half, int step) const
{
    const QRect ramp = rampRect(half);
    return {ramp.left() + step * m_stepWidth, ramp.top(), m_stepWidth, ramp.height()};
}

void ProofSheet::draw(QPainter& painter, const Picture& picture, const ChartRequest& request) const
{
    const QImage scaled = scaledPicture(picture);
    const QImage ramp = rampImage();
    for (int half = 0; half < Halves; ++half) {
        const ChannelTables& tables = request.proof[std::size_t(half)].tables;
        // With no picture only the ramps, the captions and the percentages are drawn.
        if (!scaled.isNull())
            painter.drawImage(pictureRect(half).topLeft(), corrected(scaled, tables));
        if (!ramp.isNull())
            painter.drawImage(rampRect(half).topLeft(), corrected(ramp, tables));
        drawCaption(painter, half, request.fontFace);
        drawPercentages(painter, half, request.fontFace);
    }
}

// The picture at its size on the page, stretched once so that both halves
// start from the very same pixels.
QImage ProofSheet::scaledPicture(const Picture& picture) const
{
    if (picture.isNull() || m_picture.isEmpty())
        return {};
    // Painted in RGB32 on white, then turned into RGB888 for the byte-wise correction.
    QImage image(m_picture, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    stretchPicture(painter, picture, QRect(0, 0, picture.width(), picture.height()), image.rect(),
                   Stretch::Smooth);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage ProofSheet::rampImage() const
{
    const QRect ramp = rampRect(0);
    // Both halves' ramps have this size, so one image serves both.
    if (ramp.isEmpty())
        return {};
    QImage image(ramp.size(), QImage::Format_RGB888);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    for (int step = 0; step < RampSteps; ++step) {
        const int level = rampLevel(step);
        painter.fillRect(QRect(step * m_stepWidth, 0, m_stepWidth, ramp.height()),
                         QColor(level, level, level));
    }
    return image;
}

void ProofSheet::drawCaption(QPainter& painter, int half, const QString& face) const
{
    ChartText caption(painter, m_page, face, m_page.points(CaptionSize));
    caption.textAt(m_left[std::size_t(half)], m_page.points(CaptionTop),
                   tableText(half == 0 ? Str::ProofBeforeCaption : Str::ProofAfterCaption));
}

void ProofSheet::drawPercentages(QPainter& painter, int half, const QString& face) const
{
    ChartText percent(painter, m_page, face, m_page.points(PercentSize));
    // bottom() + 1 is the first row under the ramp. Each percentage starts at the left edge of its
    // step.
    const int top = rampRect(half).bottom() + 1 + m_page.points(PercentGap);
    for (int step = 0; step < RampSteps; ++step)
        percent.textAt(rampStep(half, step).left(), top, QString::number(PercentStep * step));
}
