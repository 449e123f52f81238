#pragma once

// The page on which the user types, for each of the four main gray points,
// the chart number of the patch that looks neutral on the printed reference
// chart, watches the preview follow, saves the result as a gray balance file
// and prints the result chart with it. It works on the balance state of the
// reference chart page, which owns it; the file's byte layout and the chart
// layout are left to the files and print libraries.

#include "pages/common/edit_tracker.h"
#include "render/gray_strip_renderer.h"
#include "render/reference_gray_image.h"
#include "pages/common/wizard_page.h"

#include <memory>

namespace Ui {
class FourPointAdjustPage;
}

class BalanceState;
class PointSpinSet;
struct WizardSelection;

class FourPointAdjustPage : public WizardPage
{
    Q_OBJECT

public:
    static constexpr int CommentLimit = 128;

    // `printPage` is the page "&Atrás" returns to and `state` its balance
    // state; both outlive this page. `comment` and `dateText` are those of
    // the file being continued (the paper name and nothing for a new one).
    FourPointAdjustPage(PageRegistry& registry, WizardPage& printPage, WizardSelection& selection,
                        BalanceState& state, const QString& comment, const QString& dateText,
                        QWidget* parent = nullptr);
    ~FourPointAdjustPage() override;

    bool isChanged() const { return m_tracker.isChanged(); }

private:
    void choosePatch(int pointIndex, int patchNumber);
    void limitComment();
    void reset();
    void save();
    void printResult();
    void goBack();
    void goToMain();

    std::unique_ptr<Ui::FourPointAdjustPage> m_ui;
    WizardPage& m_printPage;
    WizardSelection& m_selection;
    BalanceState& m_state;
    PointSpinSet* m_spins = nullptr; // a child of the page
    EditTracker m_tracker;
    // Handed to the chart printer, so they live as long as the page.
    GrayStripRenderer m_printStrips;
    ReferenceGrayImage m_resultImage;
};
