#pragma once

// The two forms in which a spooler keeps a printed page: a one-page PDF at the
// printer's resolution (what is sent or stored as the job) and an image of the
// whole sheet (the virtual spooler's picture of what came out). Both place the
// drawing as a printer would: origin at the printable area, clipped to it.

#include "platform/device_metrics.h"
#include "platform/print_document.h"

#include <QImage>

class QIODevice;

// Writes the page as a one-page PDF of the sheet's size at page.dpi. Every
// image drawn is stored losslessly, pixel for pixel.
bool writePagePdf(QIODevice& out, const DeviceMetrics& page, const QString& title,
                  const PrintDocument::PageDrawer& draw);

// Renders the whole sheet, white where nothing is drawn, one image pixel per
// device pixel. A sheet of more than kMaxImagePixels device pixels is
// rendered at 1/n of its resolution (the smallest whole n that fits), so a
// large sheet at a fine resolution cannot take all the memory. Returns a null
// image when even that cannot be allocated.
QImage renderPageImage(const DeviceMetrics& page, const PrintDocument::PageDrawer& draw);

constexpr long long kMaxImagePixels = 40'000'000;
