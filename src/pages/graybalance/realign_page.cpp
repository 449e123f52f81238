#include "pages/graybalance/realign_page.h"

#include "desktop/message_box.h"
#include "engine/balance_state.h"
#include "pages/common/page_registry.h"
#include "pages/common/point_spin_set.h"
#include "pages/common/wizard_session.h"
#include "pages/graybalance/point_indicators.h"
#include "pages/graybalance/second_look_page.h"
#include "platform/table_text.h"
#include "render/button_icons.h"
#include "strings/string_ids.h"
#include "ui_realign_page.h"

#include <QShowEvent>

RealignPage::RealignPage(PageRegistry& registry, WizardSession& session, QWidget* parent)
    : WizardPage(PageKind::Realign, registry, parent), m_ui(std::make_unique<Ui::RealignPage>()),
      m_session(session)
{
    m_ui->setupUi(this);
    m_ui->printButton->setIcon(ButtonIcons::print());
    m_ui->emblem->setForm(Artwork::EmblemForm::Small);

    m_panel = new BalanceEntryPanel(BalanceEntryPanel::controlsOf(*m_ui), *this, m_session,
                                    context(), QString(), QString());

    m_spins =
        new PointSpinSet({m_ui->number0, m_ui->number1, m_ui->number2, m_ui->number3},
                         {m_ui->percent0, m_ui->percent1, m_ui->percent2, m_ui->percent3}, this);
    m_indicators = std::make_unique<PointIndicators>(PointIndicators::boxesOf(*this));
    m_stepLabels = {m_ui->stepLabel0, m_ui->stepLabel1, m_ui->stepLabel2, m_ui->stepLabel3};
    showPreview();

    connect(m_spins, &PointSpinSet::patchChosen, this, &RealignPage::choosePatch);
    connect(m_ui->realignButton, &QPushButton::clicked, this, &RealignPage::realign);
    connect(m_ui->resetButton, &QPushButton::clicked, this, &RealignPage::reset);
    connect(m_ui->saveButton, &QPushButton::clicked, this, &RealignPage::save);
    connect(m_ui->printButton, &QPushButton::clicked, this, &RealignPage::printResult);
    connect(m_ui->checkButton, &QPushButton::clicked, this, [this] {
        SecondLookPage::openFromEntryPage(this->registry(), *this, m_session, m_group);
    });
    connect(m_ui->backButton, &QPushButton::clicked, this, &RealignPage::goBack);
    connect(m_ui->mainButton, &QPushButton::clicked, this, &RealignPage::goToMain);
}

RealignPage::~RealignPage() = default;

void RealignPage::takeOver(const FileTexts& texts, PointFilter group)
{
    m_panel->setTexts(texts);
    m_group = group;
}

bool RealignPage::isChanged() const
{
    return m_panel->isChanged();
}

bool RealignPage::hasUnsavedEdits() const
{
    return m_panel->isEdited();
}

void RealignPage::showPreview()
{
    m_ui->preview->setStrips(GrayStripRenderer::ofBalance(
        m_session.balance(), GrayStripRenderer::BalancePoints::MainAndExtra));
}

void RealignPage::showEvent(QShowEvent* event)
{
    WizardPage::showEvent(event);
    // Only a move here starts afresh, not the window coming back on screen.
    if (event->spontaneous())
        return;
    // Back from the second look: only the picks the user chose there are new.
    if (const auto picks = m_session.secondLook().takeReturn()) {
        m_spins->enterPatches(*picks);
        return;
    }
    loadPoints();
    showSteps();
    m_panel->retrack();
}

void RealignPage::loadPoints()
{
    // The state follows the numbers shown, which show the state's choices.
    BalanceState& state = m_session.balance();
    const BalanceState::Selections selections = state.selections(m_group);
    m_indicators->show(selections);
    m_spins->load(state, m_group);
    for (int position = 0; position < m_spins->count(); ++position) {
        const int k = m_spins->pointAt(position);
        // The state's own choices, which it took before.
        static_cast<void>(state.SelectPatch(k, selections[k]));
    }
    showPreview();
}

void RealignPage::showSteps()
{
    for (int position = 0; position < PointSpinSet::PositionCount; ++position) {
        const int k = m_spins->pointAt(position);
        if (k < 0) {
            m_stepLabels[position]->clear();
            continue;
        }
        const bool detail = m_session.balance().lattice().SlotStepChoice(k) == StepChoice::Detail;
        m_stepLabels[position]->setText(tableText(detail ? Str::StepDetail : Str::StepStandard));
    }
}

void RealignPage::choosePatch(int pointIndex, int patchNumber)
{
    // The spins offer only the lattice's patches; a number the state refuses
    // changes nothing, so there is nothing to show or to save.
    if (!m_session.balance().SelectPatch(pointIndex, patchNumber))
        return;
    showPreview();
    m_panel->tracker().setChanged();
}

void RealignPage::realign()
{
    m_session.balance().RecentreOnSelection(m_group);
    returnToSetup(true);
}

void RealignPage::reset()
{
    m_session.balance().Revert(RevertTo::Checkpoint);
    loadPoints();
    m_panel->revert();
}

void RealignPage::save()
{
    // A four-point file refined here counts as one with its extra points
    // done; any other file becomes a realigned one.
    const AdjustmentStage stage = m_session.selection().stage == AdjustmentStage::FourPoints
                                      ? AdjustmentStage::ExtraPoints
                                      : AdjustmentStage::Realigned;
    if (!m_panel->save(stage))
        return;
    showPreview();
    // One file, two pages: the setup page's name and comment are saved too.
    m_session.handover(PageKind::RealignSetup).saved(m_panel->texts());
}

void RealignPage::printResult()
{
    if (m_session.handover(PageKind::RealignSetup).isLeadChanged()) {
        showMessage(this, Str::PleaseSave);
        return;
    }
    m_panel->printResult(ChartType::RealignResult, GrayStripRenderer::BalancePoints::MainAndExtra);
}

void RealignPage::goBack()
{
    // Back to the chart printed last: the choices made on it are dropped and
    // the lattices return to where that chart had them.
    BalanceState& state = m_session.balance();
    state.Revert(RevertTo::Checkpoint);
    state.RecentreOnSelection(m_group);
    const BalanceState::Selections selections = state.selections(m_group);
    for (int k = 0; k < BalanceState::PointCount; ++k) {
        if (selections[k] != 0)
            state.UndoRealignSelection(k);
    }
    returnToSetup(false);
}

void RealignPage::returnToSetup(bool realigned)
{
    m_session.handover(PageKind::RealignSetup).goBack({m_panel->texts(), realigned});
    registry().back(PageKind::RealignSetup);
}
