#include "pages/graybalance/extra_point_adjust_page.h"

#include "desktop/message_box.h"
#include "engine/balance_state.h"
#include "pages/common/page_registry.h"
#include "pages/common/point_spin_set.h"
#include "pages/common/wizard_session.h"
#include "pages/graybalance/extra_point_boxes.h"
#include "pages/graybalance/gray_balance_artwork.h"
#include "pages/graybalance/realign_setup_page.h"
#include "pages/graybalance/second_look_page.h"
#include "strings/string_ids.h"
#include "ui_extra_point_adjust_page.h"

#include <QShowEvent>

ExtraPointAdjustPage::ExtraPointAdjustPage(PageRegistry& registry, WizardSession& session,
                                           QWidget* parent)
    : WizardPage(PageKind::ExtraPointEntry, registry, parent),
      m_ui(std::make_unique<Ui::ExtraPointAdjustPage>()), m_session(session)
{
    m_ui->setupUi(this);
    m_ui->printButton->setIcon(GrayBalanceArtwork::print());
    m_ui->emblem->setForm(Artwork::EmblemForm::Small);

    m_panel = new BalanceEntryPanel(BalanceEntryPanel::controlsOf(*m_ui), *this, m_session,
                                    context(), QString(), QString());

    m_boxes =
        new ExtraPointBoxes(ExtraPointBoxes::boxesOf(*this), ExtraPointBoxes::Use::Show, this);
    m_spins =
        new PointSpinSet({m_ui->number0, m_ui->number1, m_ui->number2, m_ui->number3},
                         {m_ui->percent0, m_ui->percent1, m_ui->percent2, m_ui->percent3}, this);
    showPreview();

    connect(m_spins, &PointSpinSet::patchChosen, this, &ExtraPointAdjustPage::choosePatch);
    connect(m_ui->realignButton, &QPushButton::clicked, this, [this] {
        RealignSetupPage::openFromEntryPage(this->registry(), *this, m_session, *m_panel);
    });
    connect(m_ui->resetButton, &QPushButton::clicked, this, &ExtraPointAdjustPage::reset);
    connect(m_ui->saveButton, &QPushButton::clicked, this, &ExtraPointAdjustPage::save);
    connect(m_ui->printButton, &QPushButton::clicked, this, &ExtraPointAdjustPage::printResult);
    connect(m_ui->checkButton, &QPushButton::clicked, this, [this] {
        SecondLookPage::openFromEntryPage(this->registry(), *this, m_session,
                                          PointFilter::ExtraOnly);
    });
    connect(m_ui->backButton, &QPushButton::clicked, this, &ExtraPointAdjustPage::goBack);
    connect(m_ui->mainButton, &QPushButton::clicked, this, &ExtraPointAdjustPage::goToMain);
}

ExtraPointAdjustPage::~ExtraPointAdjustPage() = default;

bool ExtraPointAdjustPage::isChanged() const
{
    return m_panel->isChanged();
}

bool ExtraPointAdjustPage::hasUnsavedEdits() const
{
    return m_panel->isEdited();
}

void ExtraPointAdjustPage::showPreview()
{
    m_ui->preview->setStrips(GrayStripRenderer::ofBalance(
        m_session.balance(), GrayStripRenderer::BalancePoints::MainAndExtra));
}

void ExtraPointAdjustPage::setTexts(const FileTexts& texts)
{
    m_panel->setTexts(texts);
}

void ExtraPointAdjustPage::showEvent(QShowEvent* event)
{
    WizardPage::showEvent(event);
    // Only a move here starts afresh, not the window coming back on screen:
    // that would count the numbers typed since the last save as saved.
    if (event->spontaneous())
        return;
    // Back from the second look: the points are as they were, and only the
    // picks the user chose there are entered.
    if (const auto picks = m_session.secondLook().takeReturn()) {
        m_spins->enterPatches(*picks);
        return;
    }
    // The points may have changed on the selection page since the last
    // visit: the boxes are filled afresh and the state follows what they show.
    BalanceState& state = m_session.balance();
    m_boxes->showState(state);
    m_spins->load(state, PointFilter::ExtraOnly);
    m_spins->applyShown();
    m_panel->retrack();
    showPreview();
}

void ExtraPointAdjustPage::choosePatch(int pointIndex, int patchNumber)
{
    // The spins offer only the lattice's patches; a number the state refuses
    // changes nothing, so there is nothing to show or to save.
    if (!m_session.balance().SelectPatch(pointIndex, patchNumber))
        return;
    showPreview();
    m_panel->tracker().setChanged();
}

void ExtraPointAdjustPage::reset()
{
    // Back to the numbers the page was entered with, not to the file.
    m_session.balance().Revert(RevertTo::Checkpoint);
    m_spins->load(m_session.balance(), PointFilter::ExtraOnly);
    m_spins->applyShown();
    m_panel->revert();
    showPreview();
}

void ExtraPointAdjustPage::save()
{
    if (!m_panel->save(AdjustmentStage::ExtraPoints))
        return;
    showPreview();
    // One file, two pages: the selection page's name and comment are saved too.
    m_session.handover(PageKind::ExtraPointSelect).saved(m_panel->texts());
}

void ExtraPointAdjustPage::printResult()
{
    // Points ticked or texts typed on the selection page are not in the file yet.
    if (m_session.handover(PageKind::ExtraPointSelect).isLeadChanged()) {
        showMessage(this, Str::PleaseSave);
        return;
    }
    m_panel->printResult(ChartType::ExtraPointResult,
                         GrayStripRenderer::BalancePoints::MainAndExtra);
}

void ExtraPointAdjustPage::goBack()
{
    m_session.handover(PageKind::ExtraPointSelect).goBack({m_panel->texts()});
    registry().back(PageKind::ExtraPointSelect);
}
