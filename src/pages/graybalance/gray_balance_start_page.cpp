#include "pages/graybalance/gray_balance_start_page.h"

#include "desktop/message_box.h"
#include "engine/paper_table_choice.h"
#include "files/cp1252.h"
#include "pages/common/page_registry.h"
#include "pages/common/wizard_session.h"
#include "pages/graybalance/curve_editor_page.h"
#include "pages/graybalance/extra_point_select_page.h"
#include "pages/graybalance/four_point_print_page.h"
#include "pages/graybalance/gray_balance_artwork.h"
#include "pages/graybalance/realign_setup_page.h"
#include "strings/string_ids.h"
#include "ui_gray_balance_start_page.h"

#include <QApplication>

namespace {

// A row is its button and its "Siguiente" label; its explanation goes with them.
void setRowEnabled(QPushButton* button, QLabel* label, QLabel* hint, bool enabled)
{
    button->setEnabled(enabled);
    label->setEnabled(enabled);
    hint->setEnabled(enabled);
}

} // namespace

GrayBalanceStartPage::StageRows GrayBalanceStartPage::rowsForStage(AdjustmentStage stage)
{
    using Stage = AdjustmentStage;
    StageRows rows;
    rows.curveEditor = true;
    rows.paperList = stage == Stage::New;
    rows.curveMode = stage >= Stage::New && stage < Stage::CurveEditor;
    rows.fourPoints = stage == Stage::New || stage == Stage::FourPoints;
    rows.extraPoints = stage == Stage::FourPoints || stage == Stage::ExtraPoints;
    rows.realignment = stage >= Stage::FourPoints && stage <= Stage::Realigned;
    return rows;
}

GrayBalanceStartPage::GrayBalanceStartPage(PageRegistry& registry, WizardSession& session,
                                           QWidget* parent)
    : WizardPage(PageKind::GrayBalanceStart, registry, parent),
      m_ui(std::make_unique<Ui::GrayBalanceStartPage>()), m_session(session),
      m_selection(session.selection())
{
    m_ui->setupUi(this);
    m_ui->fourPointsButton->setIcon(GrayBalanceArtwork::fourPoints());
    m_ui->extraPointsButton->setIcon(GrayBalanceArtwork::extraPoints());
    m_ui->realignButton->setIcon(GrayBalanceArtwork::realignment());
    m_ui->curveEditorButton->setIcon(GrayBalanceArtwork::curveEditor());
    m_ui->cmyPicture->setPixmap(GrayBalanceArtwork::cmyCurves());
    m_ui->rgbPicture->setPixmap(GrayBalanceArtwork::rgbCurves());
    m_ui->emblem->setForm(Artwork::EmblemForm::Small);

    connect(m_ui->fourPointsButton, &QPushButton::clicked, this,
            &GrayBalanceStartPage::openFourPoints);
    connect(m_ui->extraPointsButton, &QPushButton::clicked, this,
            &GrayBalanceStartPage::openExtraPoints);
    connect(m_ui->curveEditorButton, &QPushButton::clicked, this,
            &GrayBalanceStartPage::openCurveEditor);
    connect(m_ui->realignButton, &QPushButton::clicked, this,
            &GrayBalanceStartPage::openRealignment);
    connect(m_ui->backButton, &QPushButton::clicked, this, &GrayBalanceStartPage::goBack);

    loadPaperTable();
}

GrayBalanceStartPage::~GrayBalanceStartPage() = default;

void GrayBalanceStartPage::loadPaperTable()
{
    const QByteArray model = m_selection.shortModelName().toUtf8();
    const PaperTableChoice choice = choosePaperTable(
        m_papers, std::string_view(model.constData(), model.size()), m_selection.stage,
        m_selection.otherPrinter == PaperTableUse::OtherPrinter);
    if (choice == PaperTableChoice::Failed) {
        // The curve editor needs no paper, so its files open without a word.
        // This page is not shown yet: the window the user pressed the start
        // button in holds the message.
        if (m_selection.stage != AdjustmentStage::CurveEditor)
            showMessage(QApplication::activeWindow(), Str::PatchTableNotFound);
        return;
    }
    if (choice == PaperTableChoice::FellBackToGeneric)
        m_selection.otherPrinter = PaperTableUse::OtherPrinter;
    for (const PaperListEntry& paper : m_papers.paperList()) {
        const QByteArray name(paper.name.data(), qsizetype(paper.name.size()));
        m_ui->paperList->addItem(fromCp1252(name), paper.key);
    }
    if (m_ui->paperList->count() > 0)
        m_ui->paperList->setCurrentIndex(0);
}

void GrayBalanceStartPage::showEvent(QShowEvent* event)
{
    WizardPage::showEvent(event);
    refresh();
}

void GrayBalanceStartPage::refresh()
{
    m_ui->fileName->setText(m_selection.fileText());
    m_ui->printerName->setText(m_selection.printerText());

    const bool continued = m_selection.stage != AdjustmentStage::New;
    if (continued && m_selection.paperKey != 0) {
        // A continued adjustment belongs to the paper it was made on. When
        // that paper is not in the table, nothing is selected rather than
        // another paper: going on then finds no paper and says so.
        m_ui->paperList->setCurrentIndex(m_ui->paperList->findData(m_selection.paperKey));
    }
    m_ui->paperList->setEnabled(!continued);
    m_ui->paperLabel->setEnabled(!continued);

    const bool rgb = m_selection.curveMode == CurveMode::Rgb;
    m_ui->rgbRadio->setChecked(rgb);
    m_ui->cmyRadio->setChecked(!rgb);
    const bool curveMode = rowsForStage(m_selection.stage).curveMode;
    m_ui->rgbRadio->setEnabled(curveMode);
    m_ui->cmyRadio->setEnabled(curveMode);

    enableRows();
    focusFirstEnabled();
}

void GrayBalanceStartPage::enableRows()
{
    const StageRows rows = rowsForStage(m_selection.stage);
    setRowEnabled(m_ui->fourPointsButton, m_ui->fourPointsNext, m_ui->fourPointsGroupHint,
                  rows.fourPoints);
    setRowEnabled(m_ui->extraPointsButton, m_ui->extraPointsNext, m_ui->extraPointsGroupHint,
                  rows.extraPoints);
    setRowEnabled(m_ui->realignButton, m_ui->realignNext, m_ui->realignGroupHint,
                  rows.realignment);
    setRowEnabled(m_ui->curveEditorButton, m_ui->curveEditorNext, m_ui->curveGroupHint,
                  rows.curveEditor);
}

void GrayBalanceStartPage::focusFirstEnabled()
{
    for (QWidget* candidate :
         {static_cast<QWidget*>(m_ui->paperList), static_cast<QWidget*>(m_ui->fourPointsButton),
          static_cast<QWidget*>(m_ui->extraPointsButton),
          static_cast<QWidget*>(m_ui->realignButton)}) {
        if (candidate->isEnabled()) {
            candidate->setFocus();
            return;
        }
    }
    m_ui->curveEditorButton->setFocus();
}

bool GrayBalanceStartPage::takePaper()
{
    const int index = m_ui->paperList->currentIndex();
    if (index < 0) {
        // No table, or the file's paper is not in it: there is no paper to
        // go on with, and the selection keeps the one it has.
        showMessage(this, Str::PatchTableNotFound);
        return false;
    }
    m_selection.paperKey = m_ui->paperList->itemData(index).toInt();
    m_selection.paperName = m_ui->paperList->itemText(index);

    // An existing file keeps the gray type it was made with; Shift held while
    // starting a new one asks for the monitor-D65 grays.
    if (m_selection.fileName.isEmpty()) {
        const bool shift = QApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
        m_selection.grayType = shift ? GrayType::MonitorD65 : GrayType::Standard;
    }

    PaperRecord paper;
    if (!m_papers.FindRecord(m_selection.paperKey, paper)) {
        showMessage(this, Str::PatchTableNotFound);
        return false;
    }
    m_session.setPaper(paper);
    return true;
}

void GrayBalanceStartPage::openFourPoints()
{
    if (!takePaper())
        return;
    WizardPage& page =
        registry().install(std::make_unique<FourPointPrintPage>(registry(), *this, m_session));
    registry().forward(page);
}

void GrayBalanceStartPage::openExtraPoints()
{
    if (!takePaper())
        return;
    WizardPage& page = registry().install(
        std::make_unique<ExtraPointSelectPage>(registry(), *this, m_session));
    registry().forward(page);
}

void GrayBalanceStartPage::openCurveEditor()
{
    // The curve editor needs no paper: only the curve mode goes with it. The
    // two radios exclude each other, so exactly one is ticked.
    m_selection.curveMode = m_ui->rgbRadio->isChecked() ? CurveMode::Rgb : CurveMode::Cmy;
    WizardPage& page = registry().install(
        std::make_unique<CurveEditorPage>(registry(), *this, m_session));
    registry().forward(page);
}

void GrayBalanceStartPage::openRealignment()
{
    if (!takePaper())
        return;
    WizardPage& page = registry().install(
        std::make_unique<RealignSetupPage>(registry(), *this, m_session));
    registry().forward(page);
}

void GrayBalanceStartPage::goBack()
{
    // The pages after this one may still hold numbers typed in this run.
    goToMain();
}
