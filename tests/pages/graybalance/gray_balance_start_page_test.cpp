/*
 * Tests the gray balance start page in two ways: the stage-to-rows mapping alone, and the page
 * opened through the fixture. The page tests cover new, continued and damaged adjustments,
 * checking which controls are enabled, which paper table fills the list, which messages appear and
 * what the selection holds after a button press. Each test sets fields of `selection` before
 * `openStart`, because the page reads them as it opens. Tests that loop call
 * `registry.backToMain()` and `settle()` between cases, so each case opens a fresh page.
 */
#include "files/cp1252.h"
#include "gray_balance_fixture.h"
#include "pages/graybalance/four_point_print_page.h"
#include "strings/string_ids.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using StartPageTest = GrayBalanceFixture;
using Rows = GrayBalanceStartPage::StageRows;

// Decodes each paper name from cp1252 so it compares with the combo box texts, keeping the table's
// file order.
QStringList namesOf(const std::vector<PaperListEntry>& papers)
{
    QStringList names;
    for (const PaperListEntry& paper : papers)
        names << fromCp1252(QByteArray::fromStdString(paper.name));
    return names;
}

// Combo box texts in index order; an empty box gives an empty list.
QStringList itemsOf(const QComboBox& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

// Checks `rowsForStage` without building a page. The braces follow the member order named in the
// comment below, so reordering `StageRows` members would silently change what each case means.
TEST(StageRowsTest, EachStageAllowsItsRows)
{
    struct Case
    {
        int stage;
        Rows rows;
    };
    // fourPoints, extraPoints, realignment, curveEditor, curveMode, paperList
    const Case cases[] = {
        {0, {true, false, false, true, true, true}},
        {1, {true, true, true, true, true, false}},
        {2, {false, true, true, true, true, false}},
        {3, {false, false, true, true, true, false}},
        {4, {false, false, false, true, false, false}},
        {7, {false, false, false, true, false, false}}, // a damaged file's stage
    };
    // Stage 7 expects the same rows as stage 4: only the curve editor row stays available.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const Rows rows = GrayBalanceStartPage::rowsForStage(static_cast<AdjustmentStage>(c.stage));
        EXPECT_EQ(rows.fourPoints, c.rows.fourPoints);
        EXPECT_EQ(rows.extraPoints, c.rows.extraPoints);
        EXPECT_EQ(rows.realignment, c.rows.realignment);
        EXPECT_EQ(rows.curveEditor, c.rows.curveEditor);
        EXPECT_EQ(rows.curveMode, c.rows.curveMode);
        EXPECT_EQ(rows.paperList, c.rows.paperList);
    }
}

// A new adjustment has no file name. The label shows the placeholder, and the paper list is
// enabled, focused and starts on the first paper. Four points is allowed, extra points is not, and
// CMY is the default mode.
TEST_F(StartPageTest, NewAdjustmentListsTheModelsPapersAndStartsOnThePaperList)
{
    GrayBalanceStartPage& start = openStart();

    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(control<QLabel>("printerName")->text(), QStringLiteral("Lumen 7000"));
    EXPECT_EQ(control<QLabel>("fileName")->text(), QStringLiteral("***Sin Ajustes***"));
    auto* papers = control<QComboBox>("paperList");
    EXPECT_EQ(itemsOf(*papers), namesOf(papersOf("Lumen 7000")));
    EXPECT_EQ(papers->currentIndex(), 0);
    EXPECT_TRUE(papers->isEnabled());
    EXPECT_EQ(start.focusWidget(), papers);
    EXPECT_TRUE(control("fourPointsButton")->isEnabled());
    EXPECT_FALSE(control("extraPointsButton")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>("cmyRadio")->isChecked());
}

// With no table for the model and no file, the page uses the OtherPrinter table silently and marks
// the selection with `OtherPrinter`.
TEST_F(StartPageTest, ModelWithoutTableFallsBackToTheGenericOneForANewAdjustment)
{
    selection.modelName = QString::fromLatin1(kModelWithoutTable);
    openStart();

    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(selection.otherPrinter, PaperTableUse::OtherPrinter);
    EXPECT_EQ(control<QLabel>("printerName")->text(), QStringLiteral("OtherPrinter"));
    EXPECT_EQ(itemsOf(*control<QComboBox>("paperList")), namesOf(papersOf("OtherPrinter")));

    // The flag travels on with the selection to the next page.
    click("fourPointsButton");
    EXPECT_EQ(control<QLabel>("printerName")->text(), QStringLiteral("OtherPrinter"));
}

// A continued file needs its model's table. Opening shows the missing-table message and leaves the
// list empty.
TEST_F(StartPageTest, ContinuedAdjustmentWithoutItsTableFindsNoPaper)
{
    selection.modelName = QString::fromLatin1(kModelWithoutTable);
    selection.fileName = QStringLiteral("Mate.ton");
    selection.stage = AdjustmentStage::FourPoints;
    GrayBalanceStartPage& start = openStart();

    EXPECT_EQ(shown, std::vector<int>{Str::PatchTableNotFound});
    EXPECT_EQ(selection.otherPrinter, PaperTableUse::ModelTable);
    EXPECT_EQ(control<QComboBox>("paperList")->count(), 0);

    // Cleared so the next check counts only the message caused by the click. The page must stay
    // put and the paper key must be unchanged.
    shown.clear();
    const int key = selection.paperKey;
    click("fourPointsButton");
    EXPECT_EQ(shown, std::vector<int>{Str::PatchTableNotFound});
    EXPECT_EQ(current(), &start);
    EXPECT_EQ(selection.paperKey, key);
}

// A file at the curve editor stage needs no paper table, so no message is shown. The radios
// reflect the stored curve mode but cannot be changed.
TEST_F(StartPageTest, CurveEditorFileOpensWithoutATableAndWithoutAWord)
{
    selection.modelName = QString::fromLatin1(kModelWithoutTable);
    selection.fileName = QStringLiteral("Curvas.ton");
    selection.stage = AdjustmentStage::CurveEditor;
    selection.curveMode = CurveMode::Rgb;
    openStart();

    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(control<QRadioButton>("rgbRadio")->isChecked());
    EXPECT_FALSE(control("rgbRadio")->isEnabled());
    EXPECT_FALSE(control("cmyRadio")->isEnabled());
    EXPECT_FALSE(control("fourPointsButton")->isEnabled());
}

// Uses the second paper so the check proves the file's paper was selected rather than the default
// first entry; hence at least two papers are required.
TEST_F(StartPageTest, ContinuedFileShowsItsPaperAndTheRowsItsStageAllows)
{
    const std::vector<PaperListEntry> papers = papersOf("Lumen 7000");
    ASSERT_GE(papers.size(), 2u);
    selection.fileName = QStringLiteral("Mate.ton");
    selection.paperKey = papers[1].key;

    struct Case
    {
        int stage;
        bool fourPoints;
        bool extraPoints;
    };
    // Stage 1 allows both point rows, stage 2 only extra points, stage 3 neither; realignment is
    // enabled in all three. Focus goes to the first enabled row button.
    for (const Case c : {Case{1, true, true}, Case{2, false, true}, Case{3, false, false}}) {
        SCOPED_TRACE(c.stage);
        selection.stage = static_cast<AdjustmentStage>(c.stage);
        GrayBalanceStartPage& start = openStart();
        auto* list = control<QComboBox>("paperList");
        EXPECT_EQ(list->currentText(), fromCp1252(QByteArray::fromStdString(papers[1].name)));
        EXPECT_FALSE(list->isEnabled());
        EXPECT_FALSE(control("paperLabel")->isEnabled());
        EXPECT_EQ(control<QLabel>("fileName")->text(), QStringLiteral("Mate"));
        EXPECT_EQ(control("fourPointsButton")->isEnabled(), c.fourPoints);
        EXPECT_EQ(control("fourPointsNext")->isEnabled(), c.fourPoints);
        EXPECT_EQ(control("extraPointsButton")->isEnabled(), c.extraPoints);
        EXPECT_EQ(control("extraPointsNext")->isEnabled(), c.extraPoints);
        EXPECT_TRUE(control("realignButton")->isEnabled());
        EXPECT_TRUE(control("realignNext")->isEnabled());
        if (c.fourPoints) {
            EXPECT_EQ(start.focusWidget(), control("fourPointsButton"));
        } else if (c.extraPoints) {
            EXPECT_EQ(start.focusWidget(), control("extraPointsButton"));
        }
        // Returning destroys the page; `settle` runs the deferred delete before the next case
        // opens a new one.
        registry.backToMain();
        settle();
    }
}

// Key 31999 is absent from the table, so nothing is selected. Pressing four points shows the
// message and keeps the file's paper key and name rather than substituting another paper.
TEST_F(StartPageTest, FilesPaperMissingFromTheTableIsNotReplacedByAnother)
{
    selection.fileName = QStringLiteral("Mate.ton");
    selection.stage = AdjustmentStage::FourPoints;
    selection.paperKey = 31999;
    selection.paperName = QStringLiteral("Retirado");
    openStart();

    EXPECT_EQ(control<QComboBox>("paperList")->currentIndex(), -1);
    click("fourPointsButton");
    EXPECT_EQ(shown, std::vector<int>{Str::PatchTableNotFound});
    EXPECT_EQ(selection.paperKey, 31999);
    EXPECT_EQ(selection.paperName, QStringLiteral("Retirado"));
}

// Shift held at the click decides the gray type only for a new file: 1 with Shift, 2 without.
// Existing files start with the opposite value, to show it is kept either way. Every case moves on
// to the four point print page with the first paper's key and name copied into the selection.
TEST_F(StartPageTest, ShiftChoosesMonitorGraysForANewFileOnly)
{
    const std::vector<PaperListEntry> papers = papersOf("Lumen 7000");
    struct Case
    {
        const char* name;
        QString fileName;
        int stage;
        int grayTypeBefore;
        Qt::KeyboardModifiers keys;
        int grayType;
    };
    const Case cases[] = {
        {"new file, Shift", {}, 0, 0, Qt::ShiftModifier, 1},
        {"new file, no Shift", {}, 0, 0, Qt::NoModifier, 2},
        {"existing file, Shift", QStringLiteral("Mate.ton"), 1, 2, Qt::ShiftModifier, 2},
        {"existing file, no Shift", QStringLiteral("Mate.ton"), 1, 1, Qt::NoModifier, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selection.fileName = c.fileName;
        selection.stage = static_cast<AdjustmentStage>(c.stage);
        selection.grayType = static_cast<GrayType>(c.grayTypeBefore);
        selection.paperKey = papers[0].key;
        openStart();
        click("fourPointsButton", c.keys);
        EXPECT_EQ(selection.grayType, static_cast<GrayType>(c.grayType));
        ASSERT_NE(dynamic_cast<FourPointPrintPage*>(current()), nullptr);
        EXPECT_EQ(selection.paperKey, papers[0].key);
        EXPECT_EQ(selection.paperName, fromCp1252(QByteArray::fromStdString(papers[0].name)));
        registry.backToMain();
        settle();
    }
}

// Opening the page disables the main window. Back re-enables it, shows it again and deletes the
// page, which the `QPointer` sees as null once `click` has settled.
TEST_F(StartPageTest, BackReturnsToTheMainWindowAndDestroysThePage)
{
    QPointer<GrayBalanceStartPage> start = &openStart();
    EXPECT_FALSE(mainWindow.isEnabled());
    click("backButton");
    EXPECT_EQ(current(), &mainWindow);
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_TRUE(start.isNull());
}

} // namespace
