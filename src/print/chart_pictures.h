#pragma once

// The picture elements of a printed chart and where they go: the result
// picture and gray strips at the top right, the test picture above the lower
// edge, the graph at the bottom left and the reference chart with its labels
// below the text block. Which chart type shows which element, and the texts,
// are the chart layouts' business.

#include "engine/adjustment_codes.h"

#include <QImage>
#include <QRect>
#include <QString>

class GrayStripRenderer;
class QPainter;
class ReferenceChart;
class ReferenceGrayImage;
struct PageMetrics;

class ChartPictures
{
public:
    ChartPictures(QPainter& painter, const PageMetrics& page, ChartType chartType);

    // The chart width W (396.72 points), its left edge L and the lower edge B
    // of the chart type, in device pixels.
    int width() const { return m_width; }
    int left() const { return m_left; }
    int lowerEdge() const { return m_lowerEdge; }

    QRect resultRect() const;
    QRect stripBand() const; // the header band the strips are laid out below
    QRect testPictureRect() const;
    // The graph's rectangle for a canvas region of that size.
    QRect graphRect(const QSize& region) const;
    QRect referenceRect() const;

    void drawResult(const ReferenceGrayImage& image);
    void drawStrips(const GrayStripRenderer& strips);
    // Loads the test picture of that name from the shared "IMG" folder; a
    // name that is not a ".jpg" picture or cannot be read draws nothing.
    void drawTestPicture(const QString& name);
    void drawGraph(const QImage& graph);
    // The chart picture and, in `face`, the labels of its charts.
    void drawReferenceChart(const ReferenceChart& chart, const QString& face);

    // The part of a picture of that size that fills `rect`'s width: its top
    // rows in the rectangle's proportions, or all of a flatter picture.
    static QRect fittedSource(const QSize& picture, const QSize& rect);

private:
    void drawChartLabels(const ReferenceChart& chart, const QString& face);

    QPainter& m_painter;
    const PageMetrics& m_page;
    ChartType m_chartType;
    int m_width;
    int m_left;
    int m_lowerEdge;
};
