#include "pages/graybalance/realign_setup_page.h"

#include "desktop/message_box.h"
#include "engine/balance_state.h"
#include "engine/paper_table_choice.h"
#include "pages/common/loaded_balance.h"
#include "pages/common/page_registry.h"
#include "pages/common/reference_chart_print.h"
#include "pages/common/wizard_session.h"
#include "pages/graybalance/point_indicators.h"
#include "pages/graybalance/realign_page.h"
#include "pages/graybalance/step_choosers.h"
#include "render/button_icons.h"
#include "strings/string_ids.h"
#include "ui_realign_setup_page.h"

RealignSetupPage::RealignSetupPage(PageRegistry& registry, QWidget& openingPage,
                                   WizardSession& session, QWidget* parent)
    : WizardPage(PageKind::RealignSetup, registry, parent),
      m_ui(std::make_unique<Ui::RealignSetupPage>()), m_session(session)
{
    // What a realignment page of an earlier visit left is not for this file.
    m_session.handover(kind()) = PageHandover();

    m_ui->setupUi(this);
    m_ui->printButton->setIcon(ButtonIcons::print());
    m_ui->emblem->setForm(Artwork::EmblemForm::Small);

    // Realignment centres every lattice on the colour the file's curves give
    // the point, so the state starts anew from the file as saved.
    const LoadedBalance loaded = LoadedBalance::start(m_session, openingPage, BalanceMode::Realign);
    m_panel = new BalanceEntryPanel(BalanceEntryPanel::controlsOf(*m_ui), *this, m_session,
                                    context(), loaded.comment, loaded.dateText);

    showPreview();
    m_indicators = std::make_unique<PointIndicators>(PointIndicators::boxesOf(*this));
    m_steps = std::make_unique<StepChoosers>(
        StepChoosers::Lists{m_ui->step0, m_ui->step1, m_ui->step2, m_ui->step3},
        StepChoosers::Labels{m_ui->percent0, m_ui->percent1, m_ui->percent2, m_ui->percent3});
    setGroupFromFile();
    showGroup();

    connect(m_ui->mainRadio, &QRadioButton::toggled, this, &RealignSetupPage::showGroup);
    connect(m_ui->printButton, &QPushButton::clicked, this, &RealignSetupPage::printChart);
    connect(m_ui->nextButton, &QPushButton::clicked, this, &RealignSetupPage::goOn);
    connect(m_ui->resetButton, &QPushButton::clicked, this, &RealignSetupPage::reset);
    connect(m_ui->backButton, &QPushButton::clicked, this, &RealignSetupPage::goBack);
}

RealignSetupPage::~RealignSetupPage() = default;

void RealignSetupPage::openFromEntryPage(PageRegistry& registry, WizardPage& entryPage,
                                         WizardSession& session,
                                         const BalanceEntryPanel& entryPanel)
{
    // The realignment starts from the file as saved, so what the entry page
    // holds unsaved would be lost without a word.
    if (entryPanel.isChanged()) {
        showMessage(&entryPage, Str::PleaseSave);
        return;
    }
    WizardPage* setup = registry.page(PageKind::RealignSetup);
    if (setup == nullptr) {
        setup = &registry.install(std::make_unique<RealignSetupPage>(registry, entryPage, session));
    }
    registry.forward(*setup);
}

void RealignSetupPage::openFromVerification(PageRegistry& registry, WizardPage& verificationPage,
                                            WizardSession& session,
                                            const BalanceState::Selections& chosen)
{
    // The file continues the adjustment it was made on: its own paper, from
    // the table the start page would choose for it.
    const WizardSelection& selection = session.selection();
    const QByteArray model = selection.shortModelName().toUtf8();
    PaperTable papers;
    PaperRecord paper;
    if (choosePaperTable(papers, std::string_view(model.constData(), model.size()), selection.stage,
                         selection.otherPrinter == PaperTableUse::OtherPrinter) ==
            PaperTableChoice::Failed ||
        !papers.FindRecord(selection.paperKey, paper)) {
        showMessage(&verificationPage, Str::PatchTableNotFound);
        return;
    }
    session.setPaper(paper);
    auto& setup = static_cast<RealignSetupPage&>(
        registry.install(std::make_unique<RealignSetupPage>(registry, verificationPage, session)));
    setup.m_fromVerification = true;
    setup.recentreMainPoints(chosen);
    registry.forward(setup);
}

void RealignSetupPage::recentreMainPoints(const BalanceState::Selections& chosen)
{
    // The ring-around shows the main points, whatever group the file was
    // refined on last, and its neighbours are the patches one standard step
    // from the colour in force: what a standard-step realignment chart would
    // have shown around each point.
    m_ui->mainRadio->setChecked(true);
    m_ui->extraRadio->setChecked(false);
    BalanceState& state = m_session.balance();
    for (const int k : BalanceState::MainPoints) {
        state.RegenerateLattice(k, StepChoice::Standard);
        // A patch of the lattice just laid out, or the centre: always taken.
        static_cast<void>(state.SelectPatch(k, chosen[std::size_t(k)]));
    }
    state.RecentreOnSelection(PointFilter::MainOnly);
    showGroup();
    comeBack(m_panel->texts(), true);
}

void RealignSetupPage::setGroupFromFile()
{
    // A file saved with its extra points opens on them: they are what was
    // refined last.
    const AdjustmentStage stage = m_session.selection().stage;
    const bool extra =
        (stage == AdjustmentStage::ExtraPoints || stage == AdjustmentStage::Realigned) &&
        m_session.balance().HasExtraPoints();
    m_ui->extraRadio->setChecked(extra);
    m_ui->mainRadio->setChecked(!extra);
    enableRadios();
}

void RealignSetupPage::enableRadios()
{
    // A four-point file has no extra points to refine, and while the lattices
    // sit on choices made on the next page, the group must stay the one
    // those choices were made for.
    const bool free = !m_realigned && m_session.selection().stage != AdjustmentStage::FourPoints &&
                      m_session.balance().HasExtraPoints();
    m_ui->mainRadio->setEnabled(free);
    m_ui->extraRadio->setEnabled(free);
}

PointFilter RealignSetupPage::groupFilter() const
{
    return m_ui->extraRadio->isChecked() && !m_ui->mainRadio->isChecked() ? PointFilter::ExtraOnly
                                                                          : PointFilter::MainOnly;
}

void RealignSetupPage::showGroup()
{
    const BalanceState::Selections selections = m_session.balance().selections(groupFilter());
    m_indicators->show(selections);
    m_steps->show(selections);
}

void RealignSetupPage::showPreview()
{
    m_ui->preview->setStrips(GrayStripRenderer::ofBalance(
        m_session.balance(), GrayStripRenderer::BalancePoints::MainAndExtra));
}

void RealignSetupPage::showEvent(QShowEvent* event)
{
    WizardPage::showEvent(event);
    // A save on the realignment page saved this page's texts too.
    PageHandover& handover = m_session.handover(kind());
    if (const std::optional<FileTexts> saved = handover.takeSaved())
        m_panel->takeSaved(*saved);
    if (const std::optional<PageHandover::Return> back = handover.takeReturn())
        comeBack(back->texts, back->realigned);
}

void RealignSetupPage::comeBack(const FileTexts& texts, bool realigned)
{
    m_panel->setTexts(texts);
    m_realigned = realigned;
    if (m_realigned) {
        // The new choices decide the steps of the next chart. Until they are
        // saved, the file in force is not what the pages show.
        m_steps->show(m_session.balance().selections(groupFilter()));
        m_panel->tracker().setChanged();
    }
    enableRadios();
    showPreview();
}

void RealignSetupPage::goOn()
{
    m_steps->apply(m_session.balance());
    moveToEntryPage();
}

void RealignSetupPage::moveToEntryPage()
{
    WizardPage* page = registry().page(PageKind::Realign);
    if (page == nullptr)
        page = &registry().install(std::make_unique<RealignPage>(registry(), m_session));
    auto* entry = static_cast<RealignPage*>(page);
    m_session.balance().Checkpoint();
    m_session.handover(kind()).moveOn(m_panel->isChanged());
    entry->takeOver(m_panel->texts(), groupFilter());
    registry().forward(*entry);
}

void RealignSetupPage::printChart()
{
    BalanceState& state = m_session.balance();
    m_steps->apply(state);
    const ReferenceChartJob job{ChartType::RealignReference, state.selections(groupFilter()),
                                false};
    if (!::printReferenceChart(*this, context(), m_session, job).isFailed())
        moveToEntryPage();
}

void RealignSetupPage::reset()
{
    BalanceState& state = m_session.balance();
    state.Revert(RevertTo::Saved);
    state.RefreshCentres();
    m_realigned = false;
    setGroupFromFile();
    showGroup();
    m_panel->revert();
    showPreview();
}

void RealignSetupPage::goBack()
{
    if (m_fromVerification)
        registry().backToVerification();
    else
        registry().backToStart();
}
