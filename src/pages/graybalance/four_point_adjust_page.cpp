#include "pages/graybalance/four_point_adjust_page.h"

#include "engine/balance_state.h"
#include "files/file_name_check.h"
#include "files/gray_balance_file.h"
#include "files/registry_settings.h"
#include "files/save_adjustment.h"
#include "pages/common/default_file_name.h"
#include "pages/common/page_registry.h"
#include "pages/common/wizard_selection.h"
#include "pages/graybalance/balance_file_content.h"
#include "pages/graybalance/gray_balance_artwork.h"
#include "pages/graybalance/gray_balance_start_page.h"
#include "pages/graybalance/picture_failure.h"
#include "pages/graybalance/point_spin_set.h"
#include "pages/graybalance/prepared_chart_printer.h"
#include "platform/message_box.h"
#include "print/chart_printer.h"
#include "print/shared_chart_printer.h"
#include "strings/string_ids.h"
#include "ui_four_point_adjust_page.h"

#include <QDir>

namespace {

constexpr int kResultChart = 1;
constexpr int kFourPointStage = 1;
constexpr int kMonitorD65Gray = 1;
constexpr int kPerPercentTemplate = 0; // "gscaleper.bmp"
constexpr int kFileNameField = 1;
constexpr int kCommentField = 2;

} // namespace

FourPointAdjustPage::FourPointAdjustPage(PageRegistry& registry, WizardPage& printPage,
                                         WizardSelection& selection, BalanceState& state,
                                         const QString& comment, const QString& dateText,
                                         QWidget* parent)
    : WizardPage(PageKind::FourPointEntry, registry, parent),
      m_ui(std::make_unique<Ui::FourPointAdjustPage>()), m_printPage(printPage),
      m_selection(selection), m_state(state), m_resultImage(kPerPercentTemplate)
{
    m_ui->setupUi(this);
    m_ui->printButton->setIcon(GrayBalanceArtwork::print());
    QPalette white = m_ui->infoPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_ui->infoPanel->setPalette(white);

    m_ui->printerName->setText(GrayBalanceStartPage::printerText(m_selection));
    const QString fileName = GrayBalanceStartPage::fileText(m_selection);
    m_ui->fileNameEdit->setText(m_selection.fileName.isEmpty() ? defaultFileName() : fileName);
    const bool monitorGrays = m_selection.grayType == kMonitorD65Gray;
    m_ui->grayTypeLabel->setVisible(monitorGrays);
    m_ui->grayTypeValue->setVisible(monitorGrays);
    m_ui->commentEdit->setPlainText(comment.left(CommentLimit));
    m_ui->timeField->setText(dateText);

    m_spins =
        new PointSpinSet({m_ui->number0, m_ui->number1, m_ui->number2, m_ui->number3},
                         {m_ui->percent0, m_ui->percent1, m_ui->percent2, m_ui->percent3}, this);
    m_spins->load(m_state, PointFilter::MainOnly);
    m_ui->preview->setState(&m_state, GrayStripRenderer::Mode::FourPoint);

    // A page for a new file counts as changed until it has been saved.
    m_tracker.initialise(m_selection.stage == 0);
    m_tracker.track(kFileNameField, m_ui->fileNameEdit);
    m_tracker.track(kCommentField, m_ui->commentEdit);
    m_ui->emblem->setForm(Artwork::EmblemForm::Small);
    // The realignment pages are not part of the program yet.
    m_ui->realignButton->setEnabled(false);

    connect(m_spins, &PointSpinSet::patchChosen, this, &FourPointAdjustPage::choosePatch);
    connect(m_ui->fileNameEdit, &QLineEdit::textChanged, this,
            [this] { m_tracker.noteEdit(kFileNameField); });
    connect(m_ui->commentEdit, &QPlainTextEdit::textChanged, this, [this] {
        limitComment();
        m_tracker.noteEdit(kCommentField);
    });
    connect(m_ui->resetButton, &QPushButton::clicked, this, &FourPointAdjustPage::reset);
    connect(m_ui->saveButton, &QPushButton::clicked, this, &FourPointAdjustPage::save);
    connect(m_ui->printButton, &QPushButton::clicked, this, &FourPointAdjustPage::printResult);
    connect(m_ui->backButton, &QPushButton::clicked, this, &FourPointAdjustPage::goBack);
    connect(m_ui->mainButton, &QPushButton::clicked, this, &FourPointAdjustPage::goToMain);
}

FourPointAdjustPage::~FourPointAdjustPage() = default;

void FourPointAdjustPage::choosePatch(int pointIndex, int patchNumber)
{
    m_state.SelectPatch(pointIndex, patchNumber);
    m_ui->preview->update();
    m_tracker.setChanged();
}

void FourPointAdjustPage::limitComment()
{
    // The file keeps 128 characters of comment: what goes beyond is refused
    // where it was typed or pasted, as a length-limited field does.
    QPlainTextEdit* edit = m_ui->commentEdit;
    QString text = edit->toPlainText();
    const int excess = int(text.size()) - CommentLimit;
    if (excess <= 0)
        return;
    QTextCursor cursor = edit->textCursor();
    const int end = std::max(cursor.position(), excess);
    text.remove(end - excess, excess);
    edit->setPlainText(text);
    cursor = edit->textCursor();
    cursor.setPosition(end - excess);
    edit->setTextCursor(cursor);
}

void FourPointAdjustPage::reset()
{
    m_state.Revert(0);
    m_spins->load(m_state, PointFilter::MainOnly);
    m_tracker.revert();
    m_ui->preview->update();
}

void FourPointAdjustPage::save()
{
    if (!showMessage(this, Str::AskSaveFile, QString(), MessageStyle::Question))
        return;
    const QString name = m_ui->fileNameEdit->text();
    const FileNameCheck check(AdjustmentKind::Ton, this);
    if (!check.Check(name, m_ui->fileNameEdit))
        return;
    // A valid name holds no point, so it never brings an extension of its own.
    const QString fileName = name + check.extension();

    GrayBalanceFile file(this);
    BalanceFileContent::fill(file, m_state, m_selection, m_ui->commentEdit->toPlainText(),
                             kFourPointStage);
    const QString path = QDir(m_selection.folder).filePath(fileName);
    if (!SaveAdjustment(file, AdjustmentKind::Ton,
                        GrayBalanceStartPage::shortModelName(m_selection), path, this))
        return;

    m_selection.fileName = fileName;
    m_selection.folderName = adjustmentFolder(AdjustmentKind::Ton);
    m_selection.stage = kFourPointStage;
    m_ui->timeField->setText(file.headerDateText());
    m_state.Commit();
    m_ui->preview->update();
    m_tracker.saved(false, m_ui->fileNameEdit, m_ui->commentEdit);
}

void FourPointAdjustPage::printResult()
{
    if (m_tracker.isChanged()) {
        showMessage(this, Str::PleaseSave);
        return;
    }
    // The result chart is printed with the saved file in force.
    RegistrySettings().WriteFileChoice(GrayBalanceStartPage::shortModelName(m_selection),
                                       AdjustmentKind::Ton, true);

    m_printStrips.fillFromBalance(m_state, GrayStripRenderer::Mode::FourPoint);
    const ReferenceGrayImage::LevelTable levels = m_printStrips.levelTable();
    const int built = m_resultImage.build(&levels, &m_printStrips.mainPatchNumbers(),
                                          &m_printStrips.extraPatchNumbers());
    if (built != Picture::Loaded) {
        reportPictureFailure(this, built,
                             ReferenceGrayImage::templateFileName(kPerPercentTemplate));
        return;
    }

    ChartPrinter* printer = preparedChartPrinter(this, m_selection, m_ui->printerName->text());
    if (printer == nullptr)
        return;
    printer->SetBalanceFile(m_selection.fileName, m_ui->commentEdit, m_ui->timeField->text(),
                            m_selection.grayType);
    printer->SetResultImage(&m_resultImage);
    printer->SetGrayStrips(&m_printStrips);
    if (m_ui->testPictureCheck->isChecked())
        printer->SetTestPictureName(m_selection.testImage);
    SharedChartPrinter::print(this, kResultChart);
}

void FourPointAdjustPage::goBack()
{
    registry().back(m_printPage);
}

void FourPointAdjustPage::goToMain()
{
    registry().backToMain();
}
