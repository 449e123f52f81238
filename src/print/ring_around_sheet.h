#pragma once

// The patches of the ring-around sheet: for each of the four main gray
// points a rosette of seven hexagons the width of 54 points (19 mm) — the
// gray as the correction in force prints it in the middle and its six
// neighbours around it where the reference chart has the same hues — each
// numbered 0 to 6, with the point's percentage above. The rosettes stand in
// a two-by-two grid beside the text block, lightest first. The colours are
// the request's; the sheet is printed with the queue's gray balance off, so
// they reach the paper as computed. The text block is the chart layouts'.

#include "engine/ring_around.h"

#include <QPoint>

class QPainter;
struct ChartRequest;
struct PageMetrics;

class RingAroundSheet
{
public:
    explicit RingAroundSheet(const PageMetrics& page);

    // The centre of patch `number` (0..6) of the rosette of main point
    // `point` (0..3, lightest first), and the radius of its hexagon's
    // inscribed circle, in device pixels.
    QPoint patchCentre(int point, int number) const;
    int innerRadius() const;

    void draw(QPainter& painter, const ChartRequest& request) const;

private:
    QPoint rosetteCentre(int point) const;
    void drawRosette(QPainter& painter, int point, const RingAround::Point& colours,
                     const QString& face) const;

    const PageMetrics& m_page;
};
