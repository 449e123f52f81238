/*
 * Drives the gray balance curve editor, opened from the fixture's start page, with mouse events on
 * its graph and key clicks to the focused control. The tests check the three channel curves, the
 * read-out labels, the graph's accessible value, saved files and the start page afterwards, and
 * printing. Helpers turn (input, offset) places into widget pixels and read curves back through
 * the page as point counts and 256-entry tables. Other helpers write and read gray balance files
 * in the selection's folder. Loops go back to the main page with backToMain and settle before
 * opening the editor again.
 */
#include "files/gray_balance_file.h"
#include "pages/common/curve_graph_widget.h"
#include "pages/graybalance/gray_balance_fixture.h"
#include "pages/graybalance/curve_editor_page.h"
#include "strings/string_ids.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gmock/gmock.h>

namespace {

// The curve editor opened from the start page's last row, driven with the
// mouse on its graph. Graph places are given as (input, offset) in the
// graph's own terms: the input level and the height above the zero line in
// output steps, as the screen shows them.
class CurveEditorPageTest : public GrayBalanceFixture
{
protected:
    // The mode radio is clicked on the start page before the editor button; the result is null
    // when the page shown is not a curve editor, which every caller asserts against.
    CurveEditorPage* openEditor(const char* modeRadio = "rgbRadio")
    {
        openStart();
        click(modeRadio);
        click("curveEditorButton");
        return dynamic_cast<CurveEditorPage*>(current());
    }

    // A radio takes a click on its mark or caption, not on the empty rest
    // of its row.
    void pick(const char* radio)
    {
        auto* button = control<QRadioButton>(radio);
        ASSERT_NE(button, nullptr);
        QWidget* window = button->window();
        // Eight pixels in lands on the radio's mark; the point is mapped into the window because
        // the click goes to the window handle, and settle lets the click's events run before the
        // check.
        const QPoint at = button->mapTo(window, QPoint(8, button->height() / 2));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        settle();
        ASSERT_TRUE(button->isChecked()) << radio;
    }

    CurveGraphWidget* graph() const { return control<CurveGraphWidget>("graph"); }

    // Where (input, offset) lies on the graph widget: inputs sit on every
    // second pixel column, offsets on every second row from the zero line.
    QPoint at(int input, int offset) const
    {
        // Two pixels per input and per offset step, after a margin of two columns and one row:
        // at(128, 0) is (257, 91) and at(100, 20) is (201, 51) from the control rectangle's
        // corner; offset 45 reaches row 1 at the top.
        const QPoint control(2 + input * 2 - 1, 1 + 90 - offset * 2);
        return graph()->controlRect().topLeft() + control;
    }

    void press(QPoint p, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mousePress(graph(), Qt::LeftButton, keys, p);
    }
    void moveTo(QPoint p, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mouseEvent(QTest::MouseMove, graph(), Qt::NoButton, keys, p);
    }
    void release(QPoint p, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mouseRelease(graph(), Qt::LeftButton, keys, p);
    }
    // As the window system sends a double click: press, release, double
    // click, release.
    void doubleClick(QPoint p)
    {
        press(p);
        release(p);
        QTest::mouseDClick(graph(), Qt::LeftButton, Qt::NoModifier, p);
        release(p);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        // Only one move between press and release, so the point jumps straight to the target.
        press(from, keys);
        moveTo(to, keys);
        release(to, keys);
    }

    // The keyboard alone: keys go to the focused control, as the window
    // system sends them.
    static QWidget* focused() { return QApplication::focusWidget(); }
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(focused(), key, modifiers);
    }
    // Tabs on until `name` has the focus; false when a round never reaches it.
    static bool tabTo(const char* name)
    {
        // Thirty Tabs bound the search, and it stops early if nothing holds the focus.
        for (int i = 0; i < 30 && focused() != nullptr; ++i) {
            if (focused()->objectName() == QLatin1String(name))
                return true;
            key(Qt::Key_Tab);
        }
        return false;
    }
    QString graphValue() const
    {
        return QAccessible::queryAccessibleInterface(graph())->text(QAccessible::Value);
    }

    QString readOut() const
    {
        return control<QLabel>("xValue")->text() + "|" + control<QLabel>("yValue")->text();
    }
    bool readOutRed() const
    {
        // The y read-out turns red while a point is being dragged or moved.
        return control<QLabel>("yValue")->palette().color(QPalette::WindowText) == QColor(Qt::red);
    }

    static std::vector<int> counts(const CurveEditorPage& page)
    {
        // Point counts include the two end points, so a straight curve counts 2.
        return {page.curve(0).Count(), page.curve(1).Count(), page.curve(2).Count()};
    }
    static int output(const CurveEditorPage& page, int channel, int input)
    {
        return page.curve(channel).Table256()[input];
    }

    void save(const QString& name)
    {
        auto* edit = control<QLineEdit>("fileNameEdit");
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, name);
        click("saveButton");
    }

    GrayBalanceFile savedFile(const QString& name) const
    {
        GrayBalanceFile file;
        // EXPECT rather than ASSERT, so a failed read still returns the file object and the
        // caller's checks go on.
        EXPECT_TRUE(file.Read(QDir(selection.folder).filePath(name + ".ton")));
        return file;
    }

    // A file of the four-point pages: a gray point (fixed) at input 128 on
    // every channel, the curves straight.
    void writeFileWithGrayPoint(const QString& name)
    {
        GrayBalanceFile file;
        // Every channel gets flag 1 on its middle point, the mark of a gray point, with tables
        // equal to their inputs.
        file.writeHeader(u"Lumen 7000", u"Puntos grises");
        ChannelPoints points{};
        CurveTables tables{};
        for (int c = 0; c < 3; ++c) {
            points[c][0] = {0, 0, 0};
            points[c][1] = {128, 128, 1};
            points[c][2] = {255, 255, 0};
            for (int v = 0; v < 256; ++v)
                tables[c][v] = std::int16_t(v);
        }
        file.setPoints(points, 3, 1);
        file.setCurrentCurves(tables);
        file.setFinalTables(tables);
        GrayBalanceValues values;
        values.stage = AdjustmentStage::FourPoints;
        values.grayType = GrayType::Standard;
        values.paperKey = selection.paperKey;
        file.setValues(values);
        ASSERT_TRUE(file.Write(QDir(selection.folder).filePath(name + ".ton"), false));
        // Pointing the selection at the new file makes the next openEditor load it instead of
        // starting a new one.
        selection.fileName = name + ".ton";
        selection.stage = AdjustmentStage::FourPoints;
    }
};

TEST_F(CurveEditorPageTest, NewFileOpensWithThreeStraightLinesOnChannelZero)
{
    CurveEditorPage* page = openEditor();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(counts(*page), (std::vector<int>{2, 2, 2}));
    for (int c = 0; c < 3; ++c) {
        for (int v : {0, 77, 255})
            EXPECT_EQ(output(*page, c, v), v);
    }
    // With no point under focus both read-outs show a dash.
    EXPECT_EQ(readOut(), QStringLiteral("-|-"));
    EXPECT_TRUE(control<QCheckBox>("showAllCurves")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("channel0")->isChecked());
    EXPECT_EQ(control<QRadioButton>("channel0")->text(), QStringLiteral("Ro&jo"));
    EXPECT_FALSE(control("rgbSwatch0")->isHidden());
    EXPECT_TRUE(control("cmySwatch0")->isHidden());
    EXPECT_EQ(control<QLabel>("printerName")->text(), QStringLiteral("Lumen 7000"));
    // shown holds the message string ids; empty means the page opened without a message.
    EXPECT_TRUE(page->isChanged()) << "a new file counts as changed until saved";
    EXPECT_TRUE(shown.empty());
}

TEST_F(CurveEditorPageTest, DoubleClicksAddAndRemoveAPointOnAllThreeChannels)
{
    CurveEditorPage* page = openEditor();
    ASSERT_NE(page, nullptr);
    doubleClick(at(128, 0));
    ASSERT_EQ(counts(*page), (std::vector<int>{3, 3, 3}));
    for (int c = 0; c < 3; ++c) {
        // The new point is stored in the graph's pixel terms, the same ones at() uses without the
        // margin: input 128 gives column 2×128 − 1 = 255, offset 0 gives row 90.
        EXPECT_EQ(page->curve(c).CopyPoints()[1], (CurvePoint{255, 90, 0})) << c;
    }

    // Closer than five inputs to a point: refused on every channel.
    doubleClick(at(132, 0));
    EXPECT_EQ(counts(*page), (std::vector<int>{3, 3, 3}));

    // On the solid point: it goes, from all three.
    doubleClick(at(128, 0));
    EXPECT_EQ(counts(*page), (std::vector<int>{2, 2, 2}));
}

TEST_F(CurveEditorPageTest, DragStaysInTheBandAndUnderTheCeiling)
{
    struct Case
    {
        int input;
        int offsetAsked;
        int output; // of the current channel at the input
        QString readOut;
    };
    // The offset stays within ±40 and the output never passes 255: at input 240 asking 45 stops at
    // 255, an offset of 255 − 240 = 15.
    const Case cases[] = {
        {100, 20, 120, QStringLiteral("100| 20")},
        {100, 45, 140, QStringLiteral("100| 40")}, // the top row of the graph
        {100, -44, 60, QStringLiteral("100|-40")}, // near the bottom row
        {240, 45, 255, QStringLiteral("240| 15")}, // held where the output reaches 255
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        SCOPED_TRACE(c.offsetAsked);
        CurveEditorPage* page = openEditor();
        ASSERT_NE(page, nullptr);
        doubleClick(at(c.input, 0));
        ASSERT_EQ(page->curve(0).Count(), 3);

        press(at(c.input, 0));
        moveTo(at(c.input, c.offsetAsked));
        // Checked while the button is still held, since the point moves with the mouse.
        EXPECT_EQ(output(*page, 0, c.input), c.output);
        EXPECT_EQ(readOut(), c.readOut);
        EXPECT_TRUE(readOutRed());
        // The other channels keep their points where they were.
        EXPECT_EQ(output(*page, 1, c.input), c.input);
        EXPECT_EQ(output(*page, 2, c.input), c.input);

        release(at(c.input, c.offsetAsked));
        EXPECT_FALSE(readOutRed());
        // Released: moving on no longer moves the point.
        moveTo(at(c.input, 0));
        EXPECT_EQ(output(*page, 0, c.input), c.output);
        registry.backToMain();
        settle();
    }
}

// The same edit made with the mouse and with the keys alone (Tab to the
// graph, Insert, Page Up and Up, a second point added and deleted again,
// Tab to "Guardar") saves the same file.
TEST_F(CurveEditorPageTest, KeysAloneMakeAndSaveTheFileTheMouseMakes)
{
    // Clearing the file name and setting stage New makes each opening a new file, not the one
    // saved before.
    const auto newEditor = [this] {
        selection.fileName.clear();
        selection.stage = AdjustmentStage::New;
        return openEditor();
    };
    CurveEditorPage* page = newEditor();
    ASSERT_NE(page, nullptr);
    doubleClick(at(128, 0));
    drag(at(128, 0), at(128, 20));
    save(QStringLiteral("Raton"));
    registry.backToMain();
    settle();

    page = newEditor();
    ASSERT_NE(page, nullptr);
    // Key clicks go to the focused control, so the window has to be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    ASSERT_EQ(focused(), control("fileNameEdit")) << "the page opens on its first control";
    // Ctrl+A selects the name field's text so the typed name replaces it.
    key(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused(), QStringLiteral("Teclas"));
    ASSERT_TRUE(tabTo("graph"));
    // The accessible value counts only points between the two ends, so a straight curve has none.
    EXPECT_EQ(graphValue(), QStringLiteral("Sin puntos"));
    key(Qt::Key_Insert);
    EXPECT_EQ(counts(*page), (std::vector<int>{3, 3, 3})) << "halfway along the straight line";
    EXPECT_EQ(readOut(), QStringLiteral("128|  0"));
    key(Qt::Key_PageUp);
    // Page Up moves ten output steps and Up one, so 10 + 10 = 20, the offset the mouse drag
    // reached.
    key(Qt::Key_Up, Qt::NoModifier, 10);
    EXPECT_EQ(readOut(), QStringLiteral("128| 20"));
    EXPECT_EQ(graphValue(), QStringLiteral("Punto 1 de 1: X 128, Y 20"));
    key(Qt::Key_Plus);
    EXPECT_EQ(counts(*page), (std::vector<int>{4, 4, 4}));
    // Plus adds a point halfway to the end, (128 + 255) / 2 rounded down to 191, on the line from
    // 148 to 255: about 148 + 107 × 63 / 127 ≈ 201, an offset of 10.
    EXPECT_EQ(graphValue(), QStringLiteral("Punto 2 de 2: X 191, Y 10")) << "on the curve";
    key(Qt::Key_Delete);
    EXPECT_EQ(counts(*page), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(graphValue(), QStringLiteral("Punto 1 de 1: X 128, Y 20"));
    ASSERT_TRUE(tabTo("saveButton"));
    key(Qt::Key_Space);
    // One save message for the mouse file and one for the keys file.
    EXPECT_EQ(shown, (std::vector<int>{Str::AskSaveFile, Str::AskSaveFile}));

    const GrayBalanceFile mouse = savedFile(QStringLiteral("Raton"));
    const GrayBalanceFile keys = savedFile(QStringLiteral("Teclas"));
    EXPECT_EQ(keys.currentCurves(), mouse.currentCurves());
    EXPECT_EQ(keys.finalTables(), mouse.finalTables());
    for (int c = 0; c < 3; ++c) {
        RecordPoints byMouse{};
        RecordPoints byKeys{};
        // The point records are compared channel by channel, next to the tables, so identical
        // output is not enough.
        mouse.points(c, false, byMouse);
        keys.points(c, false, byKeys);
        EXPECT_EQ(byKeys, byMouse) << c;
    }
}

// What holds a dragged point holds a point moved by keys.
TEST_F(CurveEditorPageTest, KeysKeepTheBandTheCeilingAndTheHollowPoints)
{
    struct Case
    {
        int input;
        Qt::Key key;
        int presses;
        int output; // of the current channel at the input
        QString readOut;
    };
    const Case cases[] = {
        {100, Qt::Key_PageUp, 5, 140, QStringLiteral("100| 40")},
        {100, Qt::Key_PageDown, 5, 60, QStringLiteral("100|-40")},
        {240, Qt::Key_PageUp, 5, 255, QStringLiteral("240| 15")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        SCOPED_TRACE(c.presses);
        CurveEditorPage* page = openEditor();
        ASSERT_NE(page, nullptr);
        // focusedPoint counts from 0 among the points between the ends, so the point at
        // CopyPoints()[1] is 0.
        doubleClick(at(c.input, 0)); // the new point takes the graph's focus
        ASSERT_EQ(focused(), graph());
        ASSERT_EQ(graph()->focusedPoint(), 0);
        // Five Page Ups would be 50 steps, so the ±40 band and the 255 ceiling are what stop them.
        key(c.key, Qt::NoModifier, c.presses);
        EXPECT_EQ(output(*page, 0, c.input), c.output);
        EXPECT_EQ(readOut(), c.readOut);
        EXPECT_EQ(output(*page, 1, c.input), c.input) << "the other channels keep theirs";
        registry.backToMain();
        settle();
    }

    writeFileWithGrayPoint(QStringLiteral("Grises"));
    CurveEditorPage* page = openEditor();
    ASSERT_NE(page, nullptr);
    graph()->setFocus(Qt::TabFocusReason);
    // Without Ctrl neither Up nor Delete touches the gray point, and the page stays unchanged.
    key(Qt::Key_Up);
    key(Qt::Key_Delete);
    EXPECT_EQ(output(*page, 0, 128), 128) << "a hollow point moves only with Ctrl";
    EXPECT_EQ(counts(*page), (std::vector<int>{3, 3, 3})) << "and never goes";
    EXPECT_FALSE(page->isChanged());
    key(Qt::Key_Up, Qt::ControlModifier, 2);
    // Each Ctrl+Up raises the output one step: 128 + 2 = 130.
    EXPECT_EQ(output(*page, 0, 128), 130);
    EXPECT_TRUE(page->isChanged());
}

TEST_F(CurveEditorPageTest, HollowPointsMoveOnlyWithCtrlAndNeverGo)
{
    writeFileWithGrayPoint(QStringLiteral("Grises"));
    CurveEditorPage* page = openEditor();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->curve(0).Count(), 3);
    // Flag 1 is the gray point the helper wrote at input 128.
    ASSERT_EQ(page->curve(0).CopyPoints()[1].flag, 1);
    EXPECT_FALSE(page->isChanged());

    doubleClick(at(128, 0));
    EXPECT_EQ(counts(*page), (std::vector<int>{3, 3, 3})) << "a double click spares a gray point";
    drag(at(128, 0), at(128, 10));
    EXPECT_EQ(output(*page, 0, 128), 128) << "without Ctrl it does not move";

    press(at(128, 0), Qt::ControlModifier);
    moveTo(at(128, 10), Qt::ControlModifier);
    // With Ctrl held the drag moves the gray point 10 up, to 138.
    EXPECT_EQ(output(*page, 0, 128), 138);
    // Ctrl let go with the button still held: the next move ends the drag.
    moveTo(at(128, 12));
    // Once ended, the drag does not resume even with Ctrl held again, so the output stays 138.
    moveTo(at(128, 20), Qt::ControlModifier);
    EXPECT_EQ(output(*page, 0, 128), 138);
    release(at(128, 20), Qt::ControlModifier);
    EXPECT_TRUE(page->isChanged());
}

// Mirrored on screen, CMY curves save the same tables as RGB offsets of the
// opposite sign.
TEST_F(CurveEditorPageTest, CmyDragsSaveTheTablesOfOppositeRgbOffsets)
{
    struct Case
    {
        const char* radio;
        int offset;
        QString name;
    };
    // The CMY case drags the opposite way: +12 on channel 0 and −6 on channel 2, against −12 and
    // +6 for RGB.
    const Case cases[] = {{"rgbRadio", -12, QStringLiteral("Rgb")},
                          {"cmyRadio", 12, QStringLiteral("Cmy")}};
    std::vector<ChannelTables> tables;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        // Each case a new file.
        selection.fileName.clear();
        selection.stage = AdjustmentStage::New;
        CurveEditorPage* page = openEditor(c.radio);
        ASSERT_NE(page, nullptr);
        doubleClick(at(64, 0));
        drag(at(64, 0), at(64, c.offset));
        // Points added by double click go on all three channels, but a drag moves only the picked
        // channel's point.
        pick("channel2");
        doubleClick(at(192, 0));
        drag(at(192, 0), at(192, -c.offset / 2));
        save(c.name);
        const GrayBalanceFile file = savedFile(c.name);
        tables.push_back(file.currentCurves());
        registry.backToMain();
        settle();
    }
    ASSERT_EQ(tables.size(), 2u);
    // RGB: 64 − 12 = 52 on channel 0 and 192 + 6 = 198 on channel 2.
    EXPECT_EQ(tables[0][0][64], 52);
    EXPECT_EQ(tables[0][2][192], 198);
    EXPECT_EQ(tables[0], tables[1]);
}

TEST_F(CurveEditorPageTest, SavesTheDraggedOffsetsAsAGeneralCurveEditorFile)
{
    CurveEditorPage* page = openEditor();
    ASSERT_NE(page, nullptr);
    doubleClick(at(128, 0));
    drag(at(128, 0), at(128, 20));
    pick("channel1");
    // Channel 1's point is still at offset 0, since the first drag moved only channel 0's.
    drag(at(128, 0), at(128, -8));
    auto* comment = control<QPlainTextEdit>("commentEdit");
    comment->setPlainText(QStringLiteral("A mano"));
    save(QStringLiteral("Curvas"));

    EXPECT_EQ(shown, std::vector<int>{Str::AskSaveFile});
    const GrayBalanceFile file = savedFile(QStringLiteral("Curvas"));
    const GrayBalanceValues values = file.values();
    EXPECT_EQ(values.stage, AdjustmentStage::CurveEditor);
    EXPECT_EQ(values.paperKey, GeneralPaperKey);
    EXPECT_EQ(values.paperName, QStringLiteral("General"));
    EXPECT_EQ(values.grayType, GrayType::None);
    EXPECT_EQ(values.curveMode, CurveMode::Rgb);
    EXPECT_EQ(file.comment(), QStringLiteral("A mano"));
    EXPECT_EQ(file.pointSetByte(), 1);

    const ChannelTables stored = file.currentCurves();
    // Offsets +20 and -8 at 128, falling linearly to the end points.
    const int expected[3][4] = {{0, 74, 148, 255}, {0, 60, 120, 255}, {0, 64, 128, 255}};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        const int inputs[4] = {0, 64, 128, 255};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(stored[c][inputs[i]], expected[c][i]) << inputs[i];
        EXPECT_EQ(file.finalTables()[c], stored[c]);
        RecordPoints points{};
        file.points(c, false, points);
        // Saved points hold input and output, not the graph's pixel terms; the slot after the last
        // end point is empty.
        EXPECT_EQ(points[1], (RecordPoint{128, std::uint8_t(expected[c][2]), 0}));
        EXPECT_EQ(points[2], (RecordPoint{255, 255, 0}));
        EXPECT_EQ(points[3], RecordPoint{});
    }
    EXPECT_EQ(file.grayPointValues(), GrayBalanceFile::GrayPointValues{});

    // Saving updates the selection to the new file, the curve editor stage, the general paper and
    // no gray type.
    EXPECT_EQ(selection.fileName, QStringLiteral("Curvas.ton"));
    EXPECT_EQ(selection.stage, AdjustmentStage::CurveEditor);
    EXPECT_EQ(selection.paperKey, GeneralPaperKey);
    EXPECT_EQ(selection.grayType, GrayType::None);
    EXPECT_FALSE(page->isChanged());
    EXPECT_FALSE(control<QLabel>("timeField")->text().isEmpty());

    // Back on the start page, the saved stage leaves only the curve editor.
    click("backButton");
    // backButton returns to the start page, where the saved curve editor stage disables the
    // four-point button and the mode radios.
    EXPECT_NE(dynamic_cast<GrayBalanceStartPage*>(current()), nullptr);
    EXPECT_FALSE(control("fourPointsButton")->isEnabled());
    EXPECT_FALSE(control("rgbRadio")->isEnabled());
    EXPECT_TRUE(control("curveEditorButton")->isEnabled());
}

TEST_F(CurveEditorPageTest, ResetReturnsToTheLastSavedCurves)
{
    CurveEditorPage* page = openEditor();
    ASSERT_NE(page, nullptr);
    doubleClick(at(128, 0));
    drag(at(128, 0), at(128, 10));
    save(QStringLiteral("Paso"));
    // The saved state is the +10 drag, output 128 + 10 = 138.
    ASSERT_EQ(output(*page, 0, 128), 138);

    // After the save: the point goes to +30, a fourth point is added at 40 and the name is
    // changed, none of it saved.
    drag(at(128, 10), at(128, 30));
    doubleClick(at(40, 0));
    control<QLineEdit>("fileNameEdit")->setText(QStringLiteral("Otro"));
    ASSERT_EQ(output(*page, 0, 128), 158);
    click("resetButton");
    // Reset goes back to the three points, the output and the file name of the last save, and
    // clears the changed state.
    EXPECT_EQ(counts(*page), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(output(*page, 0, 128), 138);
    EXPECT_EQ(control<QLineEdit>("fileNameEdit")->text(), QStringLiteral("Paso"));
    EXPECT_FALSE(page->isChanged());
}

TEST_F(CurveEditorPageTest, PrintsTheGraphOnlyWhenNothingIsUnsaved)
{
    writeFileWithGrayPoint(QStringLiteral("Grises"));
    CurveEditorPage* page = openEditor();
    ASSERT_NE(page, nullptr);
    click("printButton");
    // The gray point file was loaded and nothing changed, so printing goes ahead without a
    // message.
    ASSERT_EQ(printedSheets().size(), 1);
    // Drawn once for each form the spooler keeps of the page.
    EXPECT_THAT(m_layout.types,
                ::testing::AllOf(::testing::Not(::testing::IsEmpty()),
                                 ::testing::Each(codeValue(ChartType::CurveEditor))));
    ASSERT_TRUE(m_layout.last.has_value());
    const ChartRequest& request = *m_layout.last;
    EXPECT_EQ(request.mediaNumber, GeneralPaperKey);
    EXPECT_TRUE(request.paperName.isEmpty());
    EXPECT_EQ(request.balanceFileName, QStringLiteral("Grises.ton"));
    // 510 × 180 is two pixels per input step and per output step, with the zero line on row 90.
    EXPECT_EQ(request.graph.size(), QSize(510, 180));
    // The first channel's curve on top along the zero line, and its gray
    // point hollow at input 128.
    EXPECT_EQ(request.graph.pixel(100, 90), qRgb(255, 0, 0));
    // Column 255 is input 128 (2 × 128 − 1), where the hollow gray point leaves a white centre.
    EXPECT_EQ(request.graph.pixel(255, 90), qRgb(255, 255, 255));
    ASSERT_TRUE(request.grayStrips.has_value());
    EXPECT_EQ(request.grayStrips->layout(), GrayStripRenderer::Layout::Curves);
    EXPECT_NE(request.resultImage, nullptr);
    EXPECT_TRUE(shown.empty());

    // A Ctrl drag moves the gray point and leaves the page with unsaved changes.
    drag(at(128, 0), at(128, 5), Qt::ControlModifier);
    click("printButton");
    EXPECT_EQ(shown, std::vector<int>{Str::PleaseSave});
    // Printing is refused: the message is shown and no second sheet is spooled.
    EXPECT_EQ(printedSheets().size(), 1);
}

TEST_F(CurveEditorPageTest, MissingFileIsToldAndOpensStraight)
{
    selection.fileName = QStringLiteral("Perdido.ton");
    selection.stage = AdjustmentStage::CurveEditor;
    selection.curveMode = CurveMode::Rgb;
    openStart();
    click("curveEditorButton");
    auto* page = dynamic_cast<CurveEditorPage*>(current());
    ASSERT_NE(page, nullptr);
    // A file named in the selection but absent is reported once, and the editor opens with
    // straight curves.
    EXPECT_EQ(shown, std::vector<int>{Str::FileNotFound});
    EXPECT_EQ(counts(*page), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(output(*page, 0, 100), 100);
}

} // namespace
