/*
 * Keeps the boxes' tick marks in its own array and count rather than trusting the buttons.
 * showState resets that record from the balance state. Each click is then checked against the
 * record, and the boxes signal a point added or removed only when the click stands.
 */
#include "pages/graybalance/extra_point_boxes.h"

#include "pages/common/gray_point_name.h"

#include <QAbstractButton>
#include <QWidget>
#include <algorithm>

ExtraPointBoxes::ExtraPointBoxes(const Boxes& boxes, Use use, QObject* parent)
    : QObject(parent), m_boxes(boxes)
{
    for (int k = 0; k < BalanceState::PointCount; ++k) {
        QAbstractButton* box = m_boxes[k];
        box->setCheckable(true);
        box->setAccessibleName(grayPointName(k));
        // In Show use every box is disabled; in Choose use only the indices isChoosable accepts
        // can be clicked.
        box->setEnabled(use == Use::Choose && isChoosable(k));
        connect(box, &QAbstractButton::clicked, this, [this, k] { boxClicked(k); });
    }
}

ExtraPointBoxes::Boxes ExtraPointBoxes::boxesOf(const QWidget& page)
{
    Boxes boxes{};
    for (int k = 0; k < BalanceState::PointCount; ++k)
        boxes[k] = page.findChild<QAbstractButton*>(QStringLiteral("point%1").arg(5 * k));
    return boxes;
}

bool ExtraPointBoxes::isChoosable(int k)
{
    const auto& main = BalanceState::MainPoints;
    // Excludes both ends, k = 0 and k = PointCount - 1, and any index listed in MainPoints.
    return k > 0 && k < BalanceState::PointCount - 1 &&
           std::find(main.begin(), main.end(), k) == main.end();
}

void ExtraPointBoxes::showState(const BalanceState& state)
{
    const BalanceState::Selections selections = state.selections(PointFilter::ExtraOnly);
    m_count = 0;
    for (int k = 0; k < BalanceState::PointCount; ++k) {
        m_ticked[k] = selections[k] != 0;
        m_count += m_ticked[k];
        m_boxes[k]->setChecked(m_ticked[k]);
    }
}

bool ExtraPointBoxes::isTicked(int k) const
{
    return k >= 0 && k < BalanceState::PointCount && m_ticked[k];
}

void ExtraPointBoxes::boxClicked(int k)
{
    // The box has already changed its mark by itself; the page's own record
    // decides what it shows.
    const bool wasTicked = m_ticked[k];
    // With four boxes already ticked, a click on an unticked box is undone. A click on a ticked
    // box always goes through, so a point can still be taken away.
    if (!wasTicked && m_count >= MaxTicked) {
        // A fifth point is not taken, and nobody is told.
        m_boxes[k]->setChecked(false);
        return;
    }
    m_ticked[k] = !wasTicked;
    m_count += wasTicked ? -1 : 1;
    m_boxes[k]->setChecked(m_ticked[k]);
    if (wasTicked)
        emit pointRemoved(k);
    else
        emit pointAdded(k);
}
