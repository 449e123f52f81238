/*
 * Tests the realignment setup page and the realignment page, starting each case from a file that
 * the fixture writes through the engine at a chosen stage with chosen patches. Each test opens the
 * setup page from the start page. It then checks the controls, the message ids collected in
 * `shown`, the printed sheets and layout, saved files read back and the registry's file choice.
 * Loops inside a test go back to the main window and settle before writing the next file, so each
 * iteration opens fresh pages.
 */
#include "files/registry_settings.h"
#include "pages/graybalance/four_point_adjust_page.h"
#include "pages/graybalance/realign_page.h"
#include "pages/graybalance/realign_setup_page.h"
#include "realign_fixture.h"
#include "strings/string_ids.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Step texts as the step lists and step labels show them; compared as whole strings.
const QString kStandard = QStringLiteral("Estándar");
const QString kDetail = QStringLiteral("Detalles");

// Patches 1 and 91 lie on the outer ring of their chart, 46 is its centre.
const RealignFixture::Patches kMainPatches = {{18, 1}, {14, 46}, {9, 46}, {4, 91}};

class RealignPagesTest : public RealignFixture
{
protected:
    // A failed read is recorded as a test failure, but the file is still returned, so later checks
    // see its default values.
    GrayBalanceFile savedFile(const QString& name) const
    {
        GrayBalanceFile file;
        EXPECT_TRUE(file.Read(QDir(selection.folder).filePath(name)));
        return file;
    }
    // An empty result means no gray balance file is in force for this model.
    std::optional<QString> balanceInForce()
    {
        return RegistrySettings(store).ReadFileChoice(QStringLiteral("Lumen 7000"),
                                                      AdjustmentKind::Ton);
    }
};

// In these cases, ring patches (1, 91) open with the standard step and the centre patch 46 opens
// with the detail step. An extra-point file opens the extra group with only its two points, so the
// last two step lists are blank and disabled.
TEST_F(RealignPagesTest, TheFilesStageDecidesTheGroupAndItsPoints)
{
    struct Case
    {
        const char* name;
        AdjustmentStage stage;
        Patches patches;
        bool extraGroup; // "A&dicional" ticked, and both radios free
        std::vector<int> points;
        QStringList steps;
        std::vector<bool> enabled;
    };
    const Case cases[] = {
        {"FourPointFile",
         AdjustmentStage::FourPoints,
         kMainPatches,
         false,
         {18, 14, 9, 4},
         {kStandard, kDetail, kDetail, kStandard},
         {true, true, true, true}},
        {"ExtraPointFile",
         AdjustmentStage::ExtraPoints,
         {{12, 91}, {7, 46}},
         true,
         {12, 7},
         {kStandard, kDetail, QString(), QString()},
         {true, true, false, false}},
        {"RealignedFileWithoutExtraPoints",
         AdjustmentStage::Realigned,
         kMainPatches,
         false,
         {18, 14, 9, 4},
         {kStandard, kDetail, kDetail, kStandard},
         {true, true, true, true}},
    };
    // Every case overwrites the same Mate.ton, so the file on disk is always the current case's.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(QStringLiteral("Mate.ton"), c.stage, c.patches);
        ASSERT_NE(dynamic_cast<RealignSetupPage*>(openSetup()), nullptr);
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(control<QPlainTextEdit>("commentEdit")->toPlainText(), "Hecho a mano");
        EXPECT_EQ(control<QLineEdit>("fileNameEdit")->text(), "Mate");
        EXPECT_EQ(control<QRadioButton>("extraRadio")->isChecked(), c.extraGroup);
        EXPECT_EQ(control<QRadioButton>("mainRadio")->isChecked(), !c.extraGroup);
        // The radios can be switched only when the file reached the extra-point stage; otherwise
        // the main group is held.
        EXPECT_EQ(control("mainRadio")->isEnabled(), c.extraGroup);
        EXPECT_EQ(control("extraRadio")->isEnabled(), c.extraGroup);
        EXPECT_EQ(tickedPoints(), c.points);
        EXPECT_EQ(stepTexts(), c.steps);
        EXPECT_EQ(stepsEnabled(), c.enabled);
        if (c.extraGroup) {
            // The other group is one click away.
            click("mainRadio");
            EXPECT_EQ(tickedPoints(), (std::vector<int>{18, 14, 9, 4}));
            EXPECT_EQ(stepsEnabled(), (std::vector<bool>{true, true, true, true}));
            EXPECT_EQ(control<QLabel>("percent0")->text(), "90%");
        }
        registry.backToMain();
        settle();
    }
}

TEST_F(RealignPagesTest, UnreadableFileIsToldAndThePapersDefaultsAreUsed)
{
    // The named file does not exist in the folder, so the page reports it and falls back to the
    // paper name as comment, the four main points and the detail step for all of them.
    selection.fileName = QStringLiteral("Perdido.ton");
    selection.stage = AdjustmentStage::FourPoints;
    openSetup();
    EXPECT_EQ(shown, std::vector<int>{Str::FileNotFound});
    EXPECT_TRUE(texts.at(0).contains(QStringLiteral("Perdido.ton")));
    EXPECT_EQ(control<QPlainTextEdit>("commentEdit")->toPlainText(), selection.paperName);
    EXPECT_EQ(tickedPoints(), (std::vector<int>{18, 14, 9, 4}));
    EXPECT_EQ(stepTexts(), QStringList({kDetail, kDetail, kDetail, kDetail}));
}

TEST_F(RealignPagesTest, RealignmentChartGoesOutUncorrectedAroundTheChosenColours)
{
    writeFile(QStringLiteral("Mate.ton"), AdjustmentStage::FourPoints, kMainPatches);
    // Mate.ton is put in force first, so the check after printing shows that printing the chart
    // takes it out again.
    ASSERT_TRUE(RegistrySettings(store).WriteFileChoice(
        QStringLiteral("Lumen 7000"), AdjustmentKind::Ton, true,
        QDir(selection.folder).filePath("Mate.ton")));
    openSetup();
    // The first point's patch lies on the ring, but the user wants a finer chart for it.
    control<QComboBox>("step0")->setCurrentIndex(1);
    click("printButton");

    EXPECT_EQ(printedSheets().size(), 1);
    // Every layout printed in this test has type 9; the result chart in a later test has type 3.
    EXPECT_EQ(std::set<int>(m_layout.types.begin(), m_layout.types.end()), std::set<int>{9});
    EXPECT_FALSE(balanceInForce().has_value());
    ASSERT_NE(dynamic_cast<RealignPage*>(current()), nullptr);
    // The chosen patches now sit at the centre of the new charts.
    EXPECT_EQ(boxTexts(), QStringList({"346", "246", "146", "046"}));
    QStringList steps;
    for (const char* name : {"stepLabel0", "stepLabel1", "stepLabel2", "stepLabel3"})
        steps << control<QLabel>(name)->text();
    EXPECT_EQ(steps, QStringList({kDetail, kDetail, kDetail, kStandard}));
    EXPECT_EQ(tickedPoints(), (std::vector<int>{18, 14, 9, 4}));

    // Patch 46 of the new chart is the colour patch 1 had on the old one.
    BalanceState engine(paper);
    engine.Load(nullptr, nullptr, BalanceMode::Adjust);
    engine.RegenerateLattice(18, StepChoice::Standard);
    const BalanceState& state = session.balance();
    for (int ch = 0; ch < 3; ++ch) {
        EXPECT_EQ(state.lattice().PatchColour(17, 45, ch), engine.lattice().PatchColour(17, 0, ch));
    }
    ASSERT_TRUE(m_layout.last.has_value());
    EXPECT_NE(m_layout.last->patchChart, nullptr);
    EXPECT_TRUE(shown.empty());
}

TEST_F(RealignPagesTest, SavingARealignmentMovesTheFileOnAStage)
{
    struct Case
    {
        AdjustmentStage from;
        AdjustmentStage to;
    };
    // Stage moves from four points to extra points, from extra points to realigned, and stays at
    // realigned.
    for (const Case c : {Case{AdjustmentStage::FourPoints, AdjustmentStage::ExtraPoints},
                         Case{AdjustmentStage::ExtraPoints, AdjustmentStage::Realigned},
                         Case{AdjustmentStage::Realigned, AdjustmentStage::Realigned}}) {
        SCOPED_TRACE(codeValue(c.from));
        writeFile(QStringLiteral("Mate.ton"), c.from, kMainPatches);
        openSetup();
        click("nextButton");
        // 230 in box 1: the leading 2 marks position 1, so point 14 is saved with patch 30, as
        // checked below.
        type(1, 230);
        save(QStringLiteral("Refinado"));
        EXPECT_EQ(savedFile(QStringLiteral("Refinado.ton")).values().stage, c.to);
        EXPECT_EQ(savedFile(QStringLiteral("Refinado.ton")).grayPointValues()[14], 30);
        EXPECT_EQ(balanceInForce(), QDir(selection.folder).filePath("Refinado.ton"));
        registry.backToMain();
        settle();
        // Removing the saved file lets each case save Refinado anew.
        QFile::remove(QDir(selection.folder).filePath("Refinado.ton"));
    }
}

TEST_F(RealignPagesTest, ResultChartWaitsUntilBothPagesAreSaved)
{
    writeFile(QStringLiteral("Mate.ton"), AdjustmentStage::FourPoints, kMainPatches);
    openSetup();
    // Only the comment changes on the setup page, yet that alone blocks the result chart until a
    // save.
    control<QPlainTextEdit>("commentEdit")->setPlainText(QStringLiteral("Otra luz"));
    click("nextButton");
    EXPECT_EQ(control<QPlainTextEdit>("commentEdit")->toPlainText(), "Otra luz");

    // Only the setup page's comment changed.
    click("printButton");
    EXPECT_EQ(shown, std::vector<int>{Str::PleaseSave});
    // Typing a number adds another unsaved change; the print is refused again and no sheet comes
    // out.
    type(0, 345);
    click("printButton");
    EXPECT_EQ(shown, (std::vector<int>{Str::PleaseSave, Str::PleaseSave}));
    EXPECT_TRUE(printedSheets().isEmpty());

    // Once saved, the result chart prints with the file's name and the new comment, and the file
    // is in force.
    save(QStringLiteral("Mate"));
    click("printButton");
    EXPECT_EQ(printedSheets().size(), 1);
    EXPECT_EQ(std::set<int>(m_layout.types.begin(), m_layout.types.end()), std::set<int>{3});
    ASSERT_TRUE(m_layout.last.has_value());
    EXPECT_EQ(m_layout.last->balanceFileName, "Mate.ton");
    EXPECT_EQ(m_layout.last->balanceComment, QStringList{"Otra luz"});
    EXPECT_EQ(balanceInForce(), QDir(selection.folder).filePath("Mate.ton"));
}

TEST_F(RealignPagesTest, BackAfterACycleUndoesTheLastRealignmentAndFreesTheGroup)
{
    // Point 12 uses ring patch 91 and point 7 uses patch 46; the extra group opens with two boxes
    // filled.
    writeFile(QStringLiteral("Extra.ton"), AdjustmentStage::ExtraPoints,
              {{18, 46}, {14, 46}, {9, 46}, {4, 46}, {12, 91}, {7, 46}});
    openSetup();
    ASSERT_TRUE(control<QRadioButton>("extraRadio")->isChecked());
    click("nextButton");
    EXPECT_EQ(boxTexts(), QStringList({"346", "246", "", ""}));
    // 301 and 250 select patch 1 for point 12 and patch 50 for point 7.
    type(0, 301); // on the ring
    type(1, 250);
    click("realignButton");

    // Back on the setup page: the group is held, and the new choice on the
    // ring asks for the standard step.
    ASSERT_NE(dynamic_cast<RealignSetupPage*>(current()), nullptr);
    EXPECT_FALSE(control("extraRadio")->isEnabled());
    EXPECT_FALSE(control("mainRadio")->isEnabled());
    EXPECT_EQ(stepTexts(), QStringList({kStandard, kDetail, QString(), QString()}));
    click("nextButton");
    EXPECT_EQ(boxTexts(), QStringList({"346", "246", "", ""}));
    // These second-cycle choices are dropped by the back button. The extra selections then hold
    // the first cycle's 1 and 50, and the main point 18 keeps the file's 46.
    type(0, 320);
    type(1, 260);

    click("backButton");
    ASSERT_NE(dynamic_cast<RealignSetupPage*>(current()), nullptr);
    EXPECT_TRUE(control("extraRadio")->isEnabled());
    EXPECT_TRUE(control("mainRadio")->isEnabled());
    const BalanceState::Selections extra = selections(PointFilter::ExtraOnly);
    EXPECT_EQ(extra[12], 1);
    EXPECT_EQ(extra[7], 50);
    EXPECT_EQ(selections(PointFilter::MainOnly)[18], 46);
}

TEST_F(RealignPagesTest, AFailedChartKeepsTheChoicesItWouldHaveCentred)
{
    writeFile(QStringLiteral("Mate.ton"), AdjustmentStage::FourPoints, kMainPatches);
    // With no printer factory, every print attempt ends in a CannotPrint message.
    m_printerFactory = {};
    openSetup();
    click("printButton");
    click("printButton");
    EXPECT_EQ(shown, (std::vector<int>{Str::CannotPrint, Str::CannotPrint}));
    click("nextButton");
    click("backButton");
    // Back to the file's own choices, not to the centres the charts put them on.
    const BalanceState::Selections main = selections(PointFilter::MainOnly);
    // Patches 1 and 91 are the file's own choices; a recentred chart would have put them on 46.
    EXPECT_EQ(main[18], 1);
    EXPECT_EQ(main[4], 91);
}

TEST_F(RealignPagesTest, FourPointPageRealignsOnlyWhatIsSaved)
{
    // Nothing has been saved yet, so realignment is refused and the four-point page stays.
    openStart();
    click("fourPointsButton");
    click("nextButton");
    ASSERT_NE(dynamic_cast<FourPointAdjustPage*>(current()), nullptr);
    click("realignButton");
    EXPECT_EQ(shown, std::vector<int>{Str::PleaseSave});
    ASSERT_NE(dynamic_cast<FourPointAdjustPage*>(current()), nullptr);

    // 360 in box 0 selects patch 60 for point 18; after saving, realignment opens with that file
    // and the main group held.
    type(0, 360);
    save(QStringLiteral("Cuatro"));
    click("realignButton");
    ASSERT_NE(dynamic_cast<RealignSetupPage*>(current()), nullptr);
    EXPECT_EQ(control<QLineEdit>("fileNameEdit")->text(), "Cuatro");
    EXPECT_FALSE(control("extraRadio")->isEnabled());
    EXPECT_EQ(stepTexts()[0], kDetail); // patch 60 lies inside its chart
    EXPECT_EQ(selections(PointFilter::MainOnly)[18], 60);

    // Its "&Atrás" leads back to the start page, past the four-point pages.
    click("backButton");
    EXPECT_NE(dynamic_cast<GrayBalanceStartPage*>(current()), nullptr);
    EXPECT_EQ(registry.page(PageKind::FourPointEntry), nullptr);
}

TEST_F(RealignPagesTest, FourPointPageStillDrawsWhileAMissingFileIsTold)
{
    openStart();
    click("fourPointsButton");
    click("nextButton");
    QWidget* fourPoints = current();
    save(QStringLiteral("Cuatro"));
    // The file is deleted right after saving, so the realign click finds it missing.
    ASSERT_TRUE(QFile::remove(QDir(selection.folder).filePath("Cuatro.ton")));

    // While the message is up, the four-point page is still on screen and
    // draws its preview of the balance state it was working on.
    bool drawn = false;
    // The hook records each message id and grabs the four-point page while the message is up, to
    // show the page can still be drawn then.
    setMessageHook([&](const ShownMessage& message) {
        shown.push_back(message.id);
        drawn = !fourPoints->grab().isNull();
        return true;
    });
    shown.clear();
    click("realignButton");
    EXPECT_EQ(shown, std::vector<int>{Str::FileNotFound});
    EXPECT_TRUE(drawn);
    ASSERT_NE(dynamic_cast<RealignSetupPage*>(current()), nullptr);
    // As with an unreadable file, the comment falls back to the paper name.
    EXPECT_EQ(control<QPlainTextEdit>("commentEdit")->toPlainText(), selection.paperName);
}

} // namespace
