/*
 * A new paper drops any balance built on the old one; a new balance, and clear, also start a fresh
 * second look.
 */
#include "pages/common/wizard_session.h"

void WizardSession::setPaper(const PaperRecord& paper)
{
    m_balance.reset();
    m_paper = paper;
}

BalanceState& WizardSession::startBalance()
{
    m_balance = std::make_unique<BalanceState>(m_paper);
    m_secondLook = SecondLook();
    return *m_balance;
}

void WizardSession::clear()
{
    m_balance.reset();
    m_selection = {};
    m_paper = {};
    m_handovers.clear();
    m_secondLook = SecondLook();
}
