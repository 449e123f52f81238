/*
 * Shows the session's printer, paper and file, and loads the balance state when the page is built.
 * Before printing the four-point reference chart or moving on, it regenerates the standard lattice
 * of each selected main point. Moving on reuses an installed entry page or installs a new one with
 * the loaded comment and date text. It then checkpoints the state, so the entry page starts from
 * the fresh lattices. A print that does not fail also moves on.
 */
#include "pages/graybalance/four_point_print_page.h"

#include "desktop/message_box.h"
#include "engine/balance_state.h"
#include "pages/common/loaded_balance.h"
#include "pages/common/page_registry.h"
#include "pages/common/reference_chart_print.h"
#include "pages/common/wizard_session.h"
#include "pages/graybalance/four_point_adjust_page.h"
#include "pages/graybalance/gray_balance_artwork.h"
#include "strings/string_ids.h"
#include "ui_four_point_print_page.h"

FourPointPrintPage::FourPointPrintPage(PageRegistry& registry, QWidget& startPage,
                                       WizardSession& session, QWidget* parent)
    : WizardPage(PageKind::FourPointPrint, registry, parent),
      m_ui(std::make_unique<Ui::FourPointPrintPage>()), m_session(session)
{
    m_ui->setupUi(this);
    m_ui->printButton->setIcon(GrayBalanceArtwork::print());
    m_ui->picture->setPixmap(GrayBalanceArtwork::loadPaper());
    m_ui->printerName->setText(m_session.selection().printerText());
    m_ui->paperName->setText(m_session.selection().paperName);
    m_ui->emblem->setForm(Artwork::EmblemForm::Small);

    connect(m_ui->printButton, &QPushButton::clicked, this,
            &FourPointPrintPage::printReferenceChart);
    connect(m_ui->nextButton, &QPushButton::clicked, this, &FourPointPrintPage::goOn);
    connect(m_ui->backButton, &QPushButton::clicked, this, &FourPointPrintPage::goBack);

    // The page is not shown yet: a file that cannot be read is told over the
    // start page.
    const LoadedBalance loaded = LoadedBalance::start(m_session, startPage);
    // Used only when a first entry page is built; an entry page that is already installed keeps
    // its own texts.
    m_comment = loaded.comment;
    m_dateText = loaded.dateText;
}

FourPointPrintPage::~FourPointPrintPage() = default;

void FourPointPrintPage::showEvent(QShowEvent* event)
{
    WizardPage::showEvent(event);
    // A save on the adjustment page may have given the file its name.
    m_ui->fileName->setText(m_session.selection().fileText());
}

void FourPointPrintPage::regenerateLattices()
{
    BalanceState& state = m_session.balance();
    const BalanceState::Selections selections = state.selections(PointFilter::MainOnly);
    // Only main points with a nonzero selection get a fresh lattice; the rest are left as they
    // are.
    for (int k : BalanceState::MainPoints) {
        if (selections[k] != 0)
            state.RegenerateLattice(k, StepChoice::Standard);
    }
}

void FourPointPrintPage::goOn()
{
    regenerateLattices();
    moveToEntryPage();
}

void FourPointPrintPage::moveToEntryPage()
{
    // An entry page from an earlier visit keeps its numbers and texts.
    WizardPage* entry = registry().page(PageKind::FourPointEntry);
    if (entry == nullptr) {
        entry = &registry().install(
            std::make_unique<FourPointAdjustPage>(registry(), m_session, m_comment, m_dateText));
    }
    // Taken on every move, after the lattices were regenerated, so the checkpoint holds the state
    // the entry page finds.
    m_session.balance().Checkpoint();
    registry().forward(*entry);
}

void FourPointPrintPage::printReferenceChart()
{
    regenerateLattices();
    BalanceState::Selections selections{};
    // The lattices are regenerated first and the selections counted after. When no main point is
    // selected, nothing is printed and the user is asked to choose one.
    if (m_session.balance().GetSelections(selections, PointFilter::MainOnly) == 0) {
        showMessage(this, Str::NeedOnePoint);
        return;
    }
    // The four-point chart carries the gray scale as the printer prints it.
    const ReferenceChartJob job{ChartType::FourPointReference, selections, true};
    // A print that reports failure stays on this page; any other result goes straight to the entry
    // page.
    if (!::printReferenceChart(*this, context(), m_session, job).isFailed())
        moveToEntryPage();
}

void FourPointPrintPage::goBack()
{
    registry().backToStart();
}
