/*
 * Tests the extra-point selection page and the extra-point entry page of the gray balance run,
 * opened from the fixture's start page. Each test first writes a four-point file with the engine's
 * own BalanceState and BalanceFileContent, so the file the pages load is built the same way the
 * pages save one. The test then opens the selection page with extraPointsButton, and the entry
 * page with nextButton. Checks read four things: the percent boxes from 100 % down to 0 % in steps
 * of 5, the session's engine selections, the message ids collected in `shown`, and the file choice
 * kept in the registry store.
 */
#include "engine/balance_state.h"
#include "engine/paper_table.h"
#include "files/balance_file_content.h"
#include "files/gray_balance_file.h"
#include "files/registry_settings.h"
#include "gray_balance_fixture.h"
#include "pages/graybalance/extra_point_adjust_page.h"
#include "pages/graybalance/realign_setup_page.h"
#include "pages/graybalance/extra_point_select_page.h"
#include "strings/string_ids.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gmock/gmock.h>
#include <map>

namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// Percentages whose boxes the first test expects disabled on the selection page; every other step
// of 5 from 0 to 100 must be enabled.
constexpr int kNeverChoosable[] = {100, 90, 70, 45, 20, 0};

class ExtraPointPagesTest : public GrayBalanceFixture
{
protected:
    // The first paper listed for "Lumen 7000" becomes the selection's paper, and writeFile later
    // looks it up again by this key. Gray point index k shows as 5·k percent in these tests, for
    // example k 19 as 95 %.
    ExtraPointPagesTest()
    {
        const PaperListEntry paper = papersOf("Lumen 7000").at(0);
        selection.paperKey = paper.key;
        selection.paperName = QString::fromStdString(paper.name);
    }

    // A file of the four-point pages, made by the engine as they make it: the
    // main points at their centres and `extras` (gray point index -> patch)
    // chosen as well. It becomes the selection's file.
    void writeFile(const QString& name, const std::map<int, int>& extras = {})
    {
        // The paper record is read from the work folder's table, so the file's lattice matches the
        // one the pages build for the same key.
        PaperTable papers(QUILL_WORKDIR);
        ASSERT_TRUE(papers.Load("Lumen 7000"));
        PaperRecord paper;
        ASSERT_TRUE(papers.FindRecord(selection.paperKey, paper));
        BalanceState state(paper);
        state.Load(nullptr, nullptr, BalanceMode::Adjust);
        // For each extra point, the point is added and its lattice regenerated before its patch is
        // chosen; SelectPatch failing here would leave the file without that point's choice.
        for (const auto& [k, patch] : extras) {
            state.AddExtraPoint(k);
            state.RegenerateLattice(k, StepChoice::Standard);
            EXPECT_TRUE(state.SelectPatch(k, patch));
        }
        GrayBalanceValues values;
        values.stage = AdjustmentStage::FourPoints;
        values.grayType = GrayType::Standard;
        values.paperKey = selection.paperKey;
        values.paperName = selection.paperName;
        GrayBalanceFile file;
        // "Hecho a mano" is the comment the selection page is expected to show after loading this
        // file.
        BalanceFileContent::fill(file, state, QStringLiteral("Lumen 7000"), values,
                                 QStringLiteral("Hecho a mano"));
        ASSERT_TRUE(file.Write(QDir(selection.folder).filePath(name), false));
        // Pointing the selection at the new file at stage FourPoints is what makes
        // extraPointsButton load it.
        selection.fileName = name;
        selection.stage = AdjustmentStage::FourPoints;
        selection.grayType = GrayType::Standard;
    }

    // Returns null when the start page did not move on to the selection page, which the callers
    // assert against.
    ExtraPointSelectPage* openSelectPage()
    {
        openStart();
        click("extraPointsButton");
        return dynamic_cast<ExtraPointSelectPage*>(current());
    }

    ExtraPointAdjustPage* openEntryPage()
    {
        openSelectPage();
        click("nextButton");
        return dynamic_cast<ExtraPointAdjustPage*>(current());
    }

    // Ctrl+End first puts the cursor after the existing text, so the typed text is appended rather
    // than inserted wherever the cursor happened to be.
    void appendToComment(const QString& text)
    {
        QWidget* edit = control("commentEdit");
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }

    // Boxes are found by object name, "point" followed by the percent, for example "point95".
    QAbstractButton* pointBox(int percent) const
    {
        const QByteArray name = "point" + QByteArray::number(percent);
        return control<QAbstractButton>(name.constData());
    }

    void tick(int percent)
    {
        const QByteArray name = "point" + QByteArray::number(percent);
        click(name.constData());
    }

    // The percentages of the ticked boxes of the page shown, darkest first.
    std::vector<int> ticked() const
    {
        std::vector<int> percents;
        // This walks 21 boxes, 100 down to 0, so the result is ordered darkest first whatever
        // order they were ticked in.
        for (int percent = 100; percent >= 0; percent -= 5) {
            if (pointBox(percent)->isChecked())
                percents.push_back(percent);
        }
        return percents;
    }

    std::vector<bool> enabledBoxes() const
    {
        std::vector<bool> enabled;
        for (int percent = 100; percent >= 0; percent -= 5)
            enabled.push_back(pointBox(percent)->isEnabled());
        return enabled;
    }

    // Both main and extra points are read from the session's engine.
    BalanceState::Selections selections() const
    {
        BalanceState::Selections all{};
        session.balance().GetSelections(all, PointFilter::All);
        return all;
    }

    // Empty when no balance file is recorded for this printer and kind; printing a reference chart
    // is expected to clear it.
    std::optional<QString> balanceInForce()
    {
        return RegistrySettings(store).ReadFileChoice(QStringLiteral("Lumen 7000"),
                                                      AdjustmentKind::Ton);
    }

    QString filePath(const QString& name) const { return QDir(selection.folder).filePath(name); }
};

TEST_F(ExtraPointPagesTest, FileIsLoadedAsTheFourPointPagesLoadItAndItsPointsShowOnBothPages)
{
    writeFile(QStringLiteral("Mate.ton"), {{19, 20}, {1, 70}});
    ASSERT_NE(openSelectPage(), nullptr);
    EXPECT_TRUE(shown.empty());
    // The file's extra points 19 and 1 appear as the 95 % and 5 % boxes.
    EXPECT_EQ(ticked(), (std::vector<int>{95, 5}));
    std::vector<bool> choosable;
    // Builds the expected enabled pattern: false for each percentage in kNeverChoosable, true for
    // the rest.
    for (int percent = 100; percent >= 0; percent -= 5) {
        choosable.push_back(std::find(std::begin(kNeverChoosable), std::end(kNeverChoosable),
                                      percent) == std::end(kNeverChoosable));
    }
    EXPECT_EQ(enabledBoxes(), choosable);
    // The file name is shown without its ".ton" ending.
    EXPECT_EQ(control<QLineEdit>("fileNameEdit")->text(), QStringLiteral("Mate"));
    EXPECT_EQ(control<QPlainTextEdit>("commentEdit")->toPlainText(),
              QStringLiteral("Hecho a mano"));
    EXPECT_FALSE(control<QLabel>("timeField")->text().isEmpty());
    EXPECT_EQ(control<QLabel>("printerName")->text(), QStringLiteral("Lumen 7000"));

    click("nextButton");
    ASSERT_NE(dynamic_cast<ExtraPointAdjustPage*>(current()), nullptr);
    EXPECT_EQ(ticked(), (std::vector<int>{95, 5}));
    // On the entry page the boxes only report the choice, so none of them can be changed.
    EXPECT_THAT(enabledBoxes(), Each(false));
    // The darker point first: 95 % at position 0 with patch 20, 5 % with 70.
    EXPECT_EQ(boxTexts(), QStringList({"320", "270", "", ""}));
    EXPECT_EQ(control<QLabel>("percent0")->text(), QStringLiteral("95%"));
    EXPECT_EQ(control<QLabel>("percent1")->text(), QStringLiteral("5%"));
    // Only two extra points are chosen, so the third number box is disabled.
    EXPECT_FALSE(box(2)->isEnabled());
    EXPECT_TRUE(shown.empty());

    // Nothing is changed since the file was loaded, so "R&ealinear" goes on.
    click("realignButton");
    EXPECT_NE(dynamic_cast<RealignSetupPage*>(current()), nullptr);
    EXPECT_TRUE(shown.empty());
}

TEST_F(ExtraPointPagesTest, UnreadableFileIsToldAndThePapersDefaultsAreUsed)
{
    // No file of this name is written, so loading it fails.
    selection.fileName = QStringLiteral("Perdido.ton");
    selection.stage = AdjustmentStage::FourPoints;
    QWidget* start = &openStart();
    click("extraPointsButton");
    EXPECT_EQ(shown, std::vector<int>{Str::FileNotFound});
    ASSERT_EQ(texts.size(), 1u);
    // The message ends with the name as given, not the folder path.
    EXPECT_TRUE(texts[0].endsWith(QStringLiteral("\nPerdido.ton\n")));
    // The run still moves on past the start page despite the message.
    EXPECT_NE(current(), start);
    EXPECT_TRUE(ticked().empty());
    EXPECT_EQ(control<QPlainTextEdit>("commentEdit")->toPlainText(), selection.paperName);
    EXPECT_TRUE(control<QLabel>("timeField")->text().isEmpty());
    // The expected defaults: each main point at the centre patch and every other point left at
    // zero.
    BalanceState::Selections mainOnly{};
    for (int k : BalanceState::MainPoints)
        mainOnly[k] = BalanceState::CentrePatch;
    EXPECT_EQ(selections(), mainOnly);
}

TEST_F(ExtraPointPagesTest, AFifthPointIsSilentlyRefusedUntilAnotherIsTakenAway)
{
    writeFile(QStringLiteral("Mate.ton"));
    ExtraPointSelectPage* page = openSelectPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isChanged());
    // In index terms these are k 17, 11, 6 and 3, the points checked below.
    for (int percent : {85, 55, 30, 15})
        tick(percent);
    EXPECT_EQ(ticked(), (std::vector<int>{85, 55, 30, 15}));
    const BalanceState::Selections four = selections();
    for (int k : {17, 11, 6, 3})
        EXPECT_EQ(four[k], BalanceState::CentrePatch) << k;
    EXPECT_TRUE(page->isChanged());

    // A fifth box is refused without any message, and the engine selections stay unchanged.
    tick(95);
    EXPECT_EQ(ticked(), (std::vector<int>{85, 55, 30, 15}));
    EXPECT_EQ(selections(), four);
    EXPECT_TRUE(shown.empty());

    // Unticking 30 % frees a place. Its point 6 drops back to patch 0, and 95 % (point 19) then
    // takes the centre patch.
    tick(30);
    tick(95);
    EXPECT_EQ(ticked(), (std::vector<int>{95, 85, 55, 15}));
    EXPECT_EQ(selections()[6], 0);
    EXPECT_EQ(selections()[19], BalanceState::CentrePatch);
}

TEST_F(ExtraPointPagesTest, NextAndPrintNeedAnExtraPoint)
{
    writeFile(QStringLiteral("Mate.ton"));
    const QString path = filePath(QStringLiteral("Mate.ton"));
    // The file is recorded as in force before the click, so the test can check that a refused
    // click leaves the registry alone.
    ASSERT_TRUE(RegistrySettings(store).WriteFileChoice(QStringLiteral("Lumen 7000"),
                                                        AdjustmentKind::Ton, true, path));
    QWidget* page = openSelectPage();
    // Both buttons must refuse with NeedOnePoint and keep the page while no extra point is ticked.
    for (const char* button : {"nextButton", "printButton"}) {
        SCOPED_TRACE(button);
        shown.clear();
        click(button);
        EXPECT_EQ(shown, std::vector<int>{Str::NeedOnePoint});
        EXPECT_EQ(current(), page);
    }
    EXPECT_TRUE(printedSheets().isEmpty());
    EXPECT_EQ(balanceInForce(), path);
}

TEST_F(ExtraPointPagesTest, ReferenceChartIsPrintedWithoutTheFileInForceAndMovesOn)
{
    writeFile(QStringLiteral("Mate.ton"));
    // The file is made the one in force, so the print must clear it.
    ASSERT_TRUE(RegistrySettings(store).WriteFileChoice(
        QStringLiteral("Lumen 7000"), AdjustmentKind::Ton, true, filePath("Mate.ton")));
    openSelectPage();
    tick(15);
    tick(30);
    click("printButton");

    EXPECT_TRUE(shown.empty());
    // The reference chart prints with no file in force.
    EXPECT_FALSE(balanceInForce().has_value());
    ASSERT_EQ(printedSheets().size(), 1);
    // Layout type 8 is used for every drawing of this sheet; the result chart further down uses
    // type 2.
    EXPECT_THAT(m_layout.types, ::testing::AllOf(::testing::Not(::testing::IsEmpty()), Each(8)));
    ASSERT_TRUE(m_layout.last.has_value());
    const ChartRequest& request = *m_layout.last;
    EXPECT_EQ(request.mediaNumber, selection.paperKey);
    EXPECT_EQ(request.printerName, QStringLiteral("Lumen 7000"));
    EXPECT_EQ(request.paperName, selection.paperName);
    EXPECT_EQ(request.resultImage, nullptr);
    ASSERT_NE(request.patchChart, nullptr);
    std::vector<int> labels;
    for (const ReferenceChart::Label& label : request.patchChart->labels())
        labels.push_back(label.percent);
    // The chart labels come darker first: 30 % then 15 %.
    EXPECT_THAT(labels, ElementsAre(30, 15));

    ASSERT_NE(dynamic_cast<ExtraPointAdjustPage*>(current()), nullptr);
    // Both new points start at the centre patch 46. Position 0 shows patch + 300, so 346, and
    // position 1 shows patch + 200, so 246.
    EXPECT_EQ(boxTexts(), QStringList({"346", "246", "", ""}));
    EXPECT_EQ(control<QLabel>("percent0")->text(), QStringLiteral("30%"));
}

TEST_F(ExtraPointPagesTest, SaveWritesStageTwoAndFreesTheResultChartOfBothPages)
{
    writeFile(QStringLiteral("Mate.ton"));
    ExtraPointSelectPage* select = openSelectPage();
    tick(15);
    tick(30);
    click("nextButton");
    // The entry page itself starts unchanged, yet printing still asks for a save, because the file
    // lacks the new points.
    auto* entry = dynamic_cast<ExtraPointAdjustPage*>(current());
    ASSERT_NE(entry, nullptr);
    // The file has not been saved with its new points yet.
    EXPECT_FALSE(entry->isChanged());
    click("printButton");
    EXPECT_EQ(shown, std::vector<int>{Str::PleaseSave});

    // Numbers map back to patches as number − 300 + 100·position: 352 gives patch 52 for the 30 %
    // point (k 6), and 239 gives 39 for 15 % (k 3).
    type(0, 352);
    type(1, 239);
    shown.clear();
    save(QStringLiteral("Mate extra"));
    EXPECT_EQ(shown, std::vector<int>{Str::AskSaveFile});
    GrayBalanceFile file;
    ASSERT_TRUE(file.Read(filePath(QStringLiteral("Mate extra.ton"))));
    // Saving with extra points moves the file, and the selection below, to stage ExtraPoints.
    EXPECT_EQ(file.values().stage, AdjustmentStage::ExtraPoints);
    const GrayBalanceFile::GrayPointValues values = file.grayPointValues();
    EXPECT_EQ(values[6], 52);
    EXPECT_EQ(values[3], 39);
    EXPECT_EQ(selection.stage, AdjustmentStage::ExtraPoints);
    EXPECT_EQ(selection.fileName, QStringLiteral("Mate extra.ton"));
    EXPECT_FALSE(entry->isChanged());
    EXPECT_FALSE(select->isChanged());

    shown.clear();
    click("printButton");
    EXPECT_TRUE(shown.empty());
    ASSERT_TRUE(m_layout.last.has_value());
    // After the save the print is the result chart, with gray strips and a result image.
    EXPECT_EQ(m_layout.types.back(), 2);
    EXPECT_EQ(m_layout.last->balanceFileName, QStringLiteral("Mate extra.ton"));
    EXPECT_TRUE(m_layout.last->grayStrips.has_value());
    EXPECT_NE(m_layout.last->resultImage, nullptr);

    // A comment typed on the selection page is not in the file.
    click("backButton");
    EXPECT_EQ(control<QLineEdit>("fileNameEdit")->text(), QStringLiteral("Mate extra"));
    // Editing the comment on the selection page makes the pair unsaved again, so the entry page's
    // print asks for a save.
    appendToComment(QStringLiteral("!"));
    click("nextButton");
    shown.clear();
    click("printButton");
    EXPECT_EQ(shown, std::vector<int>{Str::PleaseSave});
}

TEST_F(ExtraPointPagesTest, NameCommentAndTimeTravelBetweenThePagesBothWays)
{
    writeFile(QStringLiteral("Mate.ton"));
    openSelectPage();
    // The time read from the loaded file is expected to pass to the entry page unchanged.
    const QString time = control<QLabel>("timeField")->text();
    tick(50);
    typeName(QStringLiteral("Brillo"));
    appendToComment(QStringLiteral(" uno"));
    click("nextButton");
    EXPECT_EQ(control<QLineEdit>("fileNameEdit")->text(), QStringLiteral("Brillo"));
    EXPECT_EQ(control<QPlainTextEdit>("commentEdit")->toPlainText(),
              QStringLiteral("Hecho a mano uno"));
    EXPECT_EQ(control<QLabel>("timeField")->text(), time);

    // Edits on the entry page flow back to the selection page as well.
    typeName(QStringLiteral("Brillo dos"));
    appendToComment(QStringLiteral(" dos"));
    click("backButton");
    EXPECT_NE(dynamic_cast<ExtraPointSelectPage*>(current()), nullptr);
    EXPECT_EQ(control<QLineEdit>("fileNameEdit")->text(), QStringLiteral("Brillo dos"));
    EXPECT_EQ(control<QPlainTextEdit>("commentEdit")->toPlainText(),
              QStringLiteral("Hecho a mano uno dos"));
}

TEST_F(ExtraPointPagesTest, ResetReturnsTheSelectionPageToTheFileAndTheEntryPageToItsEntry)
{
    writeFile(QStringLiteral("Mate.ton"), {{19, 20}, {1, 70}});
    ExtraPointSelectPage* select = openSelectPage();
    // The engine selections as loaded are kept, to compare after the reset.
    const BalanceState::Selections loaded = selections();
    tick(95);
    tick(30);
    typeName(QStringLiteral("Otro"));
    click("resetButton");
    EXPECT_EQ(ticked(), (std::vector<int>{95, 5}));
    // Reset restores both the ticks and the engine selections to what the file holds.
    EXPECT_EQ(selections(), loaded);
    EXPECT_EQ(control<QLineEdit>("fileNameEdit")->text(), QStringLiteral("Mate"));
    EXPECT_FALSE(select->isChanged());

    // Entered with 350 for the 95 % point: reset comes back to it, not to
    // the file's 320.
    click("nextButton");
    // 350 at position 0 sets patch 50 for point 19. Leaving and coming back makes that the entry
    // page's starting state.
    type(0, 350);
    click("backButton");
    click("nextButton");
    type(0, 360);
    type(1, 201);
    // Reset goes back to 350 (patch 50) and to the file's 270 for position 1 (patch 70), not to
    // 360 and 201.
    click("resetButton");
    EXPECT_EQ(boxTexts(), QStringList({"350", "270", "", ""}));
    EXPECT_EQ(selections()[19], 50);
    EXPECT_EQ(selections()[1], 70);
}

TEST_F(ExtraPointPagesTest, TheEntryPageSavesAndPrintsWithoutTheSelectionPage)
{
    writeFile(QStringLiteral("Mate.ton"));
    openSelectPage();
    tick(15);
    click("nextButton");
    QWidget* entry = current();
    // The selection page is destroyed while the entry page is shown, and settle lets the deletion
    // happen.
    registry.destroyPage(PageKind::ExtraPointSelect);
    settle();

    // The point ticked there is still not in the file.
    click("printButton");
    EXPECT_EQ(shown, std::vector<int>{Str::PleaseSave});
    type(0, 352);
    save(QStringLiteral("Mate extra"));
    shown.clear();
    click("printButton");
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(printedSheets().size(), 1);
    // With no selection page left, back keeps the entry page shown.
    click("backButton");
    EXPECT_EQ(current(), entry);
}

TEST_F(ExtraPointPagesTest, MinimisingTheWindowLosesNothingTypedOnEitherPage)
{
    writeFile(QStringLiteral("Mate.ton"));
    openSelectPage();
    tick(15);
    click("nextButton");
    // Minimising and restoring the host window, followed by settle, must not reload or reset
    // either page.
    const auto minimiseAndRestore = [this] {
        host.setWindowState(Qt::WindowMinimized);
        host.setWindowState(Qt::WindowNoState);
        settle();
    };
    type(0, 352);
    save(QStringLiteral("Mate extra"));
    // 340 is typed after the save, so the entry page has unsaved changes across the minimise.
    type(0, 340);
    minimiseAndRestore();
    shown.clear();
    click("printButton");
    EXPECT_EQ(shown, std::vector<int>{Str::PleaseSave}) << "340 is not saved";

    click("backButton");
    typeName(QStringLiteral("Brillo"));
    minimiseAndRestore();
    EXPECT_EQ(control<QLineEdit>("fileNameEdit")->text(), QStringLiteral("Brillo"));
}

} // namespace
