#pragma once

// Where the layout of a chart type draws itself on a printed page. The chart
// printer prepares the job and the page and calls draw() once per form of the
// page the spooler keeps (so draw() must give the same page every time); the
// layout decides what goes where. Chart types 1 to 9 reach it.

struct ChartRequest;
class QPainter;
struct PageMetrics;

class ChartLayout
{
public:
    virtual ~ChartLayout() = default;

    // Draws the request's chart on `painter`, whose origin is the top-left
    // corner of the printable area and whose unit is one device pixel.
    virtual void draw(QPainter& painter, const PageMetrics& page,
                      const ChartRequest& request) const = 0;
};
