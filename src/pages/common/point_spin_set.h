#pragma once

// The four number boxes of an adjustment page, one per gray point shown on
// the printed sheet, darkest on the left. It turns the balance state's patch
// numbers into the chart numbers the sheet prints and the numbers the user
// sets back into patch numbers; applying a choice to the balance state and
// redrawing are left to the page, which listens to patchChosen.

#include "engine/adjustment_codes.h"
#include "engine/balance_state.h"
#include "pages/common/chart_number_spin.h"

#include <QLabel>
#include <QObject>
#include <array>
#include <utility>
#include <vector>

class PointSpinSet : public QObject
{
    Q_OBJECT

public:
    static constexpr int PositionCount = 4;
    using Spins = std::array<ChartNumberSpin*, PositionCount>;
    using Labels = std::array<QLabel*, PositionCount>;
    using Points = std::array<int, PositionCount>;

    // The gray points in use in `selections`, one per position, darkest
    // first (the one the sheet prints at chart position 3); -1 where fewer
    // than four are in use.
    static Points darkestFirst(const BalanceState::Selections& selections);

    // Gives each box the range of its position: 301..391 for position 0 down
    // to 1..91 for position 3.
    PointSpinSet(const Spins& spins, const Labels& percents, QObject* parent = nullptr);

    // Shows the gray points that `state` has in use under `filter`, darkest
    // first; the boxes of unused
    // positions are disabled and blank. Sends no patchChosen.
    void load(const BalanceState& state, PointFilter filter);

    // Sends patchChosen for every position in use with the number its box
    // shows, so that the state follows the boxes as the user sees them.
    void applyShown();

    // Sets the box of each gray point index to the chart number of its
    // patch number, as typing it would: a box that changes sends
    // patchChosen. Points not shown are passed over.
    void enterPatches(const std::vector<std::pair<int, int>>& picks);

    int count() const { return m_count; }
    // The gray point index shown at `position`; -1 for a position not in use
    // or outside 0..3.
    int pointAt(int position) const;

signals:
    // The user set a box: the gray point it shows and the patch number the
    // chart number stands for (1..91).
    void patchChosen(int pointIndex, int patchNumber);

private:
    void numberChanged(int position, int number);

    Spins m_spins;
    Labels m_percents;
    Points m_points{-1, -1, -1, -1};
    int m_count = 0;
};
