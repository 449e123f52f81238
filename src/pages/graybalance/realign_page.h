#pragma once

// The second realignment page: the user types the chart numbers of the
// patches that look neutral on the realignment chart, and then either
// re-centres the lattices on them for a finer chart ("R&ealinear", back to
// RealignSetupPage), saves the gray balance file or prints its result chart.
// It works on the session's balance state as the setup page left it, for the
// group of points the setup page hands over, and hands back through the
// session what the setup page shows when it comes back; the information
// panel, the save and the result chart are the BalanceEntryPanel's.

#include "engine/adjustment_codes.h"
#include "pages/common/balance_entry_panel.h"
#include "pages/common/wizard_page.h"

#include <QLabel>
#include <array>
#include <memory>

namespace Ui {
class RealignPage;
}

class PointIndicators;
class PointSpinSet;
class WizardSession;

class RealignPage : public WizardPage
{
    Q_OBJECT

public:
    // It returns to the setup page. The session outlives this page.
    RealignPage(PageRegistry& registry, WizardSession& session, QWidget* parent = nullptr);
    ~RealignPage() override;

    // The setup page's texts and group, each time it moves on to this page.
    void takeOver(const FileTexts& texts, PointFilter group);

    bool isChanged() const;
    bool hasUnsavedEdits() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The preview shows the session's balance state as it is now.
    void showPreview();
    void loadPoints();
    void showSteps();
    void choosePatch(int pointIndex, int patchNumber);
    void realign();
    void reset();
    void save();
    void printResult();
    void goBack();
    // Back to the setup page, which shows what this page holds.
    void returnToSetup(bool realigned);

    std::unique_ptr<Ui::RealignPage> m_ui;
    WizardSession& m_session;
    PointFilter m_group = PointFilter::MainOnly;
    BalanceEntryPanel* m_panel = nullptr; // a child of the page
    PointSpinSet* m_spins = nullptr;      // a child of the page
    std::unique_ptr<PointIndicators> m_indicators;
    std::array<QLabel*, 4> m_stepLabels{};
};
