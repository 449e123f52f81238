#pragma once

// Draws the verifications of a gray balance file over time: one row per
// main gray point (20 %, 45 %, 70 %, 90 %), one column per verification,
// and in each cell a small ring with a dot — in the middle when the centre
// still looked neutral, else pushed one step towards the neighbour that did,
// in that neighbour's hue, as the ring-around sheet places it. Everything is
// drawn in the painter's own units, so it is as sharp on a 2x screen or
// picture as on a plain one. The table beside it, and where the numbers come
// from, are the page's.

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

class QPainter;

class HistoryPlotPainter
{
public:
    static constexpr int PointCount = 4;

    struct Column
    {
        QString dateText;                    // under the column
        std::array<int, PointCount> picks{}; // 0 centre, 1..6 a neighbour
    };

    explicit HistoryPlotPainter(std::vector<Column> columns);

    // A size in which every column and label has room.
    QSize preferredSize() const;

    void paint(QPainter& painter, const QRect& area) const;

    // Where the dot of `point` (0..3) in `column` is drawn in `area`.
    QPointF marker(const QRect& area, int point, int column) const;

    // The dot's colour for a pick: dark gray for the centre, the hue of a
    // neighbour otherwise.
    static QColor pickColour(int pick);

private:
    QPointF cellCentre(const QRect& area, int point, int column) const;
    double ringRadius(const QRect& area) const;

    std::vector<Column> m_columns;
};
