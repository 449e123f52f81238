#include "desktop/page_rendering.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

void paintPage(QPainter& painter, const DeviceMetrics& page, const PrintDocument::PageDrawer& draw)
{
    painter.translate(page.offsetX, page.offsetY);
    painter.setClipRect(0, 0, page.printableWidth, page.printableHeight);
    draw(painter);
}

// The smallest whole divisor of the resolution that keeps the image within
// kMaxImagePixels.
int imageDivisor(const DeviceMetrics& page)
{
    int n = 1;
    while (static_cast<long long>((page.physicalWidth + n - 1) / n) *
               ((page.physicalHeight + n - 1) / n) >
           kMaxImagePixels)
        ++n;
    return n;
}

} // namespace

bool writePagePdf(QIODevice& out, const DeviceMetrics& page, const QString& title,
                  const PrintDocument::PageDrawer& draw)
{
    if (!page.isValid())
        return false;
    // Page sizes are portrait by definition; a wider sheet is the portrait
    // sheet in landscape.
    const bool landscape = page.physicalWidth > page.physicalHeight;
    const double width = (landscape ? page.physicalHeight : page.physicalWidth) * 25.4 / page.dpi;
    const double height = (landscape ? page.physicalWidth : page.physicalHeight) * 25.4 / page.dpi;
    QPageLayout layout(
        QPageSize(QSizeF(width, height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
        landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    layout.setMode(QPageLayout::FullPageMode);

    QPdfWriter writer(&out);
    writer.setTitle(title);
    writer.setCreator(title);
    writer.setResolution(page.dpi);
    if (!writer.setPageLayout(layout))
        return false;
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // Left to itself the writer stores drawn images as JPEG, and its error
    // is as large as the differences between neighbouring chart patches:
    // every picture must reach the printer exactly as it was computed.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    paintPage(painter, page, draw);
    return painter.end();
}

QImage renderPageImage(const DeviceMetrics& page, const PrintDocument::PageDrawer& draw)
{
    if (!page.isValid())
        return {};
    const int n = imageDivisor(page);
    QImage image((page.physicalWidth + n - 1) / n, (page.physicalHeight + n - 1) / n,
                 QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.setDotsPerMeterX(qRound(page.dpi / static_cast<double>(n) / 0.0254));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(1.0 / n, 1.0 / n);
    paintPage(painter, page, draw);
    return image;
}
