#pragma once

// The first page of a gray balance adjustment: the user picks the paper the
// adjustment is for and one of the ways on (four points, extra points,
// realignment, curve editor), as far as the adjustment stage of the chosen
// file allows. It owns the paper table of the printer model and the record
// of the chosen paper, which the pages opened from here borrow; what those
// pages do is theirs.

#include "engine/paper_record.h"
#include "engine/paper_table.h"
#include "pages/common/wizard_page.h"

#include <memory>

namespace Ui {
class GrayBalanceStartPage;
}

class QLabel;
class QPushButton;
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
    // Stages outside 0..4 allow nothing but the curve editor, like stage 4.
    static StageRows rowsForStage(int stage);

    // Loads the model's paper table (or the generic one) at once; a missing
    // table is told over the window the user started from, and the page opens
    // all the same.
    GrayBalanceStartPage(PageRegistry& registry, WizardSelection& selection,
                         QWidget* parent = nullptr);
    ~GrayBalanceStartPage() override;

    // The model name without the maker word: the name of the model's paper
    // table, registry key and folder.
    static QString shortModelName(const WizardSelection& selection);
    // What the printer and file fields of the gray balance pages show.
    static QString printerText(const WizardSelection& selection);
    static QString fileText(const WizardSelection& selection);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadPaperTable();
    void refresh();
    void enableRows();
    void focusFirstEnabled();
    bool takePaper();
    void openFourPoints();
    void goBack();

    std::unique_ptr<Ui::GrayBalanceStartPage> m_ui;
    WizardSelection& m_selection;
    PaperTable m_papers;
    PaperRecord m_paper; // the chosen paper, borrowed by the following pages
};
