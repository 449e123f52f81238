#pragma once

// The part that every page on which a gray balance is entered shares (the
// four-point and extra-point entry pages, the realignment page and the curve
// editor, and the extra-point selection page for its panel alone): the
// information panel with the printer, the file name, the comment held to 128
// characters, the time and the gray type; the save of a ".ton" file (the
// session's balance state, or what the page fills in); and the print of the
// result chart with the saved file in force. The panel works on the page's
// own controls, which each page lays out in its form; what the page enters
// and previews is the page's.

#include "engine/adjustment_codes.h"
#include "pages/common/edit_tracker.h"
#include "pages/common/file_texts.h"
#include "render/gray_strip_renderer.h"
#include "render/reference_gray_image.h"

#include <QImage>
#include <QObject>
#include <functional>

class GrayBalanceFile;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class WizardPage;
class WizardSession;
struct GrayBalanceValues;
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
        QLabel* grayTypeLabel = nullptr; // none on a page without gray types
        QLabel* grayTypeValue = nullptr;
        QCheckBox* testPictureCheck = nullptr; // only where a result chart is printed
    };

    // The controls of a page's form, which names them alike on every page;
    // the gray type labels and the test picture box where the form has them.
    template <typename Form> static Controls controlsOf(const Form& form)
    {
        Controls controls;
        controls.printerName = form.printerName;
        controls.fileNameEdit = form.fileNameEdit;
        controls.commentEdit = form.commentEdit;
        controls.timeField = form.timeField;
        if constexpr (requires { form.grayTypeLabel; }) {
            controls.grayTypeLabel = form.grayTypeLabel;
            controls.grayTypeValue = form.grayTypeValue;
        }
        if constexpr (requires { form.testPictureCheck; })
            controls.testPictureCheck = form.testPictureCheck;
        return controls;
    }

    // Fills the panel for the session's file: its name (a name made of the
    // date for a new file), `comment` and `dateText` (those of the file, or
    // the paper name and nothing for a new one). A page for a new file
    // counts as changed until it has been saved. The page, session and
    // context outlive the panel, a child of the page.
    BalanceEntryPanel(const Controls& controls, WizardPage& page, WizardSession& session,
                      const PageContext& context, const QString& comment,
                      const QString& dateText);

    EditTracker& tracker() { return m_tracker; }
    bool isChanged() const { return m_tracker.isChanged(); }
    bool isEdited() const { return m_tracker.isEdited(); }

    // The file name and comment as they were last loaded or saved.
    void revert() { m_tracker.revert(); }
    // Tracking begins anew from the texts shown now, changed only for a new
    // file, as when the page was opened.
    void retrack();

    FileTexts texts() const;
    // Shows another page's texts; an edit it makes counts as the user's.
    void setTexts(const FileTexts& texts);
    // Shows the texts of a save another page made of the same file: they are
    // what the panel now counts as unchanged.
    void takeSaved(const FileTexts& texts);

    // Fills every field of the file to save, given the model's folder name
    // and the comment.
    using FileContent = std::function<void(GrayBalanceFile& file, const QString& modelFolder,
                                           const QString& comment)>;

    // Asks, checks the name and saves the session's balance state at
    // `stage`; on success the session's selection names the file, the time
    // field shows its date and the state is committed. False when the user
    // declined or anything failed (the user has been told).
    [[nodiscard]] bool save(AdjustmentStage stage);

    // The same save of a file that `content` fills: on success the session's
    // selection names the file and takes the stage, gray type and paper of
    // `values`, and the time field shows its date; committing what was saved
    // is the caller's.
    [[nodiscard]] bool save(const GrayBalanceValues& values, const FileContent& content);

    // A result chart as the page composes it.
    struct ResultChart
    {
        ChartType chartType = ChartType::FourPointResult;
        int mediaNumber = 0;
        QString paperName; // none leaves the paper out of the header
        GrayType grayType = GrayType::None;
        GrayStripRenderer strips;
        ReferenceGrayImage::Template grayTemplate = ReferenceGrayImage::Template::PerPercent;
        bool levelsFromStrips = true; // whether the picture follows the strips' levels
        QImage graph;                 // the page's graph, if it prints one
    };

    // Prints the result chart `chartType` with the strips of `points`: refused
    // with "please save" while the page is changed; otherwise the saved file
    // is put in force for the driver first.
    void printResult(ChartType chartType, GrayStripRenderer::BalancePoints points);
    // The same print of a chart the page composed.
    void printResult(const ResultChart& chart);

private:
    // The texts shown now are those of the saved file.
    void recordSaved();
    void keepCheckRecord(const QString& path, const GrayBalanceValues& values) const;
    void limitComment();
    QString commentText() const;

    Controls m_controls;
    WizardPage& m_page;
    WizardSession& m_session;
    const PageContext& m_context;
    EditTracker m_tracker;
};
