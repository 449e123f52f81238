#include "pages/graybalance/four_point_print_page.h"

#include "engine/balance_state.h"
#include "files/gray_balance_file.h"
#include "files/registry_settings.h"
#include "pages/common/page_registry.h"
#include "pages/common/wizard_selection.h"
#include "pages/graybalance/four_point_adjust_page.h"
#include "pages/graybalance/gray_balance_artwork.h"
#include "pages/graybalance/gray_balance_start_page.h"
#include "pages/graybalance/picture_failure.h"
#include "pages/graybalance/prepared_chart_printer.h"
#include "platform/message_box.h"
#include "print/chart_printer.h"
#include "print/shared_chart_printer.h"
#include "strings/string_ids.h"
#include "ui_four_point_print_page.h"

#include <QDir>

namespace {

constexpr int kReferenceChart = 7;
constexpr int kGrayOnlyTemplate = 2; // "gscaledef.bmp", printed without corrections
constexpr int kStandardStep = 0;

BalanceState::Selections mainSelections(const BalanceState& state)
{
    BalanceState::Selections selections{};
    state.GetSelections(selections, PointFilter::MainOnly);
    return selections;
}

} // namespace

FourPointPrintPage::FourPointPrintPage(PageRegistry& registry, QWidget& startPage,
                                       WizardSelection& selection, const PaperRecord& paper,
                                       QWidget* parent)
    : WizardPage(PageKind::FourPointPrint, registry, parent),
      m_ui(std::make_unique<Ui::FourPointPrintPage>()), m_selection(selection),
      m_grayImage(kGrayOnlyTemplate)
{
    m_ui->setupUi(this);
    m_ui->printButton->setIcon(GrayBalanceArtwork::print());
    m_ui->picture->setPixmap(GrayBalanceArtwork::loadPaper());
    m_ui->printerName->setText(GrayBalanceStartPage::printerText(m_selection));
    m_ui->paperName->setText(m_selection.paperName);
    m_ui->emblem->setForm(Artwork::EmblemForm::Small);

    connect(m_ui->printButton, &QPushButton::clicked, this,
            &FourPointPrintPage::printReferenceChart);
    connect(m_ui->nextButton, &QPushButton::clicked, this, &FourPointPrintPage::goOn);
    connect(m_ui->backButton, &QPushButton::clicked, this, &FourPointPrintPage::goBack);

    m_state = std::make_unique<BalanceState>(paper);
    loadState(startPage);
}

FourPointPrintPage::~FourPointPrintPage() = default;

void FourPointPrintPage::loadState(QWidget& owner)
{
    m_comment = m_selection.paperName;
    if (m_selection.fileName.isEmpty()) {
        m_state->Load(nullptr, nullptr, BalanceMode::Adjust);
        return;
    }
    const QString path = QDir(m_selection.folder).filePath(m_selection.fileName);
    GrayBalanceFile file;
    if (!file.Read(path)) {
        showMessage(&owner, Str::FileNotFound, m_selection.fileName);
        m_state->Load(nullptr, nullptr, BalanceMode::Adjust);
        return;
    }
    m_comment = file.comment();
    m_dateText = file.headerDateText();

    BalanceState::Selections selections{};
    const GrayBalanceFile::GrayPointValues stored = file.grayPointValues();
    for (int k = 0; k < BalanceState::PointCount; ++k)
        selections[k] = std::uint16_t(stored[k]);
    BalanceState::ChannelPoints points{};
    for (int ch = 0; ch < BalanceState::ChannelCount; ++ch) {
        RecordPoints record{};
        file.points(ch, false, record);
        for (std::size_t i = 0; i < record.size(); ++i)
            points[ch][i] = {record[i].input, record[i].output, record[i].flag};
    }
    m_state->Load(&selections, &points, BalanceMode::Adjust);
}

void FourPointPrintPage::showEvent(QShowEvent* event)
{
    WizardPage::showEvent(event);
    // A save on the adjustment page may have given the file its name.
    m_ui->fileName->setText(GrayBalanceStartPage::fileText(m_selection));
}

void FourPointPrintPage::regenerateLattices()
{
    const BalanceState::Selections selections = mainSelections(*m_state);
    for (int k : BalanceState::MainPoints) {
        if (selections[k] != 0)
            m_state->RegenerateLattice(k, kStandardStep);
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
        entry = &registry().install(std::make_unique<FourPointAdjustPage>(
            registry(), *this, m_selection, *m_state, m_comment, m_dateText));
    }
    m_state->Checkpoint();
    registry().forward(*entry);
}

void FourPointPrintPage::printReferenceChart()
{
    regenerateLattices();
    // The reference chart must come out without the correction in force, so
    // the driver is told to leave the gray balance file aside.
    RegistrySettings().WriteFileChoice(GrayBalanceStartPage::shortModelName(m_selection),
                                       AdjustmentKind::Ton, false);

    BalanceState::Selections selections{};
    if (m_state->GetSelections(selections, PointFilter::MainOnly) == 0) {
        showMessage(this, Str::NeedOnePoint);
        return;
    }
    if (!composeCharts())
        return;

    ChartPrinter* printer = preparedChartPrinter(this, m_selection, m_ui->printerName->text());
    if (printer == nullptr)
        return;
    printer->SetResultImage(&m_grayImage);
    printer->SetPatchChart(&m_patchChart);
    if (SharedChartPrinter::print(this, kReferenceChart) == 1)
        moveToEntryPage();
}

bool FourPointPrintPage::composeCharts()
{
    const int gray = m_grayImage.build(nullptr, nullptr, nullptr);
    if (gray != Picture::Loaded) {
        reportPictureFailure(this, gray, ReferenceGrayImage::templateFileName(kGrayOnlyTemplate));
        return false;
    }
    const int chart = m_patchChart.build(m_state->lattice(), mainSelections(*m_state));
    if (chart != Picture::Loaded) {
        reportPictureFailure(this, chart, ReferenceChart::templateFileName());
        return false;
    }
    return true;
}

void FourPointPrintPage::goBack()
{
    registry().backToStart();
}
