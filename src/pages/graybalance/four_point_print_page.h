#pragma once

// The page that prints the four-point reference chart: numbered patches
// around the 20 %, 45 %, 70 % and 90 % grays of the chosen paper. It starts
// the session's balance state for the whole four-point adjustment, loaded
// from the file being continued or from the paper's defaults, which the
// adjustment page that follows works on; the patch choice itself is that
// page's.

#include "pages/common/wizard_page.h"

#include <QString>
#include <memory>

namespace Ui {
class FourPointPrintPage;
}

class WizardSession;

class FourPointPrintPage : public WizardPage
{
    Q_OBJECT

public:
    // Loads the balance state at once; a file that cannot be read is told
    // over `startPage` and the paper's defaults are used instead. The session
    // outlives the page.
    FourPointPrintPage(PageRegistry& registry, QWidget& startPage, WizardSession& session,
                       QWidget* parent = nullptr);
    ~FourPointPrintPage() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void regenerateLattices();
    void goOn();
    void moveToEntryPage();
    void printReferenceChart();
    void goBack();

    std::unique_ptr<Ui::FourPointPrintPage> m_ui;
    WizardSession& m_session;
    QString m_comment;  // the loaded file's, or the paper name for a new one
    QString m_dateText; // the loaded file's creation time; empty for a new one
};
