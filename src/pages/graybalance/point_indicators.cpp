/*
 * Links the form's 21 check boxes to the gray points in reverse order and ticks those in use.
 */
#include "pages/graybalance/point_indicators.h"

#include "pages/common/gray_point_name.h"

PointIndicators::PointIndicators(const Boxes& boxes) : m_boxes(boxes)
{
    const int last = BalanceState::PointCount - 1;
    for (int j = 0; j <= last; ++j) {
        m_boxes[j]->setEnabled(false);
        // Box j names point last - j: with last 20, box 0 is point 20 and box 20 is point 0.
        m_boxes[j]->setAccessibleName(grayPointName(last - j));
    }
}

PointIndicators::Boxes PointIndicators::boxesOf(const QWidget& page)
{
    Boxes boxes{};
    // findChild returns nullptr for a box the form lacks, and the constructor uses every entry.
    for (int j = 0; j < BalanceState::PointCount; ++j)
        boxes[j] = page.findChild<QCheckBox*>(QStringLiteral("indicator%1").arg(j));
    return boxes;
}

void PointIndicators::show(const BalanceState::Selections& selections)
{
    const int last = BalanceState::PointCount - 1;
    // Any nonzero selection counts as a point in use.
    for (int j = 0; j <= last; ++j)
        m_boxes[j]->setChecked(selections[last - j] != 0);
}
