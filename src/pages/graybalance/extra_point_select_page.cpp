#include "pages/graybalance/extra_point_select_page.h"

#include "desktop/message_box.h"
#include "engine/balance_state.h"
#include "pages/common/loaded_balance.h"
#include "pages/common/page_registry.h"
#include "pages/common/reference_chart_print.h"
#include "pages/common/wizard_session.h"
#include "pages/graybalance/extra_point_adjust_page.h"
#include "pages/graybalance/extra_point_boxes.h"
#include "pages/graybalance/gray_balance_artwork.h"
#include "strings/string_ids.h"
#include "ui_extra_point_select_page.h"

ExtraPointSelectPage::ExtraPointSelectPage(PageRegistry& registry, QWidget& startPage,
                                           WizardSession& session, QWidget* parent)
    : WizardPage(PageKind::ExtraPointSelect, registry, parent),
      m_ui(std::make_unique<Ui::ExtraPointSelectPage>()), m_session(session)
{
    // What an entry page of an earlier visit left is not for this file.
    m_session.handover(kind()) = PageHandover();

    m_ui->setupUi(this);
    m_ui->printButton->setIcon(GrayBalanceArtwork::print());
    m_ui->emblem->setForm(Artwork::EmblemForm::Small);

    // The page is not shown yet: a file that cannot be read is told over the
    // start page.
    const LoadedBalance loaded = LoadedBalance::start(m_session, startPage);

    m_panel = new BalanceEntryPanel(BalanceEntryPanel::controlsOf(*m_ui), *this, m_session,
                                    context(), loaded.comment, loaded.dateText);

    m_boxes =
        new ExtraPointBoxes(ExtraPointBoxes::boxesOf(*this), ExtraPointBoxes::Use::Choose, this);
    m_boxes->showState(m_session.balance());
    showPreview();

    connect(m_boxes, &ExtraPointBoxes::pointAdded, this, &ExtraPointSelectPage::addPoint);
    connect(m_boxes, &ExtraPointBoxes::pointRemoved, this, &ExtraPointSelectPage::removePoint);
    connect(m_ui->printButton, &QPushButton::clicked, this,
            &ExtraPointSelectPage::printReferenceChart);
    connect(m_ui->resetButton, &QPushButton::clicked, this, &ExtraPointSelectPage::reset);
    connect(m_ui->backButton, &QPushButton::clicked, this, &ExtraPointSelectPage::goBack);
    connect(m_ui->nextButton, &QPushButton::clicked, this, &ExtraPointSelectPage::goOn);
}

ExtraPointSelectPage::~ExtraPointSelectPage() = default;

bool ExtraPointSelectPage::isChanged() const
{
    // A save on the entry page that this page has not taken yet saved what
    // it holds too.
    return m_panel->isChanged() && !m_session.handover(kind()).hasSave();
}

void ExtraPointSelectPage::showPreview()
{
    m_ui->preview->setStrips(GrayStripRenderer::ofBalance(
        m_session.balance(), GrayStripRenderer::BalancePoints::MainAndExtra));
}

void ExtraPointSelectPage::showEvent(QShowEvent* event)
{
    WizardPage::showEvent(event);
    // Back from the entry page, a save made there is this page's too, the
    // name and comment are the ones typed there, and the patches are the
    // ones chosen there.
    PageHandover& handover = m_session.handover(kind());
    if (const std::optional<FileTexts> saved = handover.takeSaved())
        m_panel->takeSaved(*saved);
    if (const std::optional<PageHandover::Return> back = handover.takeReturn())
        m_panel->setTexts(back->texts);
    showPreview();
}

void ExtraPointSelectPage::addPoint(int k)
{
    m_panel->tracker().setChanged();
    m_session.balance().AddExtraPoint(k);
    showPreview();
}

void ExtraPointSelectPage::removePoint(int k)
{
    m_panel->tracker().setChanged();
    m_session.balance().RemoveExtraPoint(k);
    showPreview();
}

bool ExtraPointSelectPage::hasExtraPoints()
{
    if (m_session.balance().HasExtraPoints())
        return true;
    showMessage(this, Str::NeedOnePoint);
    return false;
}

void ExtraPointSelectPage::regenerateLattices()
{
    BalanceState& state = m_session.balance();
    const BalanceState::Selections selections = state.selections(PointFilter::ExtraOnly);
    for (int k = 0; k < BalanceState::PointCount; ++k) {
        if (selections[k] != 0)
            state.RegenerateLattice(k, StepChoice::Standard);
    }
}

void ExtraPointSelectPage::goOn()
{
    if (!hasExtraPoints())
        return;
    regenerateLattices();
    // An entry page from an earlier visit keeps its numbers; the texts are
    // this page's in either case.
    auto* entry = static_cast<ExtraPointAdjustPage*>(registry().page(PageKind::ExtraPointEntry));
    if (entry == nullptr) {
        entry = &static_cast<ExtraPointAdjustPage&>(
            registry().install(std::make_unique<ExtraPointAdjustPage>(registry(), m_session)));
    }
    m_session.balance().Checkpoint();
    m_session.handover(kind()).moveOn(m_panel->isChanged());
    entry->setTexts(m_panel->texts());
    registry().forward(*entry);
}

void ExtraPointSelectPage::printReferenceChart()
{
    if (!hasExtraPoints())
        return;
    regenerateLattices();
    const ReferenceChartJob job{ChartType::ExtraPointReference,
                                m_session.balance().selections(PointFilter::ExtraOnly), false};
    if (!::printReferenceChart(*this, context(), m_session, job).isFailed())
        goOn();
}

void ExtraPointSelectPage::reset()
{
    BalanceState& state = m_session.balance();
    state.Revert(RevertTo::Saved);
    state.RefreshCentres();
    m_boxes->showState(state);
    m_panel->revert();
    showPreview();
}

void ExtraPointSelectPage::goBack()
{
    registry().backToStart();
}
