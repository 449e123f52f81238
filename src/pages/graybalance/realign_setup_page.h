#pragma once

// The first realignment page: for a gray balance file already adjusted, the
// user picks the group of points to refine (the four main points or the
// extra points) and, per point, the step of the new chart, then prints a
// chart whose lattices are centred on the colours chosen last time. It
// starts the session's balance state anew in realignment mode from the file;
// the numbers read off the new chart are entered on RealignPage, which comes
// back here after each re-centring for the next chart and hands back through
// the session what this page shows then.

#include "engine/adjustment_codes.h"
#include "engine/balance_state.h"
#include "pages/common/balance_entry_panel.h"
#include "pages/common/wizard_page.h"

#include <memory>

namespace Ui {
class RealignSetupPage;
}

class EditTracker;
class PointIndicators;
class StepChoosers;
class WizardSession;

class RealignSetupPage : public WizardPage
{
    Q_OBJECT

public:
    // Loads the session's file in realignment mode at once; a file that
    // cannot be read is told over `openingPage` and the paper's defaults are
    // used instead. The session outlives the page.
    RealignSetupPage(PageRegistry& registry, QWidget& openingPage, WizardSession& session,
                     QWidget* parent = nullptr);
    ~RealignSetupPage() override;

    // "R&ealinear" of an entry page (`entryPage`, with `entryPanel`):
    // refused with "please save" while the entry page has unsaved changes;
    // otherwise on to the realignment, made for the session's file unless
    // a realignment is already under way.
    static void openFromEntryPage(PageRegistry& registry, WizardPage& entryPage,
                                  WizardSession& session, const BalanceEntryPanel& entryPanel);

    // "R&ealinear" of the verification page (`verificationPage`): a fresh
    // realignment of the session's file on the paper it was made on, with
    // the four main points laid out as on a standard-step chart and each
    // re-centred on its patch in `chosen` (the centre patch where the centre
    // still looks neutral), as if those patches had been entered on the
    // realignment page. "&Atrás" then returns to the verification page. A
    // paper that its table lacks is told over the verification page, which
    // stays.
    static void openFromVerification(PageRegistry& registry, WizardPage& verificationPage,
                                     WizardSession& session,
                                     const BalanceState::Selections& chosen);

    // The extra points when "A&dicional" alone is ticked, else the main ones.
    PointFilter groupFilter() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // RealignPage returning: its texts, and whether it re-centred the
    // lattices on the new choice (true) or undid the last re-centring.
    void comeBack(const FileTexts& texts, bool realigned);
    void recentreMainPoints(const BalanceState::Selections& chosen);
    void setGroupFromFile();
    void enableRadios();
    void showGroup();
    void showPreview();
    void goOn();
    void moveToEntryPage();
    void printChart();
    void reset();
    void goBack();

    std::unique_ptr<Ui::RealignSetupPage> m_ui;
    WizardSession& m_session;
    BalanceEntryPanel* m_panel = nullptr; // a child of the page
    std::unique_ptr<PointIndicators> m_indicators;
    std::unique_ptr<StepChoosers> m_steps;
    // Set while the lattices are centred on choices made on RealignPage;
    // the group cannot change then.
    bool m_realigned = false;
    // Opened from the verification page rather than the start page.
    bool m_fromVerification = false;
};
