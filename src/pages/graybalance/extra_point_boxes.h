#pragma once

// The 21 gray point boxes of the extra-point pages, one per 5 % step from
// 100 % on the left to 0 % on the right. On the selection page the user
// ticks at most four of the points between the main points, and the boxes
// report each point added or taken away; on the entry page they only show
// the extra points in use. What an added or removed point does to the
// balance state is left to the page.

#include "engine/balance_state.h"

#include <QObject>
#include <array>

class QAbstractButton;
class QWidget;

class ExtraPointBoxes : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxTicked = 4;
    // By gray point index k (the box of 5k %).
    using Boxes = std::array<QAbstractButton*, BalanceState::PointCount>;

    enum class Use
    {
        Choose, // the points between the main points can be ticked
        Show,   // every box is disabled
    };

    ExtraPointBoxes(const Boxes& boxes, Use use, QObject* parent = nullptr);

    // The boxes of a page's form, named after their percentages: "point0",
    // "point5", ..., "point100".
    static Boxes boxesOf(const QWidget& page);

    // Ticks the boxes of the extra points `state` has in use, and only those.
    void showState(const BalanceState& state);

    int count() const { return m_count; }
    bool isTicked(int k) const;

    // Whether a box can ever be ticked by the user: not the ends and not
    // the main points.
    static bool isChoosable(int k);

signals:
    void pointAdded(int k);
    void pointRemoved(int k);

private:
    void boxClicked(int k);

    Boxes m_boxes;
    std::array<bool, BalanceState::PointCount> m_ticked{};
    int m_count = 0;
};
