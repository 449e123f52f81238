// The gray tone page driven as a user drives it: picking gray tone files,
// "Crear", the colour buttons, dragging points with real mouse events,
// saving and printing, with the messages answered by the test.

#include "files/gray_balance_file.h"
#include "files/gray_tone_file.h"
#include "files/registry_settings.h"
#include "pages/common/curve_graph_widget.h"
#include "pages/common/gray_strip_preview.h"
#include "pages/graybalance/gray_balance_fixture.h"
#include "pages/tone/gray_tone_page.h"
#include "strings/string_ids.h"
#include "tone_page_mouse.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

enum Colour
{
    Cyan = 0,
    Magenta = 1,
    Yellow = 2
};
// Object names of the colour radio buttons, in the same order as Colour, so one index picks both
// the button and the channel of a GrayToneFile.
const char* const kColourButtons[] = {"cyanButton", "magentaButton", "yellowButton"};

// Drives the gray tone page on its own WizardSession, kept apart from the fixture's gray balance
// session; `tone` is that session's selection and `selection` the balance one, and useBalance
// hands the balance file on through both the selection and the stored file choice.
class GrayTonePageTest : public GrayBalanceFixture
{
protected:
    // The tone selection copies printer, model and test image from the balance selection and
    // starts on the shared "Neutro.gap" with folder name DGT, while `folder` points at the model's
    // GAP folder, where saveAndRead and copyTone look for files.
    GrayTonePageTest()
    {
        tone.printerName = selection.printerName;
        tone.modelName = selection.modelName;
        tone.folder = modelFolder(QStringLiteral("GAP"));
        tone.folderName = QStringLiteral("DGT");
        tone.fileName = QStringLiteral("Neutro.gap");
        tone.testImage = selection.testImage;
    }

    // Opens the page as the main window's gray tone button does.
    GrayTonePage& openTone()
    {
        // The registry takes the page and hands back a reference, cast back to GrayTonePage; the
        // page is shown and forwarded to before settle, so tests see it as the main window's
        // button leaves it.
        auto& page = static_cast<GrayTonePage&>(
            registry.install(std::make_unique<GrayTonePage>(registry, session, toneSession)));
        host.show();
        registry.forward(page);
        settle();
        return page;
    }

    // A gray balance file of the model, chosen as the main window hands it on.
    void useBalance(const QString& name, GrayType grayType, const CurveTables& tables)
    {
        // Writes a four-point file of the given gray type on paper 2 with the same tables as
        // current and final curves, then stores its path as the model's Ton file choice, which is
        // where the page looks for the balance file in force.
        GrayBalanceFile file;
        file.writeHeader(QStringLiteral("Lumen 7000"), QStringLiteral("Mate del estudio"));
        file.setValues({AdjustmentStage::FourPoints, grayType, CurveMode::Rgb,
                        PaperTableUse::ModelTable, 2, QStringLiteral("Papel Mate Extra")});
        file.setCurrentCurves(tables);
        file.setFinalTables(tables);
        const QString path = QDir(selection.folder).filePath(name);
        ASSERT_TRUE(file.Write(path, false));
        ASSERT_TRUE(RegistrySettings(store).WriteFileChoice(QStringLiteral("Lumen 7000"),
                                                            AdjustmentKind::Ton, true, path));
        selection.fileName = name;
    }

    // The page on "Sepia" over "Mate.ton", a gray balance of straight curves.
    void openSepiaOverStraightBalance()
    {
        // Identity curves, table[i] == i, so whatever a merged tone changes shows directly: a tone
        // amount of 3 at the middle level leaves kMiddleLevel - 3 in the final table.
        CurveTables straight{};
        for (auto& table : straight)
            for (int i = 0; i < 256; ++i)
                table[i] = std::int16_t(i);
        useBalance(QStringLiteral("Mate.ton"), GrayType::Standard, straight);
        tone.fileName = QStringLiteral("Sepia.gap");
        openTone();
    }

    void copyTone(const QString& shipped, const QString& name)
    {
        // The GAP folder may not exist yet, and QFile::copy fails without it; it also refuses to
        // overwrite, so each name copied here must be new.
        QDir().mkpath(modelFolder(QStringLiteral("GAP")));
        ASSERT_TRUE(QFile::copy(m_dir.filePath(QStringLiteral("DGT/") + shipped),
                                modelFolder(QStringLiteral("GAP/") + name)));
    }

    QRadioButton* colour(int c) const { return control<QRadioButton>(kColourButtons[c]); }
    // Asserts the button is enabled first, so a colour the page does not offer fails with the
    // button's name instead of being clicked.
    void tick(int c)
    {
        ASSERT_TRUE(colour(c)->isEnabled()) << kColourButtons[c];
        tickColour(*colour(c));
    }
    // Both return flags in Colour order, cyan first, to compare whole with a Flags literal.
    std::array<bool, 3> enabledColours() const
    {
        return {colour(0)->isEnabled(), colour(1)->isEnabled(), colour(2)->isEnabled()};
    }
    std::array<bool, 3> tickedColours() const
    {
        return {colour(0)->isChecked(), colour(1)->isChecked(), colour(2)->isChecked()};
    }
    bool saveEnabled() const { return control<QWidget>("saveButton")->isEnabled(); }
    QString text(const char* label) const { return control<QLabel>(label)->text(); }

    // Picks a list entry as a user does.
    void chooseTone(const QString& entry)
    {
        // A name missing from the list gives -1 and stops the test at the assertion.
        auto* list = control<QComboBox>("toneList");
        const int at = list->findText(entry);
        ASSERT_GE(at, 0) << entry.toStdString();
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so
        // it is emitted by hand to reach the page's handler.
        list->setCurrentIndex(at);
        emit list->activated(at);
        settle();
    }

    CurveGraphWidget* graph() const { return control<CurveGraphWidget>("graph"); }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        // Real press, move and release events on the graph, with the given modifier keys held.
        dragOnGraph(*graph(), from, to, keys);
    }

    // Saves, answering the question with OK, and reads back what was written.
    GrayToneFile saveAndRead(const QString& name)
    {
        // The fixture answers the save question with OK; the file is read back from the model's
        // GAP folder, and a failed read is reported without stopping, leaving an unread file to
        // the caller's checks.
        click("saveButton");
        GrayToneFile file;
        EXPECT_TRUE(file.Read(modelFolder(QStringLiteral("GAP/") + name)));
        return file;
    }
    static ChannelTable tableOf(const GrayToneFile& file, int c)
    {
        ChannelTable table{};
        file.table(c, table);
        return table;
    }
    // The tone that the mouse and the keys make alike: cyan and magenta
    // ticked, magenta 2 at the middle, cyan 1 at the end, "Verde suave".
    static void expectSoftGreen(const GrayToneFile& file)
    {
        EXPECT_EQ(file.channelFlag(Cyan), 1);
        EXPECT_EQ(file.channelFlag(Magenta), 1);
        EXPECT_EQ(file.channelFlag(Yellow), 0);
        EXPECT_EQ(file.comment(), QStringLiteral("Verde suave"));
        EXPECT_EQ(tableOf(file, Cyan)[255], 1);
        EXPECT_EQ(tableOf(file, Cyan)[kMiddleLevel], 0);
        EXPECT_EQ(tableOf(file, Magenta)[kMiddleLevel], 2);
        EXPECT_EQ(tableOf(file, Yellow), ChannelTable{});
    }

    WizardSession toneSession;
    // Must stay declared after toneSession: members are built in declaration order, and this
    // reference is bound to toneSession's selection.
    WizardSelection& tone = toneSession.selection();
};

// With no balance file chosen the page shows the placeholder name and hides the gray type, and
// opening on Neutro records the shared Neutro.gap as the model's Gap choice.
TEST_F(GrayTonePageTest, OpensOnTheChosenToneWithoutAGrayBalanceFile)
{
    openTone();
    EXPECT_EQ(text("balanceFileName"), QStringLiteral("***Sin Ajustes***"));
    EXPECT_TRUE(control<QPlainTextEdit>("balanceComment")->toPlainText().isEmpty());
    EXPECT_FALSE(control<QWidget>("grayTypeLabel")->isVisible());
    EXPECT_EQ(text("printerName"), QStringLiteral("Lumen 7000"));

    auto* list = control<QComboBox>("toneList");
    ASSERT_GE(list->count(), 4);
    EXPECT_EQ(list->itemText(0), QStringLiteral("Neutro"));
    EXPECT_EQ(list->currentText(), QStringLiteral("Neutro"));
    EXPECT_TRUE(text("timeField").isEmpty()) << "a shared tone has no date";
    EXPECT_EQ(
        RegistrySettings(store).ReadFileChoice(QStringLiteral("Lumen 7000"), AdjustmentKind::Gap),
        m_dir.filePath(QStringLiteral("DGT/Neutro.gap")));

    // Browse mode.
    EXPECT_TRUE(list->isEnabled());
    EXPECT_FALSE(control<QWidget>("toneComment")->isEnabled());
    // In browse mode no colour button is enabled, and only the list and Crear are usable.
    EXPECT_EQ(enabledColours(), (std::array<bool, 3>{}));
    EXPECT_FALSE(saveEnabled());
    EXPECT_FALSE(control<QWidget>("resetButton")->isEnabled());
    EXPECT_TRUE(control<QWidget>("createButton")->isEnabled());
    EXPECT_TRUE(shown.empty());
}

// A MonitorD65 balance shows the gray type label, and opening copies the file's paper name into
// the balance selection.
TEST_F(GrayTonePageTest, ShowsTheGrayBalanceFileWithItsGrayType)
{
    CurveTables straight{};
    for (auto& table : straight)
        for (int i = 0; i < 256; ++i)
            table[i] = std::int16_t(i);
    useBalance(QStringLiteral("Mate.ton"), GrayType::MonitorD65, straight);
    openTone();
    EXPECT_EQ(text("balanceFileName"), QStringLiteral("Mate"));
    EXPECT_EQ(control<QPlainTextEdit>("balanceComment")->toPlainText(),
              QStringLiteral("Mate del estudio"));
    EXPECT_TRUE(control<QWidget>("grayTypeLabel")->isVisible());
    EXPECT_EQ(selection.paperName, QStringLiteral("Papel Mate Extra"));
}

// Roto.gap is 100 bytes of 0x01, which the page cannot read: it reports FileNotFound naming the
// file and goes back to the shared Neutro, so the folder name returns to DGT and the date field
// clears.
TEST_F(GrayTonePageTest, AToneOfTheModelsFolderShowsItsDateAndAnUnreadableOneFallsBackToNeutro)
{
    copyTone(QStringLiteral("Sepia.gap"), QStringLiteral("Propio.gap"));
    QFile broken(modelFolder(QStringLiteral("GAP/Roto.gap")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(100, '\1'));
    broken.close();
    tone.fileName = QStringLiteral("Propio.gap");
    openTone();
    EXPECT_FALSE(text("timeField").isEmpty());
    EXPECT_EQ(tone.folderName, QStringLiteral("GAP"));

    chooseTone(QStringLiteral("Roto"));
    EXPECT_EQ(shown, std::vector<int>{Str::FileNotFound});
    EXPECT_TRUE(texts.at(0).contains(QStringLiteral("Roto.gap")));
    EXPECT_EQ(control<QComboBox>("toneList")->currentText(), QStringLiteral("Neutro"));
    EXPECT_EQ(tone.fileName, QStringLiteral("Neutro.gap"));
    EXPECT_EQ(tone.folderName, QStringLiteral("DGT"));
    EXPECT_TRUE(text("timeField").isEmpty());
}

TEST_F(GrayTonePageTest, TheColourButtonsOfferOneOrTwoColoursAndSaveNeedsExactlyTwo)
{
    using Flags = std::array<bool, 3>;
    // From "Neutro" no colour is flagged, so all three are offered.
    openTone();
    // Crear names the new tone after the current one with the first free number, here Neutro01,
    // disables the list and moves focus to the comment.
    click("createButton");
    EXPECT_EQ(control<QComboBox>("toneList")->currentText(), QStringLiteral("Neutro01"));
    EXPECT_FALSE(control<QWidget>("toneList")->isEnabled());
    EXPECT_TRUE(control<QWidget>("toneComment")->hasFocus());
    EXPECT_EQ(enabledColours(), (Flags{true, true, true}));
    EXPECT_FALSE(saveEnabled());

    tick(Cyan);
    EXPECT_EQ(tickedColours(), (Flags{true, false, false}));
    EXPECT_FALSE(saveEnabled());
    // The buttons tick one at a time; ticking a second colour makes the pair cyan and magenta the
    // tone's two colours, so yellow is no longer offered and save becomes possible.
    tick(Magenta);
    EXPECT_EQ(tickedColours(), (Flags{false, true, false}));
    EXPECT_EQ(enabledColours(), (Flags{true, true, false}));
    EXPECT_TRUE(saveEnabled());
    // A ticked button stays ticked when clicked again.
    tick(Magenta);
    EXPECT_EQ(tickedColours(), (Flags{false, true, false}));

    // From a tone of two colours only those two are offered, and it can be
    // saved at once.
    click("resetButton");
    // Frio flags cyan and magenta, as the shipped tints test below checks.
    chooseTone(QStringLiteral("Frio")); // cyan and magenta
    click("createButton");
    EXPECT_EQ(enabledColours(), (Flags{true, true, false}));
    EXPECT_TRUE(saveEnabled());
    EXPECT_TRUE(shown.empty());
}

TEST_F(GrayTonePageTest, CrearReportsWhenAllFiveNumbersAreTaken)
{
    // tono.gap plus tono01.gap to tono05.gap, built by "tono0%1" for n from 1 to 5, leave Crear no
    // free number for a copy of tono.
    copyTone(QStringLiteral("Sepia.gap"), QStringLiteral("tono.gap"));
    for (int n = 1; n <= 5; ++n)
        copyTone(QStringLiteral("Sepia.gap"), QStringLiteral("tono0%1.gap").arg(n));
    tone.fileName = QStringLiteral("tono.gap");
    openTone();
    click("createButton");
    EXPECT_EQ(shown, std::vector<int>{Str::CannotCreateFile});
    EXPECT_TRUE(control<QWidget>("createButton")->isEnabled()) << "still browsing";
    EXPECT_EQ(control<QComboBox>("toneList")->currentText(), QStringLiteral("tono"));
}

// One drag on the graph and the magenta amounts it should leave in the saved file at the middle
// point and the end point.
struct DragCase
{
    const char* name;
    QPoint from;
    QPoint to;
    Qt::KeyboardModifiers keys;
    int atMiddle; // magenta amount at level 191 in the saved file
    int atEnd;    // and at level 255
};

class GrayToneDragTest : public GrayTonePageTest, public ::testing::WithParamInterface<DragCase>
{
};

// Cyan is ticked before magenta, so magenta is the ticked colour the drag moves; cyan stays all
// zero and level 0 never moves.
TEST_P(GrayToneDragTest, MovesThePointOfTheTickedColourInWholeSteps)
{
    const DragCase& drag = GetParam();
    openTone();
    click("createButton");
    tick(Cyan);
    tick(Magenta);
    this->drag(drag.from, drag.to, drag.keys);

    const GrayToneFile file = saveAndRead(QStringLiteral("Neutro01.gap"));
    EXPECT_EQ(shown, std::vector<int>{Str::AskSaveFile});
    const ChannelTable magenta = tableOf(file, Magenta);
    EXPECT_EQ(magenta[kMiddleLevel], drag.atMiddle);
    EXPECT_EQ(magenta[255], drag.atEnd);
    EXPECT_EQ(magenta[0], 0);
    EXPECT_EQ(tableOf(file, Cyan), ChannelTable{});
}

// Each case is named after its `name` field; amounts cap at 8 however far up the drag goes, Shift
// or Ctrl stop the drag from moving anything, and x 200 is off both movable points.
INSTANTIATE_TEST_SUITE_P(
    Drags, GrayToneDragTest,
    ::testing::Values(
        DragCase{"MiddleToTheTop", {kMiddleX, kZeroY}, {kMiddleX, kTopY}, {}, 8, 0},
        // 37 pixels up is nearest to 4 steps of 10.
        DragCase{"MiddleSnapsToTenPixelSteps", {kMiddleX, kZeroY}, {kMiddleX, 54}, {}, 4, 0},
        DragCase{"AboveTheBandStopsAtItsTop", {kMiddleX, kZeroY}, {kMiddleX, 3}, {}, 8, 0},
        DragCase{"EndPoint", {kEndX, kZeroY}, {kEndX, kTopY}, {}, 0, 8},
        DragCase{"WithShiftNothingMoves",
                 {kMiddleX, kZeroY},
                 {kMiddleX, kTopY},
                 Qt::ShiftModifier,
                 0,
                 0},
        DragCase{"WithCtrlNothingMoves",
                 {kMiddleX, kZeroY},
                 {kMiddleX, kTopY},
                 Qt::ControlModifier,
                 0,
                 0},
        DragCase{"OffThePointNothingMoves", {200, kZeroY}, {200, kTopY}, {}, 0, 0}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(GrayTonePageTest, WithNoColourTickedADragMovesNothing)
{
    tone.fileName = QStringLiteral("Sepia.gap");
    openTone();
    // Focus is given before both images are grabbed, so the focus frame is in the before and after
    // pictures alike and only a moved curve would differ.
    graph()->setFocus(); // as the press gives it, with its frame
    const QImage before = graph()->grab().toImage();
    const QImage preview = control<GrayStripPreview>("preview")->grab().toImage();
    // Without Crear the page is browsing and no colour is ticked, so neither the graph nor the
    // preview may change.
    drag({kMiddleX, 61}, {kMiddleX, kTopY}); // Sepia's magenta: 3 at 75 %
    EXPECT_EQ(graph()->grab().toImage(), before);
    EXPECT_EQ(control<GrayStripPreview>("preview")->grab().toImage(), preview);
}

TEST_F(GrayTonePageTest, SavesTheCurvesFlagsAndCommentAndChoosesTheNewFile)
{
    openTone();
    click("createButton");
    QTest::keyClicks(control<QPlainTextEdit>("toneComment"), QStringLiteral("Verde suave"));
    tick(Cyan);
    tick(Magenta);
    // Twenty pixels above the zero line by the ten-pixel steps of the drag cases, two steps:
    // magenta 2 at the middle.
    drag({kMiddleX, kZeroY}, {kMiddleX, 71});
    // Cyan becomes the ticked colour, so the next drag, ten pixels up on the end point, gives cyan
    // 1 at 255 and leaves magenta as it was.
    tick(Cyan);
    drag({kEndX, kZeroY}, {kEndX, 81});

    const GrayToneFile file = saveAndRead(QStringLiteral("Neutro01.gap"));
    expectSoftGreen(file);
    // Every channel, yellow included, is saved with points at 0, the middle level and 255, and the
    // fourth point left zero.
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        RecordPoints points{};
        ASSERT_TRUE(file.points(c, points));
        EXPECT_EQ(points[0].input, 0);
        EXPECT_EQ(points[1].input, kMiddleLevel);
        EXPECT_EQ(points[2].input, 255);
        EXPECT_EQ(points[3].input, 0) << "three points only";
    }

    // Back to browsing, the new file chosen and recorded.
    EXPECT_TRUE(control<QWidget>("createButton")->isEnabled());
    EXPECT_EQ(tone.fileName, QStringLiteral("Neutro01.gap"));
    EXPECT_EQ(tone.folderName, QStringLiteral("GAP"));
    EXPECT_FALSE(text("timeField").isEmpty());
    EXPECT_EQ(
        RegistrySettings(store).ReadFileChoice(QStringLiteral("Lumen 7000"), AdjustmentKind::Gap),
        modelFolder(QStringLiteral("GAP/Neutro01.gap")));
}

// The same tone as the mouse makes it above, with the keys alone: Tab to
// "Crear", Space, the comment typed, Space on the colours, Right and Up on
// the graph, Tab to "Guardar".
TEST_F(GrayTonePageTest, KeysAloneMakeAndSaveTheToneTheMouseMakes)
{
    const auto focused = [] { return QApplication::focusWidget(); };
    // Clicks go to whatever widget has focus at each press, as a keyboard user's keys do.
    const auto key = [&](Qt::Key k, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(focused(), k);
    };
    const auto tabTo = [&](const char* name) {
        // Gives up after 30 Tabs or when nothing has focus, returning false, so a control outside
        // the Tab chain fails the assertion instead of looping.
        for (int i = 0; i < 30 && focused() != nullptr; ++i) {
            if (focused()->objectName() == QLatin1String(name))
                return true;
            key(Qt::Key_Tab);
        }
        return false;
    };
    // The graph's accessible value text, which names the selected point and its amount.
    const auto graphValue = [this] {
        return QAccessible::queryAccessibleInterface(graph())->text(QAccessible::Value);
    };
    openTone();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    ASSERT_EQ(focused()->objectName(), QStringLiteral("toneList")) << "the page opens on its list";
    ASSERT_TRUE(tabTo("graph"));
    // While browsing, Up on the graph leaves it with no editable points.
    key(Qt::Key_Up);
    EXPECT_EQ(graphValue(), QStringLiteral("Sin puntos")) << "browsing edits nothing";

    ASSERT_TRUE(tabTo("createButton"));
    key(Qt::Key_Space);
    ASSERT_EQ(focused()->objectName(), QStringLiteral("toneComment"));
    QTest::keyClicks(focused(), QStringLiteral("Verde suave"));
    ASSERT_TRUE(tabTo("cyanButton"));
    key(Qt::Key_Space);
    ASSERT_TRUE(tabTo("magentaButton"));
    key(Qt::Key_Space);
    ASSERT_TRUE(tabTo("graph"));
    EXPECT_EQ(graphValue(), QStringLiteral("Punto 1 de 3: X 0, Y 0"));
    // Right selects the middle point; each Up raises it one step, so two give amount 2.
    key(Qt::Key_Right);
    key(Qt::Key_Up, 2);
    EXPECT_EQ(graphValue(), QStringLiteral("Punto 2 de 3: X 75, Y 2"));
    ASSERT_TRUE(tabTo("cyanButton"));
    key(Qt::Key_Space);
    ASSERT_TRUE(tabTo("graph"));
    key(Qt::Key_Right);
    // PageUp would add ten steps but stops at 8; seven Downs then leave 8 - 7 = 1 at the end.
    key(Qt::Key_PageUp);
    key(Qt::Key_Down, 7);
    EXPECT_EQ(graphValue(), QStringLiteral("Punto 3 de 3: X 100, Y 1")) << "ten steps stop at 8";
    ASSERT_TRUE(tabTo("saveButton"));
    key(Qt::Key_Space);

    GrayToneFile file;
    ASSERT_TRUE(file.Read(modelFolder(QStringLiteral("GAP/Neutro01.gap"))));
    EXPECT_EQ(shown, std::vector<int>{Str::AskSaveFile});
    expectSoftGreen(file);
}

// A file that flags all three colours (which this page never saves) offers
// all three; choosing two takes the third out, and with it its amounts, which
// would otherwise be merged without ever being shown.
TEST_F(GrayTonePageTest, AColourTakenOutKeepsNoAmount)
{
    // Sepia's yellow points and table are copied into all three channels and written flagged 1, 1,
    // 1 as Tres.gap.
    GrayToneFile sepia;
    ASSERT_TRUE(sepia.Read(m_dir.filePath(QStringLiteral("DGT/Sepia.gap"))));
    ChannelPoints points{};
    CurveTables tables{};
    RecordPoints yellowPoints{};
    sepia.points(Yellow, yellowPoints);
    ChannelTable yellow{};
    sepia.table(Yellow, yellow);
    for (int c = 0; c < 3; ++c) {
        points[c] = yellowPoints;
        std::copy(yellow.begin(), yellow.end(), tables[c].begin());
    }
    GrayToneFile all;
    all.setCurves(points, 3, {1, 1, 1}, QStringLiteral("Tres"), tables);
    QDir().mkpath(modelFolder(QStringLiteral("GAP")));
    ASSERT_TRUE(all.Write(modelFolder(QStringLiteral("GAP/Tres.gap")), false));
    tone.fileName = QStringLiteral("Tres.gap");
    openTone();
    click("createButton");
    // Three flagged colours are not the two a save needs.
    EXPECT_FALSE(saveEnabled());
    tick(Cyan);
    tick(Magenta);

    // Cyan and magenta keep the copied yellow amounts, while yellow loses both its flag and its
    // table.
    const GrayToneFile file = saveAndRead(QStringLiteral("Tres01.gap"));
    EXPECT_EQ(file.channelFlag(Yellow), 0);
    EXPECT_EQ(tableOf(file, Yellow), ChannelTable{});
    EXPECT_EQ(tableOf(file, Cyan), yellow);
    EXPECT_EQ(tableOf(file, Magenta), yellow);
}

TEST_F(GrayTonePageTest, ResetDropsAnUnsavedCreation)
{
    openTone();
    click("createButton");
    // Reset throws the unsaved Neutro01 out of the list and goes back to browsing on Neutro.
    click("resetButton");
    auto* list = control<QComboBox>("toneList");
    EXPECT_EQ(list->findText(QStringLiteral("Neutro01")), -1);
    EXPECT_EQ(list->currentText(), QStringLiteral("Neutro"));
    EXPECT_TRUE(control<QWidget>("createButton")->isEnabled());
}

TEST_F(GrayTonePageTest, PrintsTheGrayToneChartWithTheToneMergedOnlyWhenSaved)
{
    openSepiaOverStraightBalance();

    click("createButton");
    // Printing while a creation is unsaved asks for a save and lays out nothing.
    click("printButton");
    EXPECT_EQ(shown, std::vector<int>{Str::PleaseSave});
    EXPECT_TRUE(m_layout.types.empty());
    click("resetButton");

    click("printButton");
    // Drawn once for each form the spooler keeps of the page.
    ASSERT_FALSE(m_layout.types.empty());
    // Every layout call drew chart type 5, and the spooler ends with one sheet.
    EXPECT_EQ(std::count(m_layout.types.begin(), m_layout.types.end(), 5),
              qsizetype(m_layout.types.size()));
    EXPECT_EQ(printedSheets().size(), 1);
    const ChartRequest& request = *m_layout.last;
    EXPECT_EQ(request.paperName, QStringLiteral("Papel Mate Extra"));
    EXPECT_EQ(request.balanceFileName, QStringLiteral("Mate.ton"));
    EXPECT_EQ(request.toneFileName, QStringLiteral("Sepia.gap"));
    EXPECT_EQ(request.mediaNumber, 0);
    ASSERT_EQ(request.graph.size(), QSize(400, 100));
    // Magenta is Sepia's first colour: its middle point is marked at amount 3.
    EXPECT_EQ(request.graph.pixel(299, 60), qRgb(255, 0, 255));

    // Printing merged Sepia into the balance file: over the identity curves, magenta's middle
    // level drops by 3 and yellow's by 7.
    GrayBalanceFile merged;
    ASSERT_TRUE(merged.Read(QDir(selection.folder).filePath(QStringLiteral("Mate.ton"))));
    EXPECT_TRUE(merged.mergedTonePath().endsWith(QStringLiteral("DGT/Sepia.gap")));
    EXPECT_EQ(merged.finalTables()[1][kMiddleLevel], kMiddleLevel - 3);
    EXPECT_EQ(merged.finalTables()[2][kMiddleLevel], kMiddleLevel - 7);
    // The second print added no message, so PleaseSave is still the only one.
    EXPECT_EQ(shown, std::vector<int>{Str::PleaseSave});
}

TEST_F(GrayTonePageTest, AToneThatCannotBeMergedPrintsNoChart)
{
    openSepiaOverStraightBalance();

    // The gray balance file goes away behind the page's back.
    ASSERT_TRUE(QFile::remove(QDir(selection.folder).filePath(QStringLiteral("Mate.ton"))));
    // The merge needs the balance file, so printing stops with CannotReadFile before any layout.
    click("printButton");
    EXPECT_EQ(shown, std::vector<int>{Str::CannotReadFile});
    EXPECT_TRUE(m_layout.types.empty());
    EXPECT_TRUE(printedSheets().empty());
}

// The tints shipped in the shared folder: each a valid gray tone of two
// colours, and on the preview the look its name promises.
TEST_F(GrayTonePageTest, TheShippedTintsAreValidAndLookLikeTheirNames)
{
    // Expected flags and warmth of one shipped tint; look is +1 for warm and -1 for cool.
    struct Tint
    {
        const char* name;
        std::array<int, 3> flags;
        int look; // sign of red - blue on the toned strip: warm +, cool -
    };
    const Tint tints[] = {
        {"Calido", {0, 1, 1}, 1}, {"Frio", {1, 1, 0}, -1}, {"Sepia", {0, 1, 1}, 1}};
    openTone();
    std::map<std::string, int> warmth;
    for (const Tint& tint : tints) {
        SCOPED_TRACE(tint.name);
        GrayToneFile file;
        ASSERT_TRUE(file.Read(m_dir.filePath(QStringLiteral("DGT/%1.gap").arg(tint.name))));
        // Amounts stay within 8, and a channel has some nonzero amount exactly when it is flagged.
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(file.channelFlag(c), tint.flags[c]) << c;
            const ChannelTable table = tableOf(file, c);
            EXPECT_LE(*std::max_element(table.begin(), table.end()), 8) << c;
            EXPECT_EQ(*std::max_element(table.begin(), table.end()) > 0, tint.flags[c] == 1) << c;
        }

        chooseTone(QString::fromLatin1(tint.name));
        const QImage preview = control<GrayStripPreview>("preview")->grab().toImage();
        int most = 0;
        int least = 0;
        // Row 65 of the preview is the toned strip and row 157 the plain one; red minus blue is
        // tracked across the toned row.
        for (int x = 0; x < preview.width(); ++x) {
            const QRgb toned = preview.pixel(x, 65);
            most = std::max(most, qRed(toned) - qBlue(toned));
            least = std::min(least, qRed(toned) - qBlue(toned));
            const QRgb plain = preview.pixel(x, 157);
            EXPECT_EQ(qRed(plain), qBlue(plain)) << "the comparison strip stays gray at " << x;
        }
        // For a warm tint the smallest red minus blue must be at least 0 and the largest at least
        // 3; for a cool tint the signs turn round.
        EXPECT_GE(tint.look * (tint.look > 0 ? least : most), 0) << "never the other way";
        EXPECT_GE(tint.look * (tint.look > 0 ? most : least), 3) << "a visible tint";
        warmth[tint.name] = most;
    }
    // Sepia's largest red minus blue must exceed Calido's.
    EXPECT_GT(warmth["Sepia"], warmth["Calido"]) << "sepia is the stronger warm tone";
    EXPECT_TRUE(shown.empty());
}

} // namespace
