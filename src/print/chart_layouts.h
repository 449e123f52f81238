#pragma once

// The layouts of the nine chart types: the logo and the text block on the
// left (header, the adjustment files with their comments and dates, the
// print date) and the pictures the user compares on the right or below
// (result picture, gray strips, test picture, graph, reference chart with its
// labels), and the two sheets that check the correction in force: the
// before-and-after proof and the ring-around. Positions are in points from
// the printable area's corner. The print job, and what the pages hand over,
// are the chart printer's.

#include "engine/adjustment_codes.h"
#include "print/chart_layout.h"

#include <QDateTime>
#include <functional>

class ChartText;
class QString;

class ChartLayouts : public ChartLayout
{
public:
    using Clock = std::function<QDateTime()>;

    // The print date is taken from `clock` when a chart is drawn.
    explicit ChartLayouts(Clock clock = &QDateTime::currentDateTime);

    void draw(QPainter& painter, const PageMetrics& page,
              const ChartRequest& request) const override;

    // The print date as the charts show it: the date in the order of the
    // program's locale, then hour and minute.
    static QString printDate(const QDateTime& when);

private:
    void drawHeader(ChartText& text, const ChartRequest& request) const;
    void drawBalanceBlock(ChartText& text, const ChartRequest& request) const;
    void drawToneBlock(ChartText& text, const ChartRequest& request) const;
    void drawReferenceBlock(ChartText& text, ChartType chartType) const;
    void drawProofBlock(ChartText& text, const ChartRequest& request) const;
    void drawRingAroundBlock(ChartText& text, const ChartRequest& request) const;

    Clock m_clock;
};
