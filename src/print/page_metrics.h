#pragma once

// The page a chart is laid out on, measured from the printing device: the
// scale from points to device pixels, the page's width and height and its
// middle, with the rule that A4 and Letter sheets use the printable area the
// driver reports while every other sheet is given a page of fixed size. What
// is drawn where is the chart layouts' business.

#include "engine/adjustment_codes.h"
#include "platform/device_metrics.h"

struct PageMetrics
{
    int dpi = 0;
    double scale = 0; // device pixels per point: dpi / 72
    int pageWidth = 0;
    int pageHeight = 0;
    int middle = 0; // the lower edge of the charts printed on half a sheet

    static PageMetrics measure(const DeviceMetrics& device);

    // A length in points as device pixels, rounded halves away from zero.
    int points(double v) const;

    // The lower edge the layout of a chart type uses: the middle of the page
    // for types 1 to 5, the page height for the others.
    int lowerEdge(ChartType chartType) const;
};
