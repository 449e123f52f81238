/*
 * Tests the four-point reference chart page (FourPointPrintPage) and the four-point entry page
 * (FourPointAdjustPage) of the gray balance run. The tests open them in order from the start page.
 * Files are either left missing or written directly with GrayBalanceFile, so main points can be
 * given partly or not at all. The tests drive the pages with clicks, typed numbers and save(), and
 * answer questions through `refused`. They then check the message ids in `shown`, the file written
 * to the selection's folder, the selection's name and stage, the layouts sent to print, and each
 * page's changed flag.
 */
#include "files/gray_balance_file.h"
#include "files/registry_settings.h"
#include "gray_balance_fixture.h"
#include "pages/common/balance_entry_panel.h"
#include "pages/common/chart_number_spin.h"
#include "pages/graybalance/four_point_adjust_page.h"
#include "pages/graybalance/four_point_print_page.h"
#include "strings/string_ids.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <gmock/gmock.h>

namespace {

class FourPointPagesTest : public GrayBalanceFixture
{
protected:
    // Only the key is set; the paper name is left to whatever the fixture's selection already
    // holds, and the tests compare against it.
    FourPointPagesTest() { selection.paperKey = papersOf("Lumen 7000").at(0).key; }

    // Start page, then the first row: the reference chart page.
    QWidget* openPrintPage()
    {
        openStart();
        click("fourPointsButton");
        return current();
    }

    // On from the reference chart page without printing.
    FourPointAdjustPage* openAdjustPage()
    {
        // Moving on without printing, so no sheet or registry change precedes the entry page.
        openPrintPage();
        click("nextButton");
        return dynamic_cast<FourPointAdjustPage*>(current());
    }

    // The file is written directly rather than through the engine. GrayPointValues is indexed by
    // gray point, so entries left at zero leave those points unset.
    void writeBalanceFile(const QString& name, const GrayBalanceFile::GrayPointValues& selections)
    {
        GrayBalanceFile file;
        file.writeHeader(u"Lumen 7000", u"Hecho a mano");
        GrayBalanceValues values;
        values.stage = AdjustmentStage::FourPoints;
        values.grayType = GrayType::Standard;
        values.paperKey = selection.paperKey;
        file.setValues(values);
        file.setGrayPointValues(selections);
        ASSERT_TRUE(file.Write(QDir(selection.folder).filePath(name), false));
    }
};

TEST_F(FourPointPagesTest, NewFileStartsWithDefaultsAndADateName)
{
    ASSERT_NE(openAdjustPage(), nullptr);
    // Each main point starts at patch 46. Position p shows patch + 300 − 100·p, so the four boxes
    // read 346, 246, 146 and 046.
    EXPECT_EQ(boxTexts(), QStringList({"346", "246", "146", "046"}));
    EXPECT_EQ(control<QLabel>("percent0")->text(), QStringLiteral("90%"));
    EXPECT_EQ(control<QLabel>("percent3")->text(), QStringLiteral("20%"));
    // A new file is named by four digits, an underscore and four more digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}_\\d{4}$"))
                    .match(control<QLineEdit>("fileNameEdit")->text())
                    .hasMatch());
    EXPECT_EQ(control<QPlainTextEdit>("commentEdit")->toPlainText(), selection.paperName);
    EXPECT_TRUE(control<QLabel>("timeField")->text().isEmpty());
    // The gray type row stays hidden for the standard type and is shown for MonitorD65 in the
    // unreadable-file test.
    EXPECT_TRUE(control("grayTypeLabel")->isHidden());
    EXPECT_TRUE(shown.empty());
}

TEST_F(FourPointPagesTest, SaveChecksTheNameFirst)
{
    struct Case
    {
        QString name;
        std::vector<int> messages;
        bool focusOnName;
    };
    // Empty names, names with a path separator or an ending, and the original name in any letter
    // case are all refused after the save question. Focus goes to the name field for all but the
    // last case.
    const Case cases[] = {
        {QString(), {Str::AskSaveFile, Str::NoFileName}, true},
        {QStringLiteral("a/b"), {Str::AskSaveFile, Str::InvalidFileNameChars}, true},
        {QStringLiteral("Mate.ton"), {Str::AskSaveFile, Str::InvalidFileNameChars}, true},
        {QStringLiteral("oRiGiNaL"), {Str::AskSaveFile, Str::CannotOverwriteOriginal}, false},
    };
    FourPointAdjustPage* page = openAdjustPage();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        shown.clear();
        control("saveButton")->setFocus();
        save(c.name);
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(page->focusWidget() == control("fileNameEdit"), c.focusOnName);
        // The folder stays empty and the page stays changed after each refusal.
        EXPECT_TRUE(QDir(selection.folder).isEmpty());
        EXPECT_TRUE(page->isChanged());
    }

    shown.clear();
    save(QStringLiteral("Mate brillo"));
    EXPECT_EQ(shown, std::vector<int>{Str::AskSaveFile});
    // A valid name is saved with ".ton" appended, and the selection follows it.
    EXPECT_TRUE(QFile::exists(QDir(selection.folder).filePath(QStringLiteral("Mate brillo.ton"))));
    EXPECT_EQ(selection.fileName, QStringLiteral("Mate brillo.ton"));
    EXPECT_EQ(selection.stage, AdjustmentStage::FourPoints);
    EXPECT_FALSE(page->isChanged());
    EXPECT_FALSE(control<QLabel>("timeField")->text().isEmpty());
}

TEST_F(FourPointPagesTest, RefusedQuestionsSaveNothingAndKeepThePageChanged)
{
    FourPointAdjustPage* page = openAdjustPage();
    ASSERT_NE(page, nullptr);
    // Answering no to the save question writes nothing.
    refused = {Str::AskSaveFile};
    save(QStringLiteral("Mate"));
    EXPECT_EQ(shown, std::vector<int>{Str::AskSaveFile});
    EXPECT_TRUE(QDir(selection.folder).isEmpty());

    refused.clear();
    // The name typed by the refused save() is still in the field, so this click saves as
    // "Mate.ton".
    click("saveButton");
    const QString path = QDir(selection.folder).filePath(QStringLiteral("Mate.ton"));
    const QByteArray first = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The saved file always has GrayBalanceFile's fixed size.
    ASSERT_EQ(first.size(), qsizetype(GrayBalanceFile::kSize));

    // Another choice saved over the same name, and the overwrite refused.
    type(0, 350);
    // A second save under the same name asks to replace it; refusing leaves the earlier bytes and
    // the changed flag.
    refused = {Str::AskReplaceFile};
    shown.clear();
    click("saveButton");
    EXPECT_EQ(shown, std::vector<int>({Str::AskSaveFile, Str::AskReplaceFile}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), first);
    EXPECT_TRUE(page->isChanged());
}

TEST_F(FourPointPagesTest, ResultChartWaitsForASaveAndCarriesWhatThePageShows)
{
    ASSERT_NE(openAdjustPage(), nullptr);
    click("printButton");
    // The result chart refuses to print before the numbers are saved.
    EXPECT_EQ(shown, std::vector<int>{Str::PleaseSave});
    EXPECT_TRUE(printedSheets().isEmpty());

    save(QStringLiteral("Mate"));
    control<QCheckBox>("testPictureCheck")->setChecked(true);
    shown.clear();
    click("printButton");
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(printedSheets().size(), 1);
    // Drawn once for each form the spooler keeps of the page.
    EXPECT_THAT(m_layout.types,
                ::testing::AllOf(::testing::Not(::testing::IsEmpty()), ::testing::Each(1)));
    ASSERT_TRUE(m_layout.last.has_value());
    const ChartRequest& content = *m_layout.last;
    EXPECT_EQ(content.printerName, QStringLiteral("Lumen 7000"));
    EXPECT_EQ(content.paperName, selection.paperName);
    EXPECT_EQ(content.balanceFileName, QStringLiteral("Mate.ton"));
    EXPECT_EQ(content.balanceDate, control<QLabel>("timeField")->text());
    EXPECT_EQ(content.testPictureName, QStringLiteral("SamplePic.jpg"));
    EXPECT_NE(content.resultImage, nullptr);
    EXPECT_TRUE(content.grayStrips.has_value());
    EXPECT_EQ(content.mediaNumber, selection.paperKey);
    // The chart object held by the fixture carries the same paper key as the print request.
    EXPECT_EQ(charts.get()->mediaNumber(), selection.paperKey);

    // Typing in the comment makes the page changed again.
    QTest::keyClicks(control("commentEdit"), QStringLiteral("!"));
    shown.clear();
    click("printButton");
    EXPECT_EQ(shown, std::vector<int>{Str::PleaseSave});
}

TEST_F(FourPointPagesTest, ResetReturnsToTheLastSave)
{
    FourPointAdjustPage* page = openAdjustPage();
    ASSERT_NE(page, nullptr);
    // type(3, 12) shows as "012" at the lightest position.
    type(0, 350);
    type(3, 12);
    save(QStringLiteral("Mate"));

    type(0, 360);
    typeName(QStringLiteral("Otro"));
    EXPECT_TRUE(page->isChanged());
    // Reset returns to the numbers and name of the last save and clears the changed flag.
    click("resetButton");
    EXPECT_EQ(boxTexts(), QStringList({"350", "246", "146", "012"}));
    EXPECT_EQ(control<QLineEdit>("fileNameEdit")->text(), QStringLiteral("Mate"));
    EXPECT_FALSE(page->isChanged());
}

TEST_F(FourPointPagesTest, AChartNumberRepaintsThePreviewAndResetBringsItBack)
{
    ASSERT_NE(openAdjustPage(), nullptr);
    QWidget* preview = control("preview");
    // What the window shows, not a fresh drawing of the widget: a change the
    // page forgets to repaint must show as no change.
    const auto shownPreview = [&] {
        settle();
        // The preview's place in its window gives the rectangle that is grabbed from the screen.
        const QPoint at = preview->mapTo(preview->window(), QPoint(0, 0));
        return preview->screen()
            ->grabWindow(preview->window()->winId(), at.x(), at.y(), preview->width(),
                         preview->height())
            .toImage();
    };
    const QImage before = shownPreview();
    // Typing 350 at position 0 moves the 90 % point from patch 46 to patch 50.
    type(0, 350); // the darkest point's patch moves, and its grays with it
    EXPECT_NE(shownPreview(), before);
    click("resetButton");
    EXPECT_EQ(shownPreview(), before);
}

TEST_F(FourPointPagesTest, ResetOfANewFileKeepsItChanged)
{
    FourPointAdjustPage* page = openAdjustPage();
    ASSERT_NE(page, nullptr);
    type(1, 201);
    click("resetButton");
    // The defaults come back, but a file never saved stays changed.
    EXPECT_EQ(boxTexts(), QStringList({"346", "246", "146", "046"}));
    EXPECT_TRUE(page->isChanged());
}

TEST_F(FourPointPagesTest, UnreadableFileIsToldAndDefaultsAreUsed)
{
    selection.fileName = QStringLiteral("Perdido.ton");
    selection.stage = AdjustmentStage::FourPoints;
    // MonitorD65 is set so the gray type row is expected to show.
    selection.grayType = GrayType::MonitorD65;
    openStart();
    click("fourPointsButton");
    EXPECT_EQ(shown, std::vector<int>{Str::FileNotFound});
    // The message names the file as the user knows it, not where it was looked for.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].endsWith(QStringLiteral("\nPerdido.ton\n"))) << texts[0].toStdString();
    // The reference chart page shows the name without ".ton".
    EXPECT_EQ(control<QLabel>("fileName")->text(), QStringLiteral("Perdido"));

    click("nextButton");
    EXPECT_EQ(boxTexts(), QStringList({"346", "246", "146", "046"}));
    EXPECT_EQ(control<QLineEdit>("fileNameEdit")->text(), QStringLiteral("Perdido"));
    EXPECT_EQ(control<QPlainTextEdit>("commentEdit")->toPlainText(), selection.paperName);
    EXPECT_FALSE(control("grayTypeLabel")->isHidden());
    EXPECT_FALSE(control("grayTypeValue")->isHidden());
}

TEST_F(FourPointPagesTest, FileWithSomeMainPointsShowsOnlyThose)
{
    GrayBalanceFile::GrayPointValues selections{};
    // Points 9 and 18 are the 45 % and 90 % main points. Darkest first, 18 gets position 0 (patch
    // 77 shows as 377) and 9 gets position 1 (30 + 200 shows as 230).
    selections[9] = 30;
    selections[18] = 77;
    writeBalanceFile(QStringLiteral("Parcial.ton"), selections);
    selection.fileName = QStringLiteral("Parcial.ton");
    selection.stage = AdjustmentStage::FourPoints;
    openStart();
    click("fourPointsButton");
    click("nextButton");

    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(boxTexts(), QStringList({"377", "230", "", ""}));
    EXPECT_EQ(control<QLabel>("percent1")->text(), QStringLiteral("45%"));
    // Only two main points exist in the file, so the third box is disabled and the last percent
    // label is empty.
    EXPECT_FALSE(box(2)->isEnabled());
    EXPECT_TRUE(control<QLabel>("percent3")->text().isEmpty());
    EXPECT_EQ(control<QPlainTextEdit>("commentEdit")->toPlainText(),
              QStringLiteral("Hecho a mano"));
    EXPECT_FALSE(control<QLabel>("timeField")->text().isEmpty());
}

TEST_F(FourPointPagesTest, ReferenceChartNeedsAMainPoint)
{
    writeBalanceFile(QStringLiteral("Vacio.ton"), {});
    selection.fileName = QStringLiteral("Vacio.ton");
    selection.stage = AdjustmentStage::FourPoints;
    QWidget* printPage = openPrintPage();
    click("printButton");
    // A file with no main point cannot give a reference chart, and the page stays.
    EXPECT_EQ(shown, std::vector<int>{Str::NeedOnePoint});
    EXPECT_EQ(current(), printPage);
    EXPECT_TRUE(printedSheets().isEmpty());
}

TEST_F(FourPointPagesTest, WithoutAPrinterBothChartsSaySoAndPrintNothing)
{
    // With no printer factory, both charts report CannotPrint.
    m_printerFactory = {};
    QWidget* printPage = openPrintPage();
    click("printButton");
    EXPECT_EQ(shown, std::vector<int>{Str::CannotPrint});
    EXPECT_EQ(current(), printPage);

    click("nextButton");
    save(QStringLiteral("Mate"));
    shown.clear();
    click("printButton");
    EXPECT_EQ(shown, std::vector<int>{Str::CannotPrint});
    EXPECT_TRUE(printedSheets().isEmpty());
}

TEST_F(FourPointPagesTest, AStoreThatCannotBeWrittenStopsBothChartsWithItsMessage)
{
    // The reference chart would come out corrected, the result chart without
    // the file it names: neither prints, and the page stays.
    QWidget* printPage = openPrintPage();
    blockRegistry();
    click("printButton");
    EXPECT_EQ(shown, std::vector<int>{Str::CannotWriteRegistry});
    EXPECT_EQ(current(), printPage);
    EXPECT_TRUE(printedSheets().isEmpty());

    click("nextButton");
    // The registry folder is cleared so the save is not stopped by the block; the block is set
    // again before the print.
    QDir(registryFolder()).removeRecursively();
    save(QStringLiteral("Mate"));
    QWidget* entryPage = current();
    blockRegistry();
    shown.clear();
    click("printButton");
    EXPECT_EQ(shown, std::vector<int>{Str::CannotWriteRegistry});
    EXPECT_EQ(current(), entryPage);
    EXPECT_TRUE(printedSheets().isEmpty());
}

// A cancelled properties dialog is the user's choice: nothing is said and the
// page goes on to the entry page, as it always has. Job settings the driver
// no longer takes (the queue got another driver since the last print) are a
// failure: the user hears it and the page stays, since no sheet came out to
// read numbers from.
TEST_F(FourPointPagesTest, AFailedPrintIsToldAndStaysWhereACancelledOneMovesOn)
{
    QWidget* printPage = openPrintPage();
    // A cancelled properties dialog moves on with no message.
    m_spooler.answer = false;
    click("printButton");
    EXPECT_TRUE(shown.empty());
    EXPECT_NE(dynamic_cast<FourPointAdjustPage*>(current()), nullptr);

    click("backButton");
    ASSERT_EQ(current(), printPage);
    m_spooler.answer = true;
    // Job settings longer than the spooler's size are refused, so the print fails with CannotPrint
    // and the page stays.
    m_spooler.settingsSize = VirtualSpooler::kJobSettingsSize + 8;
    click("printButton");
    EXPECT_EQ(shown, std::vector<int>{Str::CannotPrint});
    EXPECT_EQ(current(), printPage);
    EXPECT_EQ(m_spooler.dialogs, 1);
    EXPECT_TRUE(printedSheets().isEmpty());
}

TEST_F(FourPointPagesTest, BackAndOnAgainKeepsTheEntryPageAsItWas)
{
    FourPointAdjustPage* page = openAdjustPage();
    ASSERT_NE(page, nullptr);
    type(2, 190);
    QTest::keyClicks(control("commentEdit"), QStringLiteral(" nota"));
    const QString comment = control<QPlainTextEdit>("commentEdit")->toPlainText();

    click("backButton");
    EXPECT_NE(dynamic_cast<FourPointPrintPage*>(current()), nullptr);
    click("nextButton");
    // The same entry page object is shown again, with its typed number and comment kept.
    EXPECT_EQ(current(), page);
    EXPECT_EQ(boxTexts(), QStringList({"346", "246", "190", "046"}));
    EXPECT_EQ(control<QPlainTextEdit>("commentEdit")->toPlainText(), comment);
}

TEST_F(FourPointPagesTest, CommentIsHeldToWhatTheFileKeeps)
{
    ASSERT_NE(openAdjustPage(), nullptr);
    auto* comment = control<QPlainTextEdit>("commentEdit");
    comment->clear();
    // 130 characters are typed, but the field keeps only CommentLimit of them.
    QTest::keyClicks(comment, QString(130, QLatin1Char('x')));
    EXPECT_EQ(comment->toPlainText().size(), BalanceEntryPanel::CommentLimit);

    // Typing in the middle of a full comment is refused there.
    QTextCursor cursor = comment->textCursor();
    cursor.setPosition(10);
    comment->setTextCursor(cursor);
    QTest::keyClicks(comment, QStringLiteral("AB"));
    // Inserting at position 10 of a full comment is refused: the text stays 128 'x' and the cursor
    // stays at 10.
    EXPECT_EQ(comment->toPlainText(), QString(128, QLatin1Char('x')));
    EXPECT_EQ(comment->textCursor().position(), 10);
}

// Going back to the main window ends the run and drops its pages: numbers
// typed since the last save are asked about first.
TEST_F(FourPointPagesTest, MainAsksBeforeDroppingUnsavedNumbers)
{
    // Untouched, nothing is lost: no question.
    ASSERT_NE(openAdjustPage(), nullptr);
    click("mainButton");
    EXPECT_EQ(current(), &mainWindow);
    EXPECT_TRUE(shown.empty());
    settle();

    // A QPointer is used so the test can see whether the page has been deleted after the run ends.
    QPointer<FourPointAdjustPage> page = openAdjustPage();
    ASSERT_FALSE(page.isNull());
    type(0, 301);
    refused.insert(Str::AskDiscardChanges);
    click("mainButton");
    EXPECT_EQ(shown, std::vector<int>{Str::AskDiscardChanges});
    // Refusing to discard keeps the page and its typed 301.
    EXPECT_EQ(current(), page);
    EXPECT_EQ(boxTexts().value(0), QStringLiteral("301"));

    refused.clear();
    shown.clear();
    click("mainButton");
    EXPECT_EQ(shown, std::vector<int>{Str::AskDiscardChanges});
    EXPECT_EQ(current(), &mainWindow);
    // The page deletion is deferred, so settle runs it before the registry is checked for the
    // dropped pages.
    settle();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(registry.page(PageKind::FourPointPrint), nullptr);
    EXPECT_EQ(registry.page(PageKind::GrayBalanceStart), nullptr);

    // Saved numbers are not asked about.
    ASSERT_NE(openAdjustPage(), nullptr);
    type(0, 301);
    save(QStringLiteral("Mate"));
    shown.clear();
    click("mainButton");
    // A saved page has nothing to lose, so no question is asked.
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(current(), &mainWindow);
}

} // namespace
