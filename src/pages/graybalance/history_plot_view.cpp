/*
 * Shows the history graph by handing the widget's whole rect to its HistoryPlotPainter on each
 * paint.
 */
#include "pages/graybalance/history_plot_view.h"

#include <QPainter>

HistoryPlotView::HistoryPlotView(QWidget* parent) : QWidget(parent) {}

void HistoryPlotView::setColumns(std::vector<HistoryPlotPainter::Column> columns)
{
    // Each call replaces the whole painter, so the columns before it are dropped.
    m_plot = HistoryPlotPainter(std::move(columns));
    update();
}

void HistoryPlotView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_plot.paint(painter, rect());
}
