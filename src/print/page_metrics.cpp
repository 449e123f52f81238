/*
 * Turns the device's metrics into a PageMetrics: the scale from points to pixels, the page's width
 * and height, and its middle. The physical sheet size in inches decides whether the driver's
 * printable area or a page of fixed size is used.
 */
#include "print/page_metrics.h"

#include "engine/rounding.h"

namespace {

// Sheets from A4 (8.27 in) to Letter (8.5 in) wide and from Letter (11 in) to
// A4 (11.69 in) high use the driver's printable area.
constexpr double kMinWidth = 8.266666666666667;
constexpr double kMaxWidth = 8.5;
constexpr double kMinHeight = 11.0;
constexpr double kMaxHeight = 11.691666666666666;

// The fixed page assumed on every other sheet, in inches.
constexpr double kFixedWidth = 8.033333333333333;
constexpr double kFixedHeight = 11.022222222222222;
constexpr double kFixedSheetHeight = 11.691666666666666;
constexpr double kFixedTopOffset = 0.11666666666666667;

} // namespace

PageMetrics PageMetrics::measure(const DeviceMetrics& device)
{
    PageMetrics page;
    // A dpi of 0 or below leaves every field 0, so points() then gives 0 for any length.
    if (device.dpi <= 0)
        return page;
    page.dpi = device.dpi;
    page.scale = device.dpi / 72.0;
    const double w = static_cast<double>(device.physicalWidth) / device.dpi;
    const double h = static_cast<double>(device.physicalHeight) / device.dpi;
    // At 600 dpi a sheet of 4960 × 7015 pixels is 8.2667 × 11.6917 in; it meets the lower width
    // and upper height bounds exactly, so the printable area is used.
    if (kMinWidth <= w && w <= kMaxWidth && kMinHeight <= h && h <= kMaxHeight) {
        page.pageWidth = device.printableWidth;
        page.pageHeight = device.printableHeight;
        // The middle is half the physical height less twice the top offset.
        page.middle = device.physicalHeight / 2 - 2 * device.offsetY;
    } else {
        // At 600 dpi: width 4820 and height 6613; the middle is 7015 / 2 = 3507, less 2 × 70,
        // which is 3437.
        page.pageWidth = roundHalfAway(device.dpi * kFixedWidth);
        page.pageHeight = roundHalfAway(device.dpi * kFixedHeight);
        page.middle = roundHalfAway(device.dpi * kFixedSheetHeight) / 2 -
                      2 * roundHalfAway(device.dpi * kFixedTopOffset);
    }
    return page;
}

int PageMetrics::points(double v) const
{
    return roundHalfAway(v * scale);
}

int PageMetrics::lowerEdge(ChartType chartType) const
{
    // The test follows the enum's order, so it takes in every type between these two as well.
    return chartType >= ChartType::FourPointResult && chartType <= ChartType::GrayTone ? middle
                                                                                      : pageHeight;
}
