#include "app/test_image_preview.h"

#include "platform/table_text.h"
#include "render/artwork.h"
#include "render/painter_state.h"
#include "strings/string_ids.h"

#include <QPainter>
#include <QtMath>

namespace {

// The sheet behind the picture: the printed test sheet in miniature, with the
// logo and the gray steps of its header above the picture's frame, so that
// the user sees what Print will give.
QImage drawBackdrop(const QImage& logo, qreal ratio)
{
    const QSize size = TestImagePreview::AreaSize;
    QImage image(qCeil(size.width() * ratio), qCeil(size.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(236, 236, 236));
    QPainter painter(&image);

    const QRect sheet(3, 3, size.width() - 7, size.height() - 7);
    painter.fillRect(sheet.translated(3, 3), QColor(180, 180, 180)); // shadow
    painter.fillRect(sheet, Qt::white);
    painter.setPen(QColor(150, 150, 150));
    painter.drawRect(sheet);

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(12, 12, 96, 24), logo);

    // Twenty gray steps from 100 % gray to white, as the printed strips run.
    const QRect steps(10, 52, 269, 22);
    for (int i = 0; i < 20; ++i) {
        const int gray = 255 * i / 19;
        const int left = steps.left() + steps.width() * i / 20;
        const int right = steps.left() + steps.width() * (i + 1) / 20;
        painter.fillRect(QRect(left, steps.top(), right - left, steps.height()),
                         QColor(gray, gray, gray));
    }
    painter.drawRect(steps.adjusted(0, 0, -1, -1));
    // A continuous ramp under the steps.
    QLinearGradient ramp(steps.left(), 0, steps.right(), 0);
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(1, Qt::white);
    const QRect rampRect(10, 80, 269, 14);
    painter.fillRect(rampRect, ramp);
    painter.drawRect(rampRect.adjusted(0, 0, -1, -1));

    painter.drawRect(TestImagePreview::PictureRect.adjusted(-1, -1, 0, 0));
    return image;
}

// The backdrop with the picture in its frame.
QImage drawSheet(const TestImageView& view, const QImage& logo, qreal ratio)
{
    QImage sheet = drawBackdrop(logo, ratio);
    {
        QPainter painter(&sheet);
        view.show(painter, QPoint(0, 0));
    }
    return sheet;
}

} // namespace

TestImagePreview::TestImagePreview(QWidget* parent) : QWidget(parent)
{
    setFixedSize(AreaSize);
    setAccessibleName(tableText(Str::TestImageName));
    setAccessibleDescription(tableText(Str::TestSheetDescription));
}

TestImagePreview::Sheet TestImagePreview::drawnSheet(const QString& name, const QImage& logo,
                                                     qreal ratio)
{
    Sheet sheet;
    sheet.load = sheet.view.loadTestImage(name);
    sheet.drawing = drawSheet(sheet.view, logo, ratio);
    return sheet;
}

PictureLoad TestImagePreview::show(Sheet sheet)
{
    m_view = std::move(sheet.view);
    m_sheet = std::move(sheet.drawing);
    update();
    return sheet.load;
}

PictureLoad TestImagePreview::loadTestImage(const QString& name)
{
    return show(drawnSheet(name, Artwork::logo(), devicePixelRatioF()));
}

void TestImagePreview::paintEvent(QPaintEvent*)
{
    QPainter screen(this);
    const QRect area(QPoint(0, 0), AreaSize);
    const qreal ratio = devicePixelRatioF();
    // Only as large as the preview: the first paint clears every byte of it.
    m_canvas.create(AreaSize.width(), AreaSize.height(), ratio);
    // A sheet drawn for another screen's density is drawn again for this one.
    if (m_sheet.isNull() || m_sheet.devicePixelRatio() != ratio)
        m_sheet = drawSheet(m_view, Artwork::logo(), ratio);
    QPainter* painter = m_canvas.begin(area);
    if (!painter) {
        screen.fillRect(area, Qt::white);
        return;
    }
    {
        PainterState state(*painter);
        painter->drawImage(0, 0, m_sheet);
    }
    m_canvas.present(screen, area);
}
