#include "pages/common/page_registry.h"

#include "pages/common/caption_fit.h"

#include <QStackedWidget>
#include <algorithm>

namespace {

int slotOf(PageKind kind)
{
    return static_cast<int>(kind);
}

// The pages that can only be reached through the gray balance start page (or,
// for the realignment, the verification page), in the order they are
// destroyed: each one may still look at the ones after it while it goes.
constexpr std::array FollowersOfStart = {
    PageKind::SecondLook,       PageKind::FourPointPrint,  PageKind::FourPointEntry,
    PageKind::ExtraPointSelect, PageKind::ExtraPointEntry, PageKind::RealignSetup,
    PageKind::Realign,          PageKind::CurveEditor,
};

// The pages a wizard starts from, destroyed after their followers.
constexpr std::array WizardStarts = {
    PageKind::SettingsList,
    PageKind::GrayBalanceStart,
    PageKind::GrayTone,
    PageKind::Verification,
    PageKind::VerificationHistory,
};

} // namespace

PageRegistry::PageRegistry(QStackedWidget& host, QWidget& mainWindow, PageContext context,
                           QObject* parent)
    : QObject(parent), m_host(host), m_mainWindow(mainWindow), m_context(context)
{
    if (m_host.indexOf(&m_mainWindow) < 0)
        m_host.addWidget(&m_mainWindow);
}

PageRegistry::~PageRegistry()
{
    // No event loop may run after this, so pages go at once, in the same
    // order as on the way back to the main window.
    for (PageKind kind : FollowersOfStart)
        delete m_slots[slotOf(kind)].data();
    for (PageKind kind : WizardStarts)
        delete m_slots[slotOf(kind)].data();
}

WizardPage* PageRegistry::page(PageKind kind) const
{
    return m_slots[slotOf(kind)].data();
}

WizardPage& PageRegistry::install(std::unique_ptr<WizardPage> page)
{
    const PageKind kind = page->kind();
    destroyPage(kind);
    // A page keeps the size it was drawn at, grown for a larger font; the
    // window scrolls it where the screen is smaller.
    CaptionFit::apply(*page);
    page->setMinimumSize(page->size());
    // Joining the host takes the focus from the control the page chose
    // while it was made; it gets it back when the page is shown.
    m_openingFocus[slotOf(kind)] = page->focusWidget();
    WizardPage* owned = page.release(); // from here on a child of the host
    m_host.addWidget(owned);
    m_slots[slotOf(kind)] = owned;
    return *owned;
}

void PageRegistry::destroyPage(PageKind kind)
{
    WizardPage* page = m_slots[slotOf(kind)].data();
    m_slots[slotOf(kind)] = nullptr;
    if (page == nullptr)
        return;
    m_host.removeWidget(page);
    page->hide();
    // Usually the page itself asked for this from one of its button handlers,
    // which are still on the stack: let it unwind before the object goes.
    page->deleteLater();
}

bool PageRegistry::forward(WizardPage& to)
{
    if (!isInstalled(to))
        return false;
    if (m_host.currentWidget() == &m_mainWindow)
        m_mainWindow.setEnabled(false);
    show(to);
    return true;
}

bool PageRegistry::back(WizardPage& target)
{
    if (!isInstalled(target))
        return false;
    show(target);
    return true;
}

bool PageRegistry::back(PageKind kind)
{
    WizardPage* target = page(kind);
    return target != nullptr && back(*target);
}

bool PageRegistry::backToStart()
{
    WizardPage* start = page(PageKind::GrayBalanceStart);
    if (start == nullptr)
        return false;
    show(*start);
    destroyFollowersOfStart();
    return true;
}

bool PageRegistry::backToVerification()
{
    WizardPage* verification = page(PageKind::Verification);
    if (verification == nullptr)
        return false;
    show(*verification);
    destroyFollowersOfStart();
    return true;
}

void PageRegistry::backToMain()
{
    m_mainWindow.setEnabled(true);
    show(m_mainWindow);
    if (page(PageKind::SettingsList) != nullptr)
        emit workEnded(EndedWork::Settings);
    else if (page(PageKind::GrayBalanceStart) != nullptr)
        emit workEnded(EndedWork::GrayBalance);
    else if (page(PageKind::GrayTone) != nullptr)
        emit workEnded(EndedWork::GrayTone);
    else if (page(PageKind::Verification) != nullptr ||
             page(PageKind::VerificationHistory) != nullptr)
        emit workEnded(EndedWork::Verification);
    destroyFollowersOfStart();
    for (PageKind kind : WizardStarts)
        destroyPage(kind);
}

bool PageRegistry::hasUnsavedEdits() const
{
    return std::any_of(m_slots.begin(), m_slots.end(), [](const QPointer<WizardPage>& page) {
        return !page.isNull() && page->hasUnsavedEdits();
    });
}

void PageRegistry::show(QWidget& widget)
{
    m_host.setCurrentWidget(&widget);
    const auto* page = qobject_cast<WizardPage*>(&widget);
    giveFocus(widget, page != nullptr ? m_openingFocus[slotOf(page->kind())].data() : nullptr);
    // One window holds every page, so its title follows the page shown.
    if (!widget.windowTitle().isEmpty())
        m_host.window()->setWindowTitle(widget.windowTitle());
}

void PageRegistry::giveFocus(QWidget& widget, QWidget* chosen)
{
    // The control last used on the page, else the one it chose while it was
    // made, else the first that Tab reaches: a page never opens with nothing
    // focused.
    const auto usable = [&widget](const QWidget* w) {
        return w != nullptr && w != &widget && widget.isAncestorOf(w) && w->isEnabled() &&
               w->isVisibleTo(&widget) && (w->focusPolicy() & Qt::TabFocus) != 0;
    };
    QWidget* target = usable(widget.focusWidget()) ? widget.focusWidget() : chosen;
    for (QWidget* next = widget.nextInFocusChain(); !usable(target) && next != &widget;
         next = next->nextInFocusChain())
        target = next;
    if (usable(target))
        target->setFocus(Qt::TabFocusReason);
}

bool PageRegistry::isInstalled(const WizardPage& page) const
{
    return m_slots[slotOf(page.kind())].data() == &page;
}

void PageRegistry::destroyFollowersOfStart()
{
    for (PageKind kind : FollowersOfStart)
        destroyPage(kind);
}
