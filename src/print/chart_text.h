#pragma once

// Writes the texts of a printed chart: labels and values at positions given
// in points, in the chart font at a size given in tenths of a point, with the
// top of the text at the given y. Values carry two leading blanks and may be
// clipped to the text column; comments are written line by line. Which text
// goes where is the chart layouts' business.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QPainter;
struct PageMetrics;

class ChartText
{
public:
    // The longest comment line printed; longer lines are cut.
    static constexpr int MaxCommentCharacters = 127;
    // Points between two comment lines.
    static constexpr int LineSpacing = 8;

    ChartText(QPainter& painter, const PageMetrics& page, const QString& face, int tenths);

    // The font of `face` at `tenths` of a point as the screen shows it: the
    // size in pixels of a 96 dpi screen, used as device pixels on the page.
    static QFont font(const QString& face, int tenths);

    void setColour(const QColor& colour) { m_colour = colour; }

    // A text as it stands, its top-left corner at (x, y) device pixels.
    void textAt(int x, int y, const QString& text);
    // A text at x = 0 and y points.
    void label(double y, const QString& text);
    // "  value" at x = 0 and y points; a clipped value is kept inside the
    // text column, 170 points wide and one line (8 points) high.
    void value(double y, const QString& text, bool clipped = false);
    // Every line of a comment, each cut to MaxCommentCharacters, the first
    // at y points and each next one a line lower.
    void comment(double y, const QStringList& lines);

    // The first `count` characters of `line`, never ending inside a
    // character that takes two units.
    static QString cut(const QString& line, int count);

private:
    QPainter& m_painter;
    const PageMetrics& m_page;
    QFont m_font;
    QColor m_colour = Qt::black;
};
