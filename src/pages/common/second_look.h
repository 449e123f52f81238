#pragma once

// The blind second look of one wizard run: the check chart printed last,
// whose random turns and shifts are kept here and nowhere else (a new chart
// draws new ones), the comparison of the second picks with the first, and
// the picks the user chose to go on with, waiting for the entry page to type
// them into its number boxes. It changes no balance state and shows nothing;
// the pages do both.

#include "engine/check_chart.h"
#include "pages/common/page_kind.h"

#include <QDateTime>
#include <optional>
#include <random>
#include <utility>
#include <vector>

class SecondLook
{
public:
    using Comparisons = std::vector<CheckChart::Comparison>;
    // Gray point index and patch number, for the entry page's boxes.
    using Picks = std::vector<std::pair<int, int>>;

    SecondLook();

    // Draws a new check chart for the points `state` has in use under
    // `filter`, for the entry page `entryPage`; what an earlier chart
    // found is dropped with it.
    const CheckChart& drawChart(const BalanceState& state, PointFilter filter, PageKind entryPage);
    const CheckChart& chart() const { return m_chart; }
    PageKind entryPage() const { return m_entryPage; }

    // The second picks compared with the first, as of `when`.
    void setComparisons(Comparisons comparisons, const QDateTime& when);
    const Comparisons& comparisons() const { return m_comparisons; }
    bool isCompared() const { return !m_comparisons.empty(); }
    const QDateTime& comparedAt() const { return m_comparedAt; }

    // The user goes back to the entry page with `picks` to enter there
    // (none: back without a choice); `tookSecond` tells which picks they are.
    void handBack(Picks picks, bool tookSecond);
    bool tookSecond() const { return m_tookSecond; }
    // What the second look handed back, once.
    std::optional<Picks> takeReturn();

private:
    std::mt19937 m_random;
    CheckChart m_chart;
    PageKind m_entryPage = PageKind::FourPointEntry;
    Comparisons m_comparisons;
    QDateTime m_comparedAt;
    bool m_tookSecond = false;
    std::optional<Picks> m_return;
};
