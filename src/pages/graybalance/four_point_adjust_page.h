#pragma once

// The page on which the user types, for each of the four main gray points,
// the chart number of the patch that looks neutral on the printed reference
// chart, watches the preview follow, saves the result as a gray balance file
// and prints the result chart with it. It works on the session's balance
// state, which the reference chart page started; the information panel,
// the save and the result chart are the BalanceEntryPanel's.

#include "pages/common/wizard_page.h"

#include <memory>

namespace Ui {
class FourPointAdjustPage;
}

class BalanceEntryPanel;
class PointSpinSet;
class WizardSession;

class FourPointAdjustPage : public WizardPage
{
    Q_OBJECT

public:
    // "&Atrás" returns to the reference chart page. The session outlives
    // this page. `comment` and `dateText` are those of the file being
    // continued (the paper name and nothing for a new one).
    FourPointAdjustPage(PageRegistry& registry, WizardSession& session, const QString& comment,
                        const QString& dateText, QWidget* parent = nullptr);
    ~FourPointAdjustPage() override;

    bool isChanged() const;
    bool hasUnsavedEdits() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The preview shows the session's balance state as it is now.
    void showPreview();
    void choosePatch(int pointIndex, int patchNumber);
    void reset();
    void save();
    void goBack();

    std::unique_ptr<Ui::FourPointAdjustPage> m_ui;
    WizardSession& m_session;
    PointSpinSet* m_spins = nullptr;      // a child of the page
    BalanceEntryPanel* m_panel = nullptr; // a child of the page
};
