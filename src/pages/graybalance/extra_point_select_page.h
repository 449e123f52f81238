#pragma once

// The page on which the user ticks up to four extra gray points between the
// main points and prints their reference chart. It starts the session's
// balance state for the extra-point adjustment, loaded from the file being
// continued as the four-point pages load it, and holds the file's name and
// comment while the entry page that follows works on the same state; the
// patch choice and the save are the entry page's, which hands back what the
// page shows when it comes back through the session.

#include "pages/common/balance_entry_panel.h"
#include "pages/common/wizard_page.h"

#include <memory>

namespace Ui {
class ExtraPointSelectPage;
}

class ExtraPointBoxes;
class WizardSession;

class ExtraPointSelectPage : public WizardPage
{
    Q_OBJECT

public:
    // Loads the balance state at once; a file that cannot be read is told
    // over `startPage` and the paper's defaults are used instead. The session
    // outlives the page.
    ExtraPointSelectPage(PageRegistry& registry, QWidget& startPage, WizardSession& session,
                         QWidget* parent = nullptr);
    ~ExtraPointSelectPage() override;

    // Whether the points, the file name or the comment have changed here
    // since the file was loaded or saved, here or on the entry page.
    bool isChanged() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The preview shows the session's balance state as it is now.
    void showPreview();
    void addPoint(int k);
    void removePoint(int k);
    bool hasExtraPoints();
    void regenerateLattices();
    void goOn();
    void printReferenceChart();
    void reset();
    void goBack();

    std::unique_ptr<Ui::ExtraPointSelectPage> m_ui;
    WizardSession& m_session;
    BalanceEntryPanel* m_panel = nullptr; // a child of the page
    ExtraPointBoxes* m_boxes = nullptr;   // a child of the page
};
