#pragma once

// The page on which the user types, for each extra gray point ticked on the
// selection page, the chart number of the patch that looks neutral on the
// printed extra-point chart, saves the gray balance file and prints its
// result chart. It works on the session's balance state, which the
// selection page started, and shares the file's name and comment with that
// page: both must be saved before a result chart is printed. What the two
// pages pass back goes through the session's hand-back to the selection
// page. The panel, the save and the result chart are the BalanceEntryPanel's.

#include "pages/common/balance_entry_panel.h"
#include "pages/common/wizard_page.h"

#include <memory>

namespace Ui {
class ExtraPointAdjustPage;
}

class ExtraPointBoxes;
class PointSpinSet;
class WizardSession;

class ExtraPointAdjustPage : public WizardPage
{
    Q_OBJECT

public:
    // "&Atrás" returns to the selection page. The session outlives this
    // page. The file name, comment and time come from the selection page
    // each time it moves on (setTexts).
    ExtraPointAdjustPage(PageRegistry& registry, WizardSession& session, QWidget* parent = nullptr);
    ~ExtraPointAdjustPage() override;

    bool isChanged() const;
    bool hasUnsavedEdits() const override;
    void setTexts(const FileTexts& texts);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The preview shows the session's balance state as it is now.
    void showPreview();
    void choosePatch(int pointIndex, int patchNumber);
    void reset();
    void save();
    void printResult();
    void goBack();

    std::unique_ptr<Ui::ExtraPointAdjustPage> m_ui;
    WizardSession& m_session;
    PointSpinSet* m_spins = nullptr;      // a child of the page
    BalanceEntryPanel* m_panel = nullptr; // a child of the page
    ExtraPointBoxes* m_boxes = nullptr;   // a child of the page
};
