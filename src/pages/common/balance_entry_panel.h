#pragma once

// The part that every page on which a gray balance is entered shares (the
// four-point and extra-point entry pages and the realignment page): the
// information panel with the printer, the file name, the comment held to
// 128 characters, the time and the gray type; the save of the session's
// balance state as a ".ton" file; and the print of the result chart with the
// saved file in force. The panel works on the page's own controls, which
// each page lays out in its form; what the page enters and previews is the
// page's.

#include "engine/adjustment_codes.h"
#include "pages/common/edit_tracker.h"
#include "render/gray_strip_renderer.h"

#include <QObject>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class WizardPage;
class WizardSession;
struct PageContext;

class BalanceEntryPanel : public QObject
{
    Q_OBJECT

public:
    static constexpr int CommentLimit = 128;

    // The page's controls the panel fills and reads.
    struct Controls
    {
        QLabel* printerName = nullptr;
        QLineEdit* fileNameEdit = nullptr;
        QPlainTextEdit* commentEdit = nullptr;
        QLabel* timeField = nullptr;
        QLabel* grayTypeLabel = nullptr;
        QLabel* grayTypeValue = nullptr;
        QCheckBox* testPictureCheck = nullptr;
    };

    // Fills the panel for the session's file: its name (a name made of the
    // date for a new file), `comment` and `dateText` (those of the file, or
    // the paper name and nothing for a new one). A page for a new file
    // counts as changed until it has been saved. The page, session and
    // context outlive the panel, a child of the page.
    BalanceEntryPanel(const Controls& controls, WizardPage& page, WizardSession& session,
                      const PageContext& context, const QString& comment,
                      const QString& dateText);

    // The file name, comment and time as one page of a run hands them to
    // the next, which shows the same file.
    struct Texts
    {
        QString fileName;
        QString comment;
        QString dateText;
    };
    Texts texts() const;
    void setTexts(const Texts& texts);

    EditTracker& tracker() { return m_tracker; }
    bool isChanged() const { return m_tracker.isChanged(); }

    // The file name and comment as they were last loaded or saved.
    void revert() { m_tracker.revert(); }
    // Starts the tracking afresh from the texts shown now: unchanged for a
    // file that exists, changed for a new one.
    void restartTracking();

    // Asks, checks the name and saves the session's balance state at
    // `stage`; on success the session's selection names the file, the time
    // field shows its date and the state is committed. False when the user
    // declined or anything failed (the user has been told).
    bool save(AdjustmentStage stage);

    // Prints the result chart `chartType` with the strips of `points`: refused
    // with "please save" while the page is changed; otherwise the saved file
    // is put in force for the driver first.
    void printResult(ChartType chartType, GrayStripRenderer::BalancePoints points);

private:
    void limitComment();
    QString commentText() const;

    Controls m_controls;
    WizardPage& m_page;
    WizardSession& m_session;
    const PageContext& m_context;
    EditTracker m_tracker;
};
