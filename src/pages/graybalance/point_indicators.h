#pragma once

// The row of 21 boxes on the realignment pages, one per gray point from
// 100 % on the left down to paper white on the right, that shows which points
// the chosen group holds. The boxes only show: the user cannot tick them.
// Which points are chosen, and when the row is refreshed, is the page's.

#include "engine/balance_state.h"

#include <QCheckBox>
#include <array>

class PointIndicators
{
public:
    using Boxes = std::array<QCheckBox*, BalanceState::PointCount>;

    // Box j stands for gray point index 20 - j. The boxes are disabled here.
    explicit PointIndicators(const Boxes& boxes);

    // The boxes "indicator0" .. "indicator20" of a page's form.
    static Boxes boxesOf(const QWidget& page);

    // Ticks the box of every point in use in `selections`, and only those.
    void show(const BalanceState::Selections& selections);

private:
    Boxes m_boxes;
};
