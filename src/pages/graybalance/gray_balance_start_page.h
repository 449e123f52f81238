#pragma once

// The first page of a gray balance adjustment: the user picks the paper the
// adjustment is for and one of the ways on (four points, extra points,
// realignment, curve editor), as far as the adjustment stage of the chosen
// file allows. It owns the paper table of the printer model and gives the
// chosen paper's record to the wizard session, where the pages opened from
// here find it; what those pages do is theirs.

#include "engine/adjustment_codes.h"
#include "engine/paper_table.h"
#include "pages/common/wizard_page.h"

#include <memory>

namespace Ui {
class GrayBalanceStartPage;
}

class QLabel;
class QPushButton;
class WizardSession;
struct WizardSelection;

class GrayBalanceStartPage : public WizardPage
{
    Q_OBJECT

public:
    // What the adjustment stage of the selected file (0 for a new one)
    // allows on this page.
    struct StageRows
    {
        bool fourPoints = false;
        bool extraPoints = false;
        bool realignment = false;
        bool curveEditor = false;
        bool curveMode = false; // the CMY / RGB choice
        bool paperList = false;
    };
    // Stages outside the known ones allow nothing but the curve editor, like
    // a file of the curve editor.
    static StageRows rowsForStage(AdjustmentStage stage);

    // Loads the model's paper table (or the generic one) at once; a missing
    // table is told over the window the user started from, and the page opens
    // all the same. The session outlives the page.
    GrayBalanceStartPage(PageRegistry& registry, WizardSession& session,
                         QWidget* parent = nullptr);
    ~GrayBalanceStartPage() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadPaperTable();
    void refresh();
    void enableRows();
    void focusFirstEnabled();
    bool takePaper();
    void openFourPoints();
    void openExtraPoints();
    void openCurveEditor();
    void openRealignment();
    void goBack();

    std::unique_ptr<Ui::GrayBalanceStartPage> m_ui;
    WizardSession& m_session;
    WizardSelection& m_selection; // the session's
    PaperTable m_papers;
};
