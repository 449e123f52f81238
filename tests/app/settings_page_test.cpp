// The settings page driven from the main window as a user does: the settings
// button, the page's lists, fields and buttons, the scroll bar's keys, and
// "Principal" back to the main window, over a copy of the shipped working
// folder.

#include "app/scrolled_test_image.h"
#include "app/settings_page.h"
#include "app/test_image_preview.h"
#include "main_window_fixture.h"
#include "picture_files.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <set>

namespace {

// Besides the fixture, MainWindowSetup supplies the window, the folder paths and the helpers for
// the main window's own controls.
class SettingsPageTest : public ::testing::Test, public MainWindowSetup
{
protected:
    // Two gray balance files exist before any window opens, so the page's balance list has Mate
    // and Brillo to offer.
    SettingsPageTest()
    {
        writeBalance(QStringLiteral("Mate.ton"), QStringLiteral("mate"));
        writeBalance(QStringLiteral("Brillo.ton"), QStringLiteral("brillo"));
    }

    // Opens the main window with the program's settings page behind its button.
    void openWindow()
    {
        // Only the settings page factory is set, so that is the page the settings button brings
        // up.
        MainWindow::PageFactories factories;
        factories.settings = [](PageRegistry& registry, WizardSession& session) {
            return std::make_unique<SettingsPage>(registry, session);
        };
        ASSERT_TRUE(open(factories));
    }

    // Opens the window and presses its settings button.
    SettingsPage* openPage()
    {
        openWindow();
        // The page is looked up after the click, since the button is what makes it; going back
        // removes it again.
        click("openSettings");
        auto* page =
            qobject_cast<SettingsPage*>(window().pageRegistry().page(PageKind::SettingsList));
        EXPECT_NE(page, nullptr);
        // Checked apart so a missing page fails the test without dereferencing null.
        if (page) {
            EXPECT_TRUE(page->isVisible());
        }
        return page;
    }

    // The page's own controls: the main window has lists of the same names.
    template <typename Widget = QWidget> Widget* control(const char* name)
    {
        // With no page open the result is null, which the EXPECT below reports with the control's
        // name.
        QWidget* page = window().pageRegistry().page(PageKind::SettingsList);
        auto* found = page ? page->findChild<Widget*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    bool pick(const char* listName, const QString& text)
    {
        auto* box = control<QComboBox>(listName);
        // findText gives -1 for a text not in the list; the caller then gets false and the list is
        // left as it was.
        const int at = box->findText(text);
        if (at < 0)
            return false;
        box->setCurrentIndex(at);
        // setCurrentIndex alone does not emit activated, which Qt keeps for choices made by the
        // user; emitting it runs the page's handler as a click in the list would.
        emit box->activated(at);
        return true;
    }
    void typeName(const QString& name)
    {
        auto* edit = control<QLineEdit>("nameEdit");
        // Selecting all and deleting empties the field first, so the typed name replaces any text
        // already there, such as a setting's name filled in by the page.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, name);
    }

    QByteArray bytesOf(const QString& path) const
    {
        QFile file(path);
        // A missing or unreadable file gives an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every file of the registry store, by name.
    std::map<QString, QByteArray> registryFiles() const
    {
        std::map<QString, QByteArray> files;
        // Only files directly in the registry folder are read; the map keeps them ordered by name,
        // so two snapshots compare entry by entry.
        QDirIterator it(path(QStringLiteral("registry")), QDir::Files);
        while (it.hasNext()) {
            const QString file = it.next();
            files[QFileInfo(file).fileName()] = bytesOf(file);
        }
        return files;
    }
};

// Answers the questions whose numbers are in `refused` with Cancel, all else
// with OK, and notes every message, while it lives.
class RefusingAnswers
{
public:
    explicit RefusingAnswers(std::set<int> refused) : m_refused(std::move(refused))
    {
        // The hook in place before is kept so the destructor can put it back; returning true
        // answers OK, false answers Cancel.
        m_previous = setMessageHook([this](const ShownMessage& message) {
            shown.push_back(message.id);
            return !m_refused.contains(message.id);
        });
    }
    // Restoring on destruction limits the refusals to the scope the object lives in, such as one
    // pass of a loop.
    ~RefusingAnswers() { setMessageHook(std::move(m_previous)); }

    std::vector<int> shown;

private:
    std::set<int> m_refused;
    MessageHook m_previous;
};

TEST_F(SettingsPageTest, ASavedSettingIsSelectedCommentedAndInForceBackInTheMainWindow)
{
    SettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pick("balanceList", QStringLiteral("Mate")));
    ASSERT_TRUE(pick("toneList", QStringLiteral("Sepia")));
    typeName(QStringLiteral("Estudio"));
    QTest::keyClicks(control("commentEdit"), QStringLiteral("Mate con sepia"));
    QTest::mouseClick(control("saveButton"), Qt::LeftButton);

    // Saving asks one question, answered OK, and shows no other message.
    EXPECT_EQ(m_messages.ids(), std::vector<int>{Str::AskSaveFile});
    // The file is named after the typed name with the .cmb ending, in the model's CMB folder.
    const QString saved = modelFile(QStringLiteral("CMB"), QStringLiteral("Estudio.cmb"));
    SettingFile file;
    ASSERT_TRUE(file.Read(saved));
    EXPECT_EQ(file.grayBalanceName(), QStringLiteral("Mate.ton"));
    EXPECT_EQ(file.grayToneName(), QStringLiteral("Sepia.gap"));
    EXPECT_EQ(file.comment(), QStringLiteral("Mate con sepia"));
    // Saving also makes the new file the registry's choice for the setting.
    EXPECT_EQ(choice(AdjustmentKind::Cmb), saved);

    QTest::mouseClick(control("backButton"), Qt::LeftButton);
    // Going back takes the settings page out of the registry.
    EXPECT_EQ(window().pageRegistry().page(PageKind::SettingsList), nullptr);
    EXPECT_EQ(shown("settingList"), QStringLiteral("Estudio"));
    EXPECT_EQ(comment("settingComment"), QStringLiteral("Mate con sepia"));
    EXPECT_EQ(shown("balanceList"), QStringLiteral("Mate"));
    EXPECT_EQ(shown("toneList"), QStringLiteral("Sepia"));
    // The balance comes from the model's RGB folder, the tone from the shared DGT folder.
    EXPECT_EQ(choice(AdjustmentKind::Ton), modelFile(QStringLiteral("RGB"), "Mate.ton"));
    EXPECT_EQ(choice(AdjustmentKind::Gap), path(QStringLiteral("DGT/Sepia.gap")));
    // Still only the one question: going back asks nothing.
    EXPECT_EQ(m_messages.ids(), std::vector<int>{Str::AskSaveFile});
}

TEST_F(SettingsPageTest, TheListsComeFromTheSelectedSettingOrElseFromTheRegistry)
{
    // A setting whose files differ from the ones the main window is about to choose, so the two
    // sources can be told apart.
    writeSetting(QStringLiteral("Estudio.cmb"), QStringLiteral("Brillo.ton"),
                 QStringLiteral("Frio.gap"), QStringLiteral("para brillo"));
    openWindow();
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Mate")));
    ASSERT_TRUE(choose("toneList", QStringLiteral("Sepia")));
    // No setting is selected yet in the main window, so the page must fill itself from the
    // registry.
    ASSERT_EQ(shown("settingList"), tableText(Str::NoSettings));

    {
        SCOPED_TRACE("no setting: the registry's choices and an empty name");
        click("openSettings");
        EXPECT_EQ(control<QComboBox>("balanceList")->currentText(), QStringLiteral("Mate"));
        EXPECT_EQ(control<QComboBox>("toneList")->currentText(), QStringLiteral("Sepia"));
        EXPECT_TRUE(control<QLineEdit>("nameEdit")->text().isEmpty());
        EXPECT_TRUE(control<QPlainTextEdit>("commentEdit")->toPlainText().isEmpty());
        QTest::mouseClick(control("backButton"), Qt::LeftButton);
    }
    {
        SCOPED_TRACE("a setting: its files, name and comment");
        // Once the setting is selected in the main window, its files, name and comment fill the
        // page instead of the registry's choices.
        ASSERT_TRUE(choose("settingList", QStringLiteral("Estudio")));
        click("openSettings");
        EXPECT_EQ(control<QComboBox>("balanceList")->currentText(), QStringLiteral("Brillo"));
        EXPECT_EQ(control<QComboBox>("toneList")->currentText(), QStringLiteral("Frio"));
        EXPECT_EQ(control<QLineEdit>("nameEdit")->text(), QStringLiteral("Estudio"));
        EXPECT_EQ(control<QPlainTextEdit>("commentEdit")->toPlainText(),
                  QStringLiteral("para brillo"));
        QTest::mouseClick(control("backButton"), Qt::LeftButton);
    }
    EXPECT_TRUE(m_messages.ids().empty());
}

TEST_F(SettingsPageTest, WithoutAGrayBalanceFileNothingCanBeSaved)
{
    ASSERT_NE(openPage(), nullptr);
    const char* const saveControls[] = {"nameLabel", "nameEdit", "commentLabel", "commentEdit",
                                        "saveButton"};
    // The list's no-settings entry leaves no gray balance file chosen, which switches off every
    // control used to save.
    ASSERT_TRUE(pick("balanceList", tableText(Str::NoSettings)));
    for (const char* name : saveControls)
        EXPECT_FALSE(control(name)->isEnabled()) << name;
    ASSERT_TRUE(pick("balanceList", QStringLiteral("Mate")));
    for (const char* name : saveControls)
        EXPECT_TRUE(control(name)->isEnabled()) << name;
}

TEST_F(SettingsPageTest, RefusedNamesAndQuestionsLeaveFileAndRegistryAsTheyWere)
{
    writeSetting(QStringLiteral("Estudio.cmb"), QStringLiteral("Brillo.ton"),
                 QStringLiteral("Frio.gap"), QStringLiteral("antes"));
    const QString existing = modelFile(QStringLiteral("CMB"), QStringLiteral("Estudio.cmb"));
    ASSERT_NE(openPage(), nullptr);
    ASSERT_TRUE(pick("balanceList", QStringLiteral("Mate")));
    // The existing setting's bytes and every registry file are kept so each case can prove it
    // changed nothing.
    const QByteArray before = bytesOf(existing);
    const auto registryBefore = registryFiles();
    ASSERT_FALSE(registryBefore.empty());

    struct Case
    {
        const char* what;
        QString name;
        std::set<int> refused;
        std::vector<int> shown;
    };
    // Cases run in order on the same open page, each typing its own name. The lower-case estudio
    // still meets Estudio.cmb and brings the replace question; a name of spaces counts as no name;
    // in the last two nothing is refused, yet the name check stops the save after the first
    // question.
    const Case cases[] = {
        {"save declined", QStringLiteral("Estudio"), {Str::AskSaveFile}, {Str::AskSaveFile}},
        {"overwrite declined",
         QStringLiteral("estudio"),
         {Str::AskReplaceFile},
         {Str::AskSaveFile, Str::AskReplaceFile}},
        {"empty name", QStringLiteral("  "), {}, {Str::AskSaveFile, Str::NoFileName}},
        {"name with a slash",
         QStringLiteral("a/b"),
         {},
         {Str::AskSaveFile, Str::InvalidFileNameChars}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typeName(c.name);
        // Built after typing so only the save click's messages are noted, and destroyed at the end
        // of the pass.
        RefusingAnswers answers(c.refused);
        QTest::mouseClick(control("saveButton"), Qt::LeftButton);
        EXPECT_EQ(answers.shown, c.shown);
        EXPECT_EQ(bytesOf(existing), before);
        EXPECT_EQ(registryFiles(), registryBefore);
        // No new file has appeared in the CMB folder, not even under some changed name.
        EXPECT_EQ(QDir(modelFile(QStringLiteral("CMB"), {})).entryList(QDir::Files),
                  QStringList{QStringLiteral("Estudio.cmb")});
    }
    // After a refused save the focus is left in the name field for another try.
    EXPECT_EQ(window().pageRegistry().page(PageKind::SettingsList)->focusWidget(),
              control("nameEdit"));

    // Back without a save: the main window keeps no setting selected.
    QTest::mouseClick(control("backButton"), Qt::LeftButton);
    EXPECT_EQ(shown("settingList"), tableText(Str::NoSettings));
}

// A picture of the "IMG" folder, 200 pixels wide and `height` tall: black
// above row `whiteFrom`, white from there down.
void writeTestPicture(const QString& path, int height, int whiteFrom)
{
    // Ignores the column and the channel: 0 above whiteFrom, 255 from that row down.
    const auto split = [whiteFrom](int, int y, int) { return y < whiteFrom ? 0 : 255; };
    ASSERT_TRUE(writeFile(path, jpegBytes(200, height, 1, split)));
}

TEST_F(SettingsPageTest, TheScrollBarMovesByLinesAndPagesGoStraightToTheEnds)
{
    // Fitted to the view's width the picture is far taller than the view;
    // only its last 100 rows are white.
    writeTestPicture(path(QStringLiteral("IMG/Alto.jpg")), 800, 700);
    ASSERT_NE(openPage(), nullptr);
    ASSERT_TRUE(pick("imageList", QStringLiteral("Alto")));
    auto* view = control<ScrolledTestImage>("imageView");
    auto* bar = control<QScrollBar>("imageScrollBar");
    // The largest offset the fitted picture can be scrolled to; the bar's range must end at the
    // same value.
    const int bottom = view->maxOffset();
    // Room for more than three line steps, so the Down keys below move freely without reaching the
    // end.
    ASSERT_GT(bottom, 3 * ScrolledTestImage::LineStep);
    EXPECT_EQ(bar->maximum(), bottom);
    EXPECT_EQ(bar->value(), 0);

    const auto shownAt = [&](int y) {
        // Reads the green channel of the view's middle column; black must read under 16 and white
        // over 240, which leaves room for JPEG error.
        return qGreen(view->grab().toImage().pixel(view->width() / 2, y));
    };
    const int lastRow = view->height() - 3;
    EXPECT_LT(shownAt(lastRow), 16) << "the top of the picture is black all down the view";

    struct Step
    {
        Qt::Key key;
        int offset;
    };
    // Read from the offsets: a line key moves 20, the page keys jump to 0 or to the bottom, and
    // Down at the bottom or Up at the top stays put. Traced: 0, Down 20, Down 40, Up 20, PageDown
    // bottom, Down still bottom, PageUp 0, Up still 0.
    const Step steps[] = {
        {Qt::Key_Down, 20},     {Qt::Key_Down, 40},  {Qt::Key_Up, 20}, {Qt::Key_PageDown, bottom},
        {Qt::Key_Down, bottom}, {Qt::Key_PageUp, 0}, {Qt::Key_Up, 0},  {Qt::Key_End, bottom},
        {Qt::Key_Home, 0},
    };
    for (const Step& step : steps) {
        // QTest::toString returns a string made with new[]; the unique_ptr frees it at the end of
        // the pass.
        const std::unique_ptr<char[]> keyName(QTest::toString(step.key));
        SCOPED_TRACE(keyName.get());
        QTest::keyClick(bar, step.key);
        EXPECT_EQ(bar->value(), step.offset);
        EXPECT_EQ(view->offset(), step.offset);
    }

    QTest::keyClick(bar, Qt::Key_PageDown);
    EXPECT_GT(shownAt(lastRow), 240) << "page down shows the white bottom of the picture";
    EXPECT_LT(shownAt(3), 16) << "with black above it";

    // The wheel over the picture scrolls it by lines.
    QTest::keyClick(bar, Qt::Key_Home);
    const QPointF middle(view->width() / 2.0, view->height() / 2.0);
    // An angle delta of -120 is one notch of the wheel turned toward the user, which scrolls down.
    QWheelEvent wheel(middle, view->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    // One notch moves the system's lines per notch, each ScrolledTestImage::LineStep pixels: with
    // 3 lines, three steps.
    EXPECT_EQ(view->offset(), QApplication::wheelScrollLines() * ScrolledTestImage::LineStep);

    // The thumb goes where it is dragged.
    bar->setSliderDown(true);
    bar->setSliderPosition(bottom / 2);
    bar->setSliderDown(false);
    EXPECT_EQ(view->offset(), bottom / 2);
    EXPECT_TRUE(m_messages.ids().empty());
}

TEST_F(SettingsPageTest, TheChosenPictureBecomesTheMainWindowsTestPicture)
{
    writeTestPicture(path(QStringLiteral("IMG/Alto.jpg")), 400, 200);
    // A file with a picture's ending and text inside, so reading it fails.
    ASSERT_TRUE(writeFile(path(QStringLiteral("IMG/Roto.jpg")), QByteArray("not a picture")));
    ASSERT_NE(openPage(), nullptr);
    const QString first = control<QComboBox>("imageList")->currentText();
    // The list starts on the sample picture, whose file name comes from the string table.
    ASSERT_EQ(first + QStringLiteral(".jpg"), tableText(Str::SamplePicture));

    {
        SCOPED_TRACE("a picture that cannot be read: its message and the list back");
        // pick still returns true since the item exists; it is the page that puts the list back
        // afterwards.
        ASSERT_TRUE(pick("imageList", QStringLiteral("Roto")));
        ASSERT_EQ(m_messages.ids().size(), 1u);
        EXPECT_TRUE(m_messages.messages().front().text.contains(QStringLiteral("Roto.jpg")));
        EXPECT_EQ(control<QComboBox>("imageList")->currentText(), first);
        EXPECT_EQ(control<ScrolledTestImage>("imageView")->view().name(),
                  tableText(Str::SamplePicture));
    }
    // The unreadable picture's message is cleared so the final check covers only the good pick and
    // going back.
    m_messages.clear();
    ASSERT_TRUE(pick("imageList", QStringLiteral("Alto")));
    QTest::mouseClick(control("backButton"), Qt::LeftButton);
    // Going back hands the chosen picture to the main window's preview.
    EXPECT_EQ(widget<TestImagePreview>("preview")->view().name(), QStringLiteral("Alto.jpg"));
    EXPECT_TRUE(m_messages.ids().empty());
}

} // namespace
