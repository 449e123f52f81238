/*
 * Drives the entry page for the four main points. The spin set shows and takes patch numbers; each
 * pick the balance state accepts refreshes the preview and marks the panel changed. The
 * BalanceEntryPanel tracks changes and does the save and the result chart. Reset puts the state
 * back to the saved file, then reloads the spins and the panel from it. Picks made on the second
 * look page come back through the session and are entered into the spins when this page is shown
 * again.
 */
#include "pages/graybalance/four_point_adjust_page.h"

#include "engine/balance_state.h"
#include "pages/common/balance_entry_panel.h"
#include "pages/common/page_registry.h"
#include "pages/common/point_spin_set.h"
#include "pages/common/wizard_session.h"
#include "pages/graybalance/gray_balance_artwork.h"
#include "pages/graybalance/realign_setup_page.h"
#include "pages/graybalance/second_look_page.h"
#include "ui_four_point_adjust_page.h"

FourPointAdjustPage::FourPointAdjustPage(PageRegistry& registry, WizardSession& session,
                                         const QString& comment, const QString& dateText,
                                         QWidget* parent)
    : WizardPage(PageKind::FourPointEntry, registry, parent),
      m_ui(std::make_unique<Ui::FourPointAdjustPage>()), m_session(session)
{
    m_ui->setupUi(this);
    m_ui->printButton->setIcon(GrayBalanceArtwork::print());
    m_ui->emblem->setForm(Artwork::EmblemForm::Small);

    // The continued file's comment and date text reach the panel only here, at construction.
    m_panel = new BalanceEntryPanel(BalanceEntryPanel::controlsOf(*m_ui), *this, m_session,
                                    context(), comment, dateText);

    m_spins =
        new PointSpinSet({m_ui->number0, m_ui->number1, m_ui->number2, m_ui->number3},
                         {m_ui->percent0, m_ui->percent1, m_ui->percent2, m_ui->percent3}, this);
    // Only the main points are loaded, from the lattice choices the state holds when the page is
    // built. showEvent does not reload them; it only enters second-look picks.
    m_spins->load(m_session.balance(), PointFilter::MainOnly);
    showPreview();

    connect(m_spins, &PointSpinSet::patchChosen, this, &FourPointAdjustPage::choosePatch);
    connect(m_ui->realignButton, &QPushButton::clicked, this, [this] {
        RealignSetupPage::openFromEntryPage(this->registry(), *this, m_session, *m_panel);
    });
    connect(m_ui->resetButton, &QPushButton::clicked, this, &FourPointAdjustPage::reset);
    connect(m_ui->saveButton, &QPushButton::clicked, this, &FourPointAdjustPage::save);
    connect(m_ui->printButton, &QPushButton::clicked, this, [this] {
        // The result chart draws only the main points, the same ones the preview shows.
        m_panel->printResult(ChartType::FourPointResult, GrayStripRenderer::BalancePoints::Main);
    });
    connect(m_ui->checkButton, &QPushButton::clicked, this, [this] {
        SecondLookPage::openFromEntryPage(this->registry(), *this, m_session,
                                          PointFilter::MainOnly);
    });
    connect(m_ui->backButton, &QPushButton::clicked, this, &FourPointAdjustPage::goBack);
    connect(m_ui->mainButton, &QPushButton::clicked, this, &FourPointAdjustPage::goToMain);
}

FourPointAdjustPage::~FourPointAdjustPage() = default;

void FourPointAdjustPage::showEvent(QShowEvent* event)
{
    WizardPage::showEvent(event);
    // Back from the second look with the picks the user chose there.
    if (const auto picks = m_session.secondLook().takeReturn())
        m_spins->enterPatches(*picks);
}

bool FourPointAdjustPage::isChanged() const
{
    return m_panel->isChanged();
}

bool FourPointAdjustPage::hasUnsavedEdits() const
{
    return m_panel->isEdited();
}

void FourPointAdjustPage::showPreview()
{
    m_ui->preview->setStrips(
        GrayStripRenderer::ofBalance(m_session.balance(), GrayStripRenderer::BalancePoints::Main));
}

void FourPointAdjustPage::choosePatch(int pointIndex, int patchNumber)
{
    // The spins offer only the lattice's patches; a number the state refuses
    // changes nothing, so there is nothing to show or to save.
    if (!m_session.balance().SelectPatch(pointIndex, patchNumber))
        return;
    showPreview();
    m_panel->tracker().setChanged();
}

void FourPointAdjustPage::reset()
{
    // Reverts to Saved, not to the checkpoint taken when the page was entered, so a reset drops
    // everything since the last save.
    m_session.balance().Revert(RevertTo::Saved);
    // Reloaded after the revert, so the spins show the restored patches rather than the numbers
    // typed since.
    m_spins->load(m_session.balance(), PointFilter::MainOnly);
    m_panel->revert();
    showPreview();
}

void FourPointAdjustPage::save()
{
    // When the panel's save reports failure, the preview is left as it was.
    if (m_panel->save(AdjustmentStage::FourPoints))
        showPreview();
}

void FourPointAdjustPage::goBack()
{
    // Returns to the reference chart page, the page that installs this one.
    registry().back(PageKind::FourPointPrint);
}
