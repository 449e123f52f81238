/*
 * Maps the balance state's gray points in use onto four number boxes and converts between patch
 * numbers and the chart numbers the boxes show. load fills m_points and m_count from darkestFirst,
 * and numberChanged, applyShown and enterPatches all read that mapping, so a box's value means
 * nothing until load has run. The user's changes reach the page only through patchChosen.
 */
#include "pages/common/point_spin_set.h"

#include "engine/chart_number.h"
#include "pages/common/gray_point_name.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QSignalBlocker>
#include <algorithm>

PointSpinSet::PointSpinSet(const Spins& spins, const Labels& percents, QObject* parent)
    : QObject(parent), m_spins(spins), m_percents(percents)
{
    // Each connection captures its position, so a box reports which column it stands in.
    for (int position = 0; position < PositionCount; ++position) {
        ChartNumberSpin* spin = m_spins[position];
        spin->setRange(ChartNumber::firstInBox(position), ChartNumber::lastInBox(position));
        connect(spin, &QSpinBox::valueChanged, this,
                [this, position](int number) { numberChanged(position, number); });
    }
}

void PointSpinSet::load(const BalanceState& state, PointFilter filter)
{
    const BalanceState::Selections selections = state.selections(filter);

    m_points = darkestFirst(selections);
    // darkestFirst fills positions from 0 without gaps, so the used positions are exactly
    // 0..m_count-1.
    m_count = int(std::count_if(m_points.begin(), m_points.end(), [](int k) { return k >= 0; }));

    for (int position = 0; position < PositionCount; ++position) {
        ChartNumberSpin* spin = m_spins[position];
        const QSignalBlocker quiet(spin);
        const int k = m_points[position];
        spin->setEnabled(k >= 0);
        // The box is named after the point it stands for, which the
        // percentage above it shows to the eye.
        spin->setAccessibleName(k < 0 ? tableText(Str::UnusedPointName) : grayPointName(k));
        if (k < 0) {
            spin->setBlank(true);
            m_percents[position]->clear();
            continue;
        }
        // A number outside the box's range (a damaged file) shows clamped;
        // the balance state keeps its own until the user sets the box.
        spin->setValue(selections[k] + ChartNumber::firstInBox(position) - 1);
        spin->setBlank(false);
        m_percents[position]->setText(QString::asprintf("%d%%", 5 * k));
    }
}

void PointSpinSet::applyShown()
{
    for (int position = 0; position < m_count; ++position)
        numberChanged(position, m_spins[position]->value());
}

void PointSpinSet::enterPatches(const std::vector<std::pair<int, int>>& picks)
{
    for (const auto& [k, patch] : picks) {
        const auto at = std::find(m_points.begin(), m_points.begin() + m_count, k);
        if (at == m_points.begin() + m_count)
            continue;
        const int position = int(at - m_points.begin());
        // Setting the value goes through valueChanged, which fires only on a real change, so a box
        // already showing that patch sends nothing.
        m_spins[position]->setValue(patch + ChartNumber::firstInBox(position) - 1);
    }
}

PointSpinSet::Points PointSpinSet::darkestFirst(const BalanceState::Selections& selections)
{
    Points points{-1, -1, -1, -1};
    int count = 0;
    // Scans from the highest index down and takes each nonzero selection: with points 3, 9 and 15
    // in use the result is {15, 9, 3, -1}.
    for (int k = BalanceState::PointCount - 1; k >= 0 && count < PositionCount; --k) {
        if (selections[k] != 0)
            points[count++] = k;
    }
    return points;
}

int PointSpinSet::pointAt(int position) const
{
    if (position < 0 || position >= PositionCount)
        return -1;
    return m_points[position];
}

void PointSpinSet::numberChanged(int position, int number)
{
    const int k = pointAt(position);
    const int patch = ChartNumber::toPatch(number, position);
    if (k < 0 || patch == 0)
        return;
    emit patchChosen(k, patch);
}
