#pragma once

// The four step lists of the realignment setup page, one per gray point of
// the chosen group, darkest first as on the printed sheet: "Estándar" for
// the paper's standard lattice step, "Detalles" for its finer detail step.
// A point whose chosen patch lies on the outer ring of its chart starts with
// the standard step (the neutral may lie beyond the chart, so the new chart
// must reach as far); one inside starts with the detail step. The lists only
// hold the choice; laying out the lattices is the balance state's.

#include "engine/balance_state.h"
#include "pages/common/point_spin_set.h"

#include <QComboBox>
#include <QLabel>
#include <array>

class StepChoosers
{
public:
    static constexpr int PositionCount = PointSpinSet::PositionCount;
    using Lists = std::array<QComboBox*, PositionCount>;
    using Labels = std::array<QLabel*, PositionCount>;

    // Gives every list its two entries.
    StepChoosers(const Lists& lists, const Labels& percents);

    // One list per point in use in `selections`, preselected by where its
    // chosen patch lies, with its percentage; the lists of unused positions
    // are blank and disabled.
    void show(const BalanceState::Selections& selections);

    // Lays out the lattice of every point shown with the step its list
    // holds (the standard step where the list holds none); each point then
    // sits on its centre patch, the choice it had kept for undoing. Applied
    // again before the next show, as after a failed print, the kept choices
    // are brought back first, so that they are never lost to the centre.
    void apply(BalanceState& state);

private:
    Lists m_lists;
    Labels m_percents;
    PointSpinSet::Points m_points{-1, -1, -1, -1};
    bool m_applied = false;
};
