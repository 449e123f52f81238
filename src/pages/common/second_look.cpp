#include "pages/common/second_look.h"

// Seeded from the system's entropy: a chart the user could predict would
// let a remembered place be found again.
SecondLook::SecondLook() : m_random(std::random_device{}()) {}

const CheckChart& SecondLook::drawChart(const BalanceState& state, PointFilter filter,
                                        PageKind entryPage)
{
    m_chart = CheckChart::Draw(state, filter, m_random);
    m_entryPage = entryPage;
    m_comparisons.clear();
    m_comparedAt = {};
    m_tookSecond = false;
    m_return.reset();
    return m_chart;
}

void SecondLook::setComparisons(Comparisons comparisons, const QDateTime& when)
{
    m_comparisons = std::move(comparisons);
    m_comparedAt = when;
}

void SecondLook::handBack(Picks picks, bool tookSecond)
{
    m_tookSecond = tookSecond;
    m_return = std::move(picks);
}

std::optional<SecondLook::Picks> SecondLook::takeReturn()
{
    return std::exchange(m_return, std::nullopt);
}
