#pragma once

// The print of a reference chart, the sheet whose patches the user reads the
// numbers off (the four-point print page, the extra-point selection page and
// the realignment setup page), and of the check chart of the second look,
// which is printed the same way. The chart must come out without the
// correction in force, so the model's gray balance file is taken out of force
// first; when the store cannot be written the print stops there, since a
// corrected chart would make every number read off it wrong. Then the
// pictures are built, a picture that cannot be loaded is told, and the
// sheet is printed. Which points it carries and where the page goes next are
// the page's.

#include "engine/balance_state.h"
#include "engine/check_chart.h"
#include "print/print_outcome.h"

#include <QString>

class QWidget;
class WizardSession;
struct PageContext;

struct ReferenceChartJob
{
    ChartType chartType = ChartType::FourPointReference;
    BalanceState::Selections selections{}; // the points whose lattices are printed
    bool withPlainGrays = false;           // the gray scale without correction beside them
};

// Prints `job` for the session's printer, paper and lattice; messages go
// over `page`. Returns the outcome, already told.
PrintOutcome printReferenceChart(QWidget& page, const PageContext& context,
                                 const WizardSession& session, const ReferenceChartJob& job);

// Prints the check chart `chart` the same way, for the session's printer and
// paper.
PrintOutcome printCheckChart(QWidget& page, const PageContext& context,
                             const WizardSession& session, const CheckChart& chart);
