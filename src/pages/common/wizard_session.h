#pragma once

// One run of a wizard, from its start button back to the main window: the
// user's selection, the paper record chosen on the start page, the balance
// state the gray balance pages work on and what an entry page hands back to
// the page that led to it. The session owns them; the pages of the run
// borrow them, so no page has to outlive another for its data. The main
// window keeps one session per kind of wizard and clears it when the work
// ends.

#include "engine/balance_state.h"
#include "engine/paper_record.h"
#include "pages/common/page_handover.h"
#include "pages/common/page_kind.h"
#include "pages/common/second_look.h"
#include "pages/common/wizard_selection.h"

#include <map>
#include <memory>

class WizardSession
{
public:
    WizardSession() = default;
    WizardSession(const WizardSession&) = delete;
    WizardSession& operator=(const WizardSession&) = delete;

    WizardSelection& selection() { return m_selection; }
    const WizardSelection& selection() const { return m_selection; }

    const PaperRecord& paper() const { return m_paper; }
    // Takes the chosen paper's record. A balance state made for the earlier
    // paper is discarded, since it borrows the record.
    void setPaper(const PaperRecord& paper);

    // A new balance state on the session's paper, in place of any earlier
    // one; a second look at the earlier one's charts goes with it.
    BalanceState& startBalance();
    bool hasBalance() const { return m_balance != nullptr; }
    // The state of startBalance; only while hasBalance().
    BalanceState& balance() { return *m_balance; }
    const BalanceState& balance() const { return *m_balance; }

    // What the entry page that follows a page of kind `leadingPage` hands
    // back to it. The leading page starts it anew when it is made.
    PageHandover& handover(PageKind leadingPage) { return m_handovers[leadingPage]; }

    SecondLook& secondLook() { return m_secondLook; }
    const SecondLook& secondLook() const { return m_secondLook; }

    // Everything back to a new session's.
    void clear();

private:
    WizardSelection m_selection;
    PaperRecord m_paper;
    std::unique_ptr<BalanceState> m_balance;
    std::map<PageKind, PageHandover> m_handovers;
    SecondLook m_secondLook;
};
