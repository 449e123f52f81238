/*
 * Fills a page's information panel from the session's selection, tracks edits of the file name and
 * comment through an EditTracker, saves a gray balance file, and prints the result chart. The
 * constructor fills the controls and calls retrack() before it connects the change handlers, so
 * filling the fields is not noted as an edit by them. A save asks the user and checks the name,
 * fills a GrayBalanceFile through a content callback, and writes it. Only after a successful write
 * does it update the selection, the time field, the tracker's saved texts and the check record.
 * Printing is refused while the tracker reports a change, so a chart is printed only when the
 * tracker reports no change.
 */
#include "pages/common/balance_entry_panel.h"

#include "desktop/message_box.h"
#include "files/balance_file_content.h"
#include "files/check_record.h"
#include "files/file_name_check.h"
#include "files/gray_balance_file.h"
#include "files/save_adjustment.h"
#include "pages/common/default_file_name.h"
#include "pages/common/file_outcome_message.h"
#include "pages/common/limit_plain_text.h"
#include "pages/common/page_context.h"
#include "pages/common/result_chart_print.h"
#include "pages/common/wizard_page.h"
#include "pages/common/wizard_session.h"
#include "strings/string_ids.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Field numbers for the file name and the comment; track() and noteEdit() must use the same number
// for each field.
constexpr int kFileNameField = 1;
constexpr int kCommentField = 2;

} // namespace

BalanceEntryPanel::BalanceEntryPanel(const Controls& controls, WizardPage& page,
                                     WizardSession& session, const PageContext& context,
                                     const QString& comment, const QString& dateText)
    : QObject(&page), m_controls(controls), m_page(page), m_session(session), m_context(context)
{
    const WizardSelection& selection = m_session.selection();
    // Gives the panel's parent widget a white window colour so the panel shows on white.
    QPalette white = m_controls.printerName->parentWidget()->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_controls.printerName->parentWidget()->setPalette(white);

    m_controls.printerName->setText(selection.printerText());
    // An empty file name in the selection stands for a new file, which gets defaultFileName()
    // instead of selection.fileText().
    m_controls.fileNameEdit->setText(selection.fileName.isEmpty() ? defaultFileName()
                                                                  : selection.fileText());
    // The gray type controls show only for MonitorD65 grays, and are null-checked because a form
    // without gray types leaves them null.
    const bool monitorGrays = selection.grayType == GrayType::MonitorD65;
    if (m_controls.grayTypeLabel != nullptr)
        m_controls.grayTypeLabel->setVisible(monitorGrays);
    if (m_controls.grayTypeValue != nullptr)
        m_controls.grayTypeValue->setVisible(monitorGrays);
    // A longer comment is cut to its first CommentLimit (128) characters, so a 200-character
    // comment shows 128.
    m_controls.commentEdit->setPlainText(comment.left(CommentLimit));
    m_controls.timeField->setText(dateText);

    // Tracking starts only after every field is filled, so the tracker takes the texts now shown
    // as its starting point.
    retrack();

    connect(m_controls.fileNameEdit, &QLineEdit::textChanged, this,
            [this] { m_tracker.noteEdit(kFileNameField); });
    // On each change the comment is first held to CommentLimit, and then the edit is noted.
    connect(m_controls.commentEdit, &QPlainTextEdit::textChanged, this, [this] {
        limitComment();
        m_tracker.noteEdit(kCommentField);
    });
}

void BalanceEntryPanel::retrack()
{
    // The tracker starts as changed only when the selection's stage is New.
    m_tracker.initialise(m_session.selection().stage == AdjustmentStage::New);
    // Fields 1 and 2, both text fields the tracker knows: always taken.
    static_cast<void>(m_tracker.track(kFileNameField, m_controls.fileNameEdit));
    static_cast<void>(m_tracker.track(kCommentField, m_controls.commentEdit));
}

FileTexts BalanceEntryPanel::texts() const
{
    return {m_controls.fileNameEdit->text(), commentText(), m_controls.timeField->text()};
}

void BalanceEntryPanel::setTexts(const FileTexts& texts)
{
    m_controls.fileNameEdit->setText(texts.fileName);
    // The programmatic setText and setPlainText calls emit textChanged, so the connected handlers
    // note both as edits.
    m_controls.commentEdit->setPlainText(texts.comment);
    m_controls.timeField->setText(texts.time);
}

void BalanceEntryPanel::takeSaved(const FileTexts& texts)
{
    // The order matters: setTexts notes the texts as edits, and recordSaved then takes them as the
    // saved state.
    setTexts(texts);
    recordSaved();
}

void BalanceEntryPanel::recordSaved()
{
    // Hands the tracker the file name and comment now shown as the texts of the saved file.
    m_tracker.saved(false, m_controls.fileNameEdit->text(), m_controls.commentEdit->toPlainText());
}

void BalanceEntryPanel::limitComment()
{
    limitPlainText(*m_controls.commentEdit, CommentLimit);
}

QString BalanceEntryPanel::commentText() const
{
    return m_controls.commentEdit->toPlainText();
}

bool BalanceEntryPanel::save(AdjustmentStage stage)
{
    const WizardSelection& selection = m_session.selection();
    // The values for `stage` are read once and captured by reference in `content`, and they are
    // passed on to the second overload.
    const GrayBalanceValues values = selection.balanceValues(stage);
    const auto content = [&](GrayBalanceFile& file, const QString& modelFolder,
                             const QString& comment) {
        BalanceFileContent::fill(file, m_session.balance(), modelFolder, values, comment);
    };
    // The balance state is committed only after the file was written; a declined or failed save
    // leaves it uncommitted.
    if (!save(values, content))
        return false;
    m_session.balance().Commit();
    return true;
}

bool BalanceEntryPanel::save(const GrayBalanceValues& values, const FileContent& content)
{
    // If the user declines, nothing is checked or written.
    if (!showMessage(&m_page, Str::AskSaveFile, QString(), MessageStyle::Question))
        return false;
    const QString name = m_controls.fileNameEdit->text();
    const FileNameCheck check(AdjustmentKind::Ton);
    // A name that fails the check returns false after the outcome is shown, with the selection
    // untouched.
    if (!showFileOutcome(&m_page, check.Check(name), m_controls.fileNameEdit))
        return false;
    // A valid name holds no point, so it never brings an extension of its own.
    const QString fileName = name + check.extension();

    WizardSelection& selection = m_session.selection();
    GrayBalanceFile file;
    // The file is filled with the short model name and the comment as the edit shows it now.
    content(file, selection.shortModelName(), commentText());
    const QString path = QDir(selection.folder).filePath(fileName);
    // settleFileOutcome runs the save through this lambda and passes it `answered`; SaveAdjustment
    // receives its negation. A false outcome returns before the selection changes.
    if (!settleFileOutcome(&m_page, [&](bool answered) {
            return SaveAdjustment(file, AdjustmentKind::Ton, selection.shortModelName(), path,
                                  m_context.registry, !answered);
        }))
        return false;

    // The selection follows the file only once it is written, so that a
    // refused save leaves the wizard where it was.
    selection.fileName = fileName;
    selection.folderName = adjustmentFolder(AdjustmentKind::Ton);
    selection.stage = values.stage;
    selection.grayType = values.grayType;
    selection.paperKey = values.paperKey;
    selection.paperName = values.paperName;
    // The time field takes the date written into the file's header, which is not the one shown
    // before the save.
    m_controls.timeField->setText(file.headerDateText());
    // recordSaved runs only after the file is written, so a failed save leaves the tracker still
    // reporting a change.
    recordSaved();
    // A failure here is only logged and does not change the result of the save.
    keepCheckRecord(path, values);
    return true;
}

// The second look went into this file's numbers, so its figures are kept
// beside it; a file saved without one must not show an earlier file's. The
// file is saved either way: a record that cannot be written costs the user
// nothing of their work, and is told in the log.
void BalanceEntryPanel::keepCheckRecord(const QString& path, const GrayBalanceValues& values) const
{
    const SecondLook& look = m_session.secondLook();
    bool kept = false;
    if (look.isCompared()) {
        const CheckRecord record{look.comparedAt(), values.paperName, values.paperKey,
                                 look.tookSecond(), look.comparisons()};
        kept = record.write(path);
    } else {
        // Without a comparison, any record left at this path is removed, so the file does not show
        // an earlier file's figures.
        kept = CheckRecord::remove(path);
    }
    if (!kept)
        qWarning().noquote() << "Cannot keep the record of the second look beside" << path;
}

void BalanceEntryPanel::printResult(ChartType chartType, GrayStripRenderer::BalancePoints points)
{
    const WizardSelection& selection = m_session.selection();
    ResultChart chart;
    chart.chartType = chartType;
    chart.mediaNumber = selection.paperKey;
    chart.paperName = selection.paperName;
    chart.grayType = selection.grayType;
    // The strips are filled from the session's balance state at `points`; levelsFromStrips and
    // graph keep their defaults (true and an empty image).
    chart.strips.fillFromBalance(m_session.balance(), points);
    chart.grayTemplate = ReferenceGrayImage::Template::PerPercent;
    printResult(chart);
}

void BalanceEntryPanel::printResult(const ResultChart& chart)
{
    // While the page is changed, the user is asked to save and nothing is printed.
    if (m_tracker.isChanged()) {
        showMessage(&m_page, Str::PleaseSave);
        return;
    }
    // The result chart is printed with the saved file in force.
    const WizardSelection& selection = m_session.selection();
    // The header names the model, not the generic paper table the page may show.
    ResultChartJob job{ChartRequest(chart.chartType, selection.printerName, chart.mediaNumber,
                                    selection.shortModelName(), chart.paperName),
                       chart.grayTemplate, chart.levelsFromStrips, selection.shortModelName()};
    // The request names the selection's file together with the comment and time as they are shown
    // now.
    job.request.setBalanceFile(selection.fileName, commentText(), m_controls.timeField->text(),
                               chart.grayType);
    job.request.grayStrips = chart.strips;
    job.request.graph = chart.graph;
    // The selection's test image is added only when the box is checked.
    if (m_controls.testPictureCheck->isChecked())
        job.request.testPictureName = selection.testImage;
    // The user has been told of a failure; whatever came of it, the page
    // stays where it is.
    static_cast<void>(printResultChart(m_page, m_context, job));
}
