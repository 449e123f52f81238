#pragma once

// The page where the user enters what the ring-around sheet showed: for each
// main gray point, the number of the patch that looks most neutral (0 while
// the centre still does). It says in words what the numbers mean — the
// correction holds, or the gray has drifted by about one step towards a hue
// at some point — and keeps them, dated, in the verification record beside
// the gray balance file in force. Where a neighbour looks neutral, it opens
// the realignment of the file with those points re-centred on the
// neighbours. The colours of the sheet are the print side's; the record's
// layout is VerificationRecord's.

#include "files/verification_record.h"
#include "pages/common/wizard_page.h"

#include <memory>

namespace Ui {
class VerificationPage;
}

class WizardSession;

class VerificationPage : public WizardPage
{
    Q_OBJECT

public:
    // The session's selection names the printer, the file in force (none for
    // no gray balance, when nothing can be kept) and its paper; it outlives
    // the page.
    VerificationPage(PageRegistry& registry, WizardSession& session, QWidget* parent = nullptr);
    ~VerificationPage() override;

    // What a verification means, in the words the page shows.
    static QString meaning(const Verification& verification);

    bool hasUnsavedEdits() const override { return m_changed; }

private:
    Verification entered() const;
    void showMeaning();
    void save();
    void openHistory();
    void openRealignment();

    std::unique_ptr<Ui::VerificationPage> m_ui;
    WizardSession& m_session;
    QString m_balancePath; // empty without a gray balance file in force
    // Whether the file in force is one the realignment pages refine: read,
    // and saved by the four-point, extra-point or realignment pages.
    bool m_realignable = false;
    bool m_changed = false;
};
