#pragma once

// The page that prints the four-point reference chart: numbered patches
// around the 20 %, 45 %, 70 % and 90 % grays of the chosen paper. It makes
// and owns the balance state of the whole four-point adjustment, loaded from
// the file being continued or from the paper's defaults, and hands it to the
// adjustment page that follows; the patch choice itself is that page's.

#include "render/reference_gray_image.h"
#include "pages/common/wizard_page.h"
#include "print/reference_chart.h"

#include <QString>
#include <memory>

namespace Ui {
class FourPointPrintPage;
}

class BalanceState;
class PaperRecord;
struct WizardSelection;

class FourPointPrintPage : public WizardPage
{
    Q_OBJECT

public:
    // Loads the balance state at once; a file that cannot be read is told
    // over `startPage` and the paper's defaults are used instead. `paper`
    // belongs to the start page and outlives this page.
    FourPointPrintPage(PageRegistry& registry, QWidget& startPage, WizardSelection& selection,
                       const PaperRecord& paper, QWidget* parent = nullptr);
    ~FourPointPrintPage() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadState(QWidget& owner);
    void regenerateLattices();
    void goOn();
    void moveToEntryPage();
    void printReferenceChart();
    bool composeCharts();
    void goBack();

    std::unique_ptr<Ui::FourPointPrintPage> m_ui;
    WizardSelection& m_selection;
    std::unique_ptr<BalanceState> m_state;
    QString m_comment;  // the loaded file's, or the paper name for a new one
    QString m_dateText; // the loaded file's creation time; empty for a new one
    // Handed to the chart printer, so they live as long as the page.
    ReferenceGrayImage m_grayImage;
    ReferenceChart m_patchChart;
};
