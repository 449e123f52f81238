// The main window and the settings page as a listener and a keyboard user
// meet them: every control named (read through QAccessible), Tab in the
// reading order and never trapped, a control focused when a page opens, and
// the captions whole with a large font.

#include "app/settings_page.h"
#include "main_window_fixture.h"
#include "support/accessible_audit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace {

// MainWindowSetup gives each test a fresh copy of the working folder, so the balance file the
// constructor writes is there before openWindow builds the window and never leaks into another
// test.
class KeyboardAndScreenTest : public ::testing::Test, public MainWindowSetup
{
protected:
    // A gray balance file, so that the settings page's fields are open.
    KeyboardAndScreenTest() { writeBalance(QStringLiteral("Mate.ton"), QStringLiteral("mate")); }

    void openWindow()
    {
        // With a settings factory, clicking openSettings shows a real SettingsPage rather than no
        // page at all.
        MainWindow::PageFactories factories;
        factories.settings = [](PageRegistry& registry, WizardSession& session) {
            return std::make_unique<SettingsPage>(registry, session);
        };
        ASSERT_TRUE(open(factories));
        // QApplication::focusWidget only reports focus inside the active window, so every focus
        // check below needs this wait to pass first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }

    // Picks the gray balance on the settings page, which opens its fields.
    void pickBalance()
    {
        auto* list = on<QComboBox>("balanceList");
        const int at = list->findText(QStringLiteral("Mate"));
        ASSERT_GE(at, 0);
        list->setCurrentIndex(at);
        // setCurrentIndex alone does not emit activated, which a user's pick does; emitting it by
        // hand runs whatever the page ties to a real choice.
        emit list->activated(at);
    }

    // An empty name stands for no focused widget, so a walk step that loses focus shows up as an
    // empty entry in the compared list.
    QString focused() const
    {
        QWidget* widget = QApplication::focusWidget();
        return widget != nullptr ? widget->objectName() : QString();
    }

    // The controls Tab reaches from the one focused, `count` of them.
    QStringList tabWalk(int count)
    {
        // The walk starts with the current focus, so `count` entries take count - 1 Tab presses: a
        // count of 3 gives the start, then the focus after one Tab and after two.
        QStringList walk{focused()};
        for (int i = 1; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walk << focused();
        }
        return walk;
    }

    // Of the page's controls in reading order, those Tab can reach now.
    QStringList reachable(const QStringList& readingOrder)
    {
        QStringList open;
        for (const QString& name : readingOrder) {
            // A name counts only if the current page has it, it is enabled and it accepts Tab;
            // names missing from the page are dropped rather than failing.
            QWidget* control = page()->findChild<QWidget*>(name);
            if (control != nullptr && control->isEnabled() &&
                (control->focusPolicy() & Qt::TabFocus) != 0)
                open << name;
        }
        return open;
    }
};

TEST_F(KeyboardAndScreenTest, EveryControlOfTheMainWindowAndTheSettingsPageHasItsOwnName)
{
    openWindow();
    const struct
    {
        const char* control;
        const char* name;
    } named[] = {
        {"printerList", "Impresora :"},
        {"deleteSetting", "Ajustes: Borrar"},
        {"deleteBalance", "Balance de Grises: Borrar"},
        {"deleteTone", "Tono de Grises: Borrar"},
        {"startBalance", "Balance de Grises: Iniciar"},
        {"startTone", "Tono de Grises: Iniciar"},
        {"balanceComment", "Balance de Grises: Comentario"},
    };
    // Each accessible name must match exactly, including a colon and the group caption in front of
    // the button's own word.
    for (const auto& n : named)
        EXPECT_EQ(heardName(widget(n.control)), n.name) << n.control;
    const AccessibleAudit form = auditAccessible(*page());
    EXPECT_EQ(form.unnamed, QStringList());
    EXPECT_EQ(form.shared, QStringList());
    EXPECT_EQ(form.undescribed, QStringList());
    // The menu under the window's icon.
    const QList<QAction*> menus = window().findChild<QMenuBar*>()->actions();
    // The window's menu bar must hold exactly one top-level entry, and that entry must have a
    // caption.
    ASSERT_EQ(menus.size(), 1);
    EXPECT_FALSE(menus[0]->text().isEmpty());

    click("openSettings");
    const AccessibleAudit settings = auditAccessible(*page());
    EXPECT_EQ(settings.unnamed, QStringList());
    EXPECT_EQ(settings.shared, QStringList());
    EXPECT_EQ(settings.undescribed, QStringList());
}

TEST_F(KeyboardAndScreenTest, TabFollowsTheReadingOrderAndPagesOpenFocused)
{
    openWindow();
    // Starting on printerList makes the walk begin at the first name of the reading order.
    widget("printerList")->setFocus();
    const QStringList form =
        reachable({"printerList", "settingList", "settingComment", "deleteSetting", "openSettings",
                   "balanceList", "balanceComment", "deleteBalance", "startBalance", "toneList",
                   "toneComment", "deleteTone", "startTone", "printTestImage", "printProof",
                   "printRingAround", "quitButton"});
    ASSERT_GE(form.size(), 10);
    // One entry more than the reachable controls, so the Tab from the last one must wrap to
    // printerList: 17 reachable names give 18 entries ending in printerList.
    EXPECT_EQ(tabWalk(int(form.size()) + 1), form + QStringList{"printerList"})
        << "round the form and back to its start";

    click("openSettings");
    // Read before pickBalance and the setFocus below, so it is the focus the page opened with.
    const QString first = focused();
    pickBalance();
    on("balanceList")->setFocus();
    const QStringList settings =
        reachable({"balanceList", "toneList", "nameEdit", "commentEdit", "saveButton",
                   "imageList", "imageScrollBar", "backButton"});
    ASSERT_GE(settings.size(), 6);
    EXPECT_EQ(first, settings.front()) << "the page opens on its first control";
    // Here the count equals the list, so wrapping at the page's end is not checked.
    EXPECT_EQ(tabWalk(int(settings.size())), settings);
}

TEST_F(KeyboardAndScreenTest, TheSettingsCommentLetsTabThrough)
{
    openWindow();
    click("openSettings");
    pickBalance();
    auto* comment = on<QPlainTextEdit>("commentEdit");
    comment->setFocus();
    QTest::keyClicks(comment, QStringLiteral("mate"));
    // A QPlainTextEdit inserts a tab character on Tab unless it is set to pass focus on; the text
    // check below catches that.
    QTest::keyClick(comment, Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("saveButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focused(), QStringLiteral("commentEdit"));
    EXPECT_EQ(comment->toPlainText(), QStringLiteral("mate")) << "no tab typed";
}

TEST_F(KeyboardAndScreenTest, KeepsTheDesignedSizeAndGrowsWithALargeFontUntilEveryCaptionFits)
{
    openWindow();
    EXPECT_EQ(page()->size(), QSize(750, 530)) << "the size the form was drawn at";
    // Destroying the first window makes the next open build a fresh one under the larger font.
    m_window.reset();

    const QFont normal = QApplication::font();
    QFont large = normal;
    // 1.6 times the point size, for example 9 pt becomes 14.4 pt.
    large.setPointSizeF(normal.pointSizeF() * 1.6);
    QApplication::setFont(large);
    openWindow();
    QWidget* form = page();
    EXPECT_GT(form->width(), 750);
    // A caption is cut when a line of it is wider than its control.
    const auto widest = [](QString text, const QFont& font) {
        int width = 0;
        // The text is taken by value, so removing the Alt-key markers does not touch the control;
        // each line between newlines is measured on its own.
        for (const QString& line : text.remove(u'&').split(u'\n'))
            width = std::max(width, QFontMetrics(font).horizontalAdvance(line));
        return width;
    };
    QStringList cut;
    for (QLabel* label : form->findChildren<QLabel*>()) {
        // A word-wrapping label breaks its lines to fit, so only single-line labels can be cut.
        if (!label->wordWrap() && widest(label->text(), label->font()) > label->width())
            cut << label->objectName();
    }
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        if (widest(button->text(), button->font()) > button->width())
            cut << button->objectName();
    }
    // Restored before any check, so an ASSERT that returns early below still leaves later tests
    // the normal font.
    QApplication::setFont(normal);
    EXPECT_EQ(cut, QStringList());
    // The window holds the larger form in its scrolled area.
    auto* scroller = window().findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    // The scrolled widget's minimum width covers the whole grown form, so none of it is cut off
    // inside the scroll area.
    EXPECT_GE(scroller->widget()->minimumSizeHint().width(), form->width());
}

} // namespace
