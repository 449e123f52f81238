#include "pages/common/balance_entry_panel.h"

#include "files/balance_file_content.h"
#include "files/file_name_check.h"
#include "files/gray_balance_file.h"
#include "files/registry_settings.h"
#include "files/save_adjustment.h"
#include "pages/common/default_file_name.h"
#include "pages/common/page_context.h"
#include "pages/common/picture_failure.h"
#include "pages/common/wizard_page.h"
#include "pages/common/wizard_session.h"
#include "platform/message_box.h"
#include "print/chart_request.h"
#include "print/shared_chart_printer.h"
#include "strings/string_ids.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

constexpr int kPerPercentTemplate = 0; // "gscaleper.bmp"
constexpr int kFileNameField = 1;
constexpr int kCommentField = 2;

} // namespace

BalanceEntryPanel::BalanceEntryPanel(const Controls& controls, WizardPage& page,
                                     WizardSession& session, const PageContext& context,
                                     const QString& comment, const QString& dateText)
    : QObject(&page), m_controls(controls), m_page(page), m_session(session),
      m_context(context)
{
    const WizardSelection& selection = m_session.selection();
    QPalette white = m_controls.printerName->parentWidget()->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_controls.printerName->parentWidget()->setPalette(white);

    m_controls.printerName->setText(selection.printerText());
    m_controls.fileNameEdit->setText(selection.fileName.isEmpty() ? defaultFileName()
                                                                  : selection.fileText());
    const bool monitorGrays = selection.grayType == GrayType::MonitorD65;
    m_controls.grayTypeLabel->setVisible(monitorGrays);
    m_controls.grayTypeValue->setVisible(monitorGrays);
    m_controls.commentEdit->setPlainText(comment.left(CommentLimit));
    m_controls.timeField->setText(dateText);

    restartTracking();

    connect(m_controls.fileNameEdit, &QLineEdit::textChanged, this,
            [this] { m_tracker.noteEdit(kFileNameField); });
    connect(m_controls.commentEdit, &QPlainTextEdit::textChanged, this, [this] {
        limitComment();
        m_tracker.noteEdit(kCommentField);
    });
}

void BalanceEntryPanel::restartTracking()
{
    m_tracker.initialise(m_session.selection().stage == AdjustmentStage::New);
    m_tracker.track(kFileNameField, m_controls.fileNameEdit);
    m_tracker.track(kCommentField, m_controls.commentEdit);
}

BalanceEntryPanel::Texts BalanceEntryPanel::texts() const
{
    return {m_controls.fileNameEdit->text(), commentText(), m_controls.timeField->text()};
}

void BalanceEntryPanel::setTexts(const Texts& texts)
{
    m_controls.fileNameEdit->setText(texts.fileName);
    m_controls.commentEdit->setPlainText(texts.comment);
    m_controls.timeField->setText(texts.dateText);
}

void BalanceEntryPanel::limitComment()
{
    // The file keeps 128 characters of comment: what goes beyond is refused
    // where it was typed or pasted, as a length-limited field does.
    QPlainTextEdit* edit = m_controls.commentEdit;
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

QString BalanceEntryPanel::commentText() const
{
    return m_controls.commentEdit->toPlainText();
}

bool BalanceEntryPanel::save(AdjustmentStage stage)
{
    if (!showMessage(&m_page, Str::AskSaveFile, QString(), MessageStyle::Question))
        return false;
    const QString name = m_controls.fileNameEdit->text();
    const FileNameCheck check(AdjustmentKind::Ton, &m_page);
    if (!check.Check(name, m_controls.fileNameEdit))
        return false;
    // A valid name holds no point, so it never brings an extension of its own.
    const QString fileName = name + check.extension();

    WizardSelection& selection = m_session.selection();
    GrayBalanceValues values;
    values.stage = stage;
    values.grayType = selection.grayType;
    values.curveMode = selection.curveMode;
    values.otherPrinter = selection.otherPrinter;
    values.paperKey = selection.paperKey;
    values.paperName = selection.paperName;
    GrayBalanceFile file(&m_page);
    BalanceFileContent::fill(file, m_session.balance(), selection.shortModelName(), values,
                             commentText());
    const QString path = QDir(selection.folder).filePath(fileName);
    if (!SaveAdjustment(file, AdjustmentKind::Ton, selection.shortModelName(), path, &m_page,
                        m_context.registry))
        return false;

    selection.fileName = fileName;
    selection.folderName = adjustmentFolder(AdjustmentKind::Ton);
    selection.stage = stage;
    m_controls.timeField->setText(file.headerDateText());
    m_session.balance().Commit();
    m_tracker.saved(false, m_controls.fileNameEdit, m_controls.commentEdit);
    return true;
}

void BalanceEntryPanel::printResult(ChartType chartType, GrayStripRenderer::BalancePoints points)
{
    if (m_tracker.isChanged()) {
        showMessage(&m_page, Str::PleaseSave);
        return;
    }
    const WizardSelection& selection = m_session.selection();
    // The result chart is printed with the saved file in force.
    RegistrySettings(m_context.registry)
        .WriteFileChoice(selection.shortModelName(), AdjustmentKind::Ton, true);

    GrayStripRenderer strips;
    strips.fillFromBalance(m_session.balance(), points);
    const ReferenceGrayImage::LevelTable levels = strips.levelTable();
    auto image = std::make_shared<ReferenceGrayImage>(kPerPercentTemplate);
    const int built =
        image->build(&levels, &strips.mainPatchNumbers(), &strips.extraPatchNumbers());
    if (built != Picture::Loaded) {
        reportPictureFailure(&m_page, built,
                             ReferenceGrayImage::templateFileName(kPerPercentTemplate));
        return;
    }

    ChartRequest request(chartType, selection.printerName, selection.paperKey,
                         m_controls.printerName->text(), selection.paperName);
    request.setBalanceFile(selection.fileName, commentText(), m_controls.timeField->text(),
                           selection.grayType);
    request.resultImage = std::move(image);
    request.grayStrips = strips;
    if (m_controls.testPictureCheck->isChecked())
        request.testPictureName = selection.testImage;
    m_context.charts.print(&m_page, request);
}
