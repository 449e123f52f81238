#pragma once

// The shared chart printer made ready for a chart of the gray balance wizard:
// cleared of the last chart, bound to the wizard's printer and paper, and given
// the header every sheet carries. What the chart holds beyond that, and the
// print itself, are left to the page.

#include <QString>

class ChartPrinter;
class QWidget;
struct WizardSelection;

// The shared printer set up for `selection` with `printerTitle` in the header;
// nullptr, after telling the user over `owner` that nothing can be printed,
// when there is no printer to be had.
ChartPrinter* preparedChartPrinter(QWidget* owner, const WizardSelection& selection,
                                   const QString& printerTitle);
