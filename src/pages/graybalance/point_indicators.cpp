#include "pages/graybalance/point_indicators.h"

PointIndicators::PointIndicators(const Boxes& boxes) : m_boxes(boxes)
{
    for (QCheckBox* box : m_boxes)
        box->setEnabled(false);
}

void PointIndicators::show(const BalanceState::Selections& selections)
{
    const int last = BalanceState::PointCount - 1;
    for (int j = 0; j <= last; ++j)
        m_boxes[j]->setChecked(selections[last - j] != 0);
}
