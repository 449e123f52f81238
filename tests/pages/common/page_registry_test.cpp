#include "pages/common/page_registry.h"
#include "platform/file_registry_store.h"
#include "print/shared_chart_printer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A page that writes its kind into a shared log when it dies, so that tests
// can see the order in which the registry destroys pages.
class StandInPage : public WizardPage
{
public:
    StandInPage(PageKind kind, PageRegistry& registry, std::vector<PageKind>& deaths)
        : WizardPage(kind, registry), m_deaths(deaths)
    {
    }
    // Logs the kind while the page is dying, before its WizardPage base is destroyed.
    ~StandInPage() override { m_deaths.push_back(kind()); }

    // What a page's "Principal" button does: go home and touch nothing after.
    void pressMain() { registry().backToMain(); }

private:
    // Held by reference, so the vector must outlive every page that logs into it.
    std::vector<PageKind>& m_deaths;
};

// What the registry hands to its pages; these pages use none of it.
PageContext unusedContext()
{
    // Statics keep the context's references valid for every registry built from it; the store's
    // folder does not exist.
    static FileRegistryStore store{QStringLiteral("/nonexistent")};
    static SharedChartPrinter charts({});
    return {store, charts};
}

class PageRegistryTest : public ::testing::Test
{
protected:
    WizardPage& open(PageKind kind)
    {
        // install takes ownership of the page and returns it.
        return registry.install(std::make_unique<StandInPage>(kind, registry, deaths));
    }

    // Pages die once the event loop gets back to them.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Declared before the registry so it outlives it: the registry's destructor destroys the
    // remaining pages, and each one logs here.
    std::vector<PageKind> deaths;
    QStackedWidget host;
    QWidget mainWindow;
    // Built after the host and main window it refers to, and destroyed before them.
    PageRegistry registry{host, mainWindow, unusedContext()};
};

TEST_F(PageRegistryTest, ForwardFromMainWindowDisablesItAndBackToMainRestoresIt)
{
    WizardPage& start = open(PageKind::GrayBalanceStart);
    start.setWindowTitle(QStringLiteral("Ajuste Balance de Grises"));
    // The host starts on the main window, which forward leaves.
    host.setCurrentWidget(&mainWindow);

    ASSERT_TRUE(registry.forward(start));
    EXPECT_EQ(host.currentWidget(), &start);
    EXPECT_FALSE(mainWindow.isEnabled());
    // forward also copies the page's window title onto the host.
    EXPECT_EQ(host.windowTitle(), QStringLiteral("Ajuste Balance de Grises"));

    WizardPage& print = open(PageKind::FourPointPrint);
    ASSERT_TRUE(registry.forward(print));
    ASSERT_TRUE(registry.back(start));
    EXPECT_EQ(host.currentWidget(), &start);
    EXPECT_EQ(registry.page(PageKind::FourPointPrint), &print) << "back hides, never destroys";

    registry.backToMain();
    EXPECT_EQ(host.currentWidget(), &mainWindow);
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(PageRegistryTest, RefusesToShowPagesItDoesNotHold)
{
    std::vector<PageKind> strayDeaths;
    // Built with this registry but never installed; its vector, declared first, outlives it.
    StandInPage stray(PageKind::CurveEditor, registry, strayDeaths);
    EXPECT_FALSE(registry.forward(stray));
    EXPECT_FALSE(registry.back(stray));
    EXPECT_FALSE(registry.back(PageKind::CurveEditor));
    EXPECT_FALSE(registry.backToStart()) << "no start page to go back to";
    EXPECT_EQ(host.currentWidget(), &mainWindow);
}

TEST_F(PageRegistryTest, BackToStartDestroysTheFollowersInOrderAndKeepsTheRest)
{
    const std::vector<PageKind> followers = {
        PageKind::CurveEditor,     PageKind::Realign,          PageKind::RealignSetup,
        PageKind::ExtraPointEntry, PageKind::ExtraPointSelect, PageKind::FourPointEntry,
        PageKind::FourPointPrint,
    };
    WizardPage& start = open(PageKind::GrayBalanceStart);
    open(PageKind::GrayTone);
    for (PageKind kind : followers)
        open(kind);
    // Shows a follower, so backToStart has to leave a page other than the start page.
    registry.forward(*registry.page(PageKind::Realign));

    // The followers leave the registry at once, but their objects die only when settle runs.
    ASSERT_TRUE(registry.backToStart());
    EXPECT_EQ(host.currentWidget(), &start);
    for (PageKind kind : followers)
        EXPECT_EQ(registry.page(kind), nullptr);
    settle();
    // Deaths come in reverse of the followers' order, which is also the order they were opened.
    const std::vector<PageKind> expected(followers.rbegin(), followers.rend());
    EXPECT_EQ(deaths, expected);
    // GrayTone is no follower and survives.
    EXPECT_EQ(registry.page(PageKind::GrayTone)->kind(), PageKind::GrayTone);
}

TEST_F(PageRegistryTest, BackToMainDestroysEveryPageInOrder)
{
    for (PageKind kind :
         {PageKind::GrayTone, PageKind::GrayBalanceStart, PageKind::SettingsList,
          PageKind::CurveEditor, PageKind::FourPointEntry, PageKind::FourPointPrint})
        open(kind);
    // The cast holds because open installs only StandInPage objects.
    auto& entry = static_cast<StandInPage&>(*registry.page(PageKind::FourPointEntry));
    registry.forward(entry);

    entry.pressMain(); // the page's own handler: it must survive until it returns
    // Nothing is destroyed during the call, so the page is still alive when pressMain returns.
    EXPECT_TRUE(deaths.empty());
    settle();
    // Every page dies, the last opened first.
    const std::vector<PageKind> expected = {
        PageKind::FourPointPrint, PageKind::FourPointEntry,   PageKind::CurveEditor,
        PageKind::SettingsList,   PageKind::GrayBalanceStart, PageKind::GrayTone,
    };
    EXPECT_EQ(deaths, expected);
    EXPECT_EQ(host.currentWidget(), &mainWindow);
    // Only one widget, the main window, is left in the host.
    EXPECT_EQ(host.count(), 1);
}

TEST_F(PageRegistryTest, BackToMainReportsTheWorkThatEnds)
{
    struct Case
    {
        const char* name;
        std::vector<PageKind> open;
        int expected; // 0: nothing reported
    };
    const Case cases[] = {
        {"settings win over all",
         {PageKind::GrayTone, PageKind::GrayBalanceStart, PageKind::SettingsList},
         1},
        {"gray balance over tone", {PageKind::GrayTone, PageKind::GrayBalanceStart}, 2},
        {"gray tone alone", {PageKind::GrayTone}, 3},
        {"a follower alone reports nothing", {PageKind::CurveEditor}, 0},
        {"no pages", {}, 0},
    };
    // Each case opens its pages anew, since the previous case's backToMain has destroyed its
    // pages.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (PageKind kind : c.open)
            open(kind);
        int reported = 0;
        // The lambda holds the loop-local reported by reference, so it is disconnected before
        // reported goes out of scope.
        const auto connection = QObject::connect(
            &registry, &PageRegistry::workEnded,
            [&](PageRegistry::EndedWork work) { reported = static_cast<int>(work); });
        registry.backToMain();
        QObject::disconnect(connection);
        EXPECT_EQ(reported, c.expected);
    }
}

TEST_F(PageRegistryTest, ReopeningAKindReplacesTheEarlierPage)
{
    WizardPage& first = open(PageKind::GrayBalanceStart);
    registry.forward(first);
    registry.backToMain();
    settle();
    ASSERT_EQ(deaths, std::vector<PageKind>{PageKind::GrayBalanceStart});

    WizardPage& fresh = open(PageKind::GrayBalanceStart);
    WizardPage& replacement = open(PageKind::GrayBalanceStart);
    settle();
    // The two deaths are the first page, ended by backToMain, and fresh, replaced by the install
    // above.
    EXPECT_EQ(deaths.size(), 2u) << "the earlier page of the kind is destroyed";
    EXPECT_NE(&fresh, &replacement);
    EXPECT_EQ(registry.page(PageKind::GrayBalanceStart), &replacement);
    EXPECT_TRUE(registry.forward(replacement));
}

TEST(WizardPageKeys, EscapeDoesNotCloseTheWindowHoldingThePage)
{
    std::vector<PageKind> deaths;
    QDialog window;
    // The dialog owns the host and layout; Escape in a dialog closes it, which the checks below
    // use.
    auto* host = new QStackedWidget(&window);
    (new QVBoxLayout(&window))->addWidget(host);
    QWidget mainWindow;
    PageRegistry registry(*host, mainWindow, unusedContext());
    WizardPage& page =
        registry.install(std::make_unique<StandInPage>(PageKind::GrayTone, registry, deaths));
    auto* field = new QLineEdit(&page);
    registry.forward(page);
    window.show();
    field->setFocus();
    const auto pressEscape = [](QWidget* target) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
    };
    // Escape in a field inside the page must not close the dialog.
    pressEscape(field);
    EXPECT_TRUE(window.isVisible());
    pressEscape(&mainWindow); // the main window is no page
    EXPECT_FALSE(window.isVisible()) << "the check above could not have failed otherwise";
}

TEST(PageRegistryLifetime, DestroysRemainingPagesWhenItGoes)
{
    std::vector<PageKind> deaths;
    QStackedWidget host;
    QWidget mainWindow;
    {
        // Pages installed here are destroyed with the registry at the end of this block, last
        // installed first, with no settle needed.
        PageRegistry registry(host, mainWindow, unusedContext());
        registry.install(std::make_unique<StandInPage>(PageKind::GrayTone, registry, deaths));
        registry.install(std::make_unique<StandInPage>(PageKind::Realign, registry, deaths));
    }
    const std::vector<PageKind> expected = {PageKind::Realign, PageKind::GrayTone};
    EXPECT_EQ(deaths, expected);
    EXPECT_EQ(host.count(), 1);
}

} // namespace
