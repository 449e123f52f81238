#pragma once

// The verification history drawn on the page by HistoryPlotPainter, at the
// screen's own resolution. It only shows what it is given; the table a
// screen reader reads beside it, and the export, are the page's.

#include "render/history_plot_painter.h"

#include <QWidget>

class HistoryPlotView : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryPlotView(QWidget* parent = nullptr);

    void setColumns(std::vector<HistoryPlotPainter::Column> columns);
    const HistoryPlotPainter& plot() const { return m_plot; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HistoryPlotPainter m_plot{{}};
};
