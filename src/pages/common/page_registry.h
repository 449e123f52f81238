#pragma once

// The one object that knows every open wizard page and moves the user between
// them and back to the main window. The main window and all pages live in one
// stacked host widget, so showing a page in the place of another is just
// making it the current one. Pages are created by whoever opens them and
// handed over here; the registry decides when they die. What a page does
// before or after a move is the page's own business.

#include "pages/common/page_context.h"
#include "pages/common/page_kind.h"
#include "pages/common/wizard_page.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <memory>

class QStackedWidget;

class PageRegistry : public QObject
{
    Q_OBJECT

public:
    // Which kind of work ends when the user goes back to the main window; the
    // main window puts the focus on the matching start button.
    enum class EndedWork
    {
        Settings = 1,
        GrayBalance = 2,
        GrayTone = 3,
        Verification = 4,
    };

    // The main window is added to `host` when it is not there yet. Both, and
    // what `context` refers to, must outlive the registry.
    PageRegistry(QStackedWidget& host, QWidget& mainWindow, PageContext context,
                 QObject* parent = nullptr);
    ~PageRegistry() override;

    // What every page reaches beyond its wizard run.
    const PageContext& context() const { return m_context; }

    // The page of that kind, or nullptr while there is none.
    WizardPage* page(PageKind kind) const;

    // Takes a newly created page into the slot of its kind, destroying the
    // earlier page of that kind first. The page is not shown yet.
    WizardPage& install(std::unique_ptr<WizardPage> page);

    // Destroys the page of that kind, if any, and empties its slot.
    void destroyPage(PageKind kind);

    // Shows `to`, an installed page, in place of the current window. Leaving
    // the main window also disables it until the user comes back.
    bool forward(WizardPage& to);

    // Goes back one step to `target`, an installed page; the page left is
    // hidden, not destroyed.
    bool back(WizardPage& target);
    // The same, to the installed page of that kind; false when there is none.
    bool back(PageKind kind);

    // Shows the gray balance start page and destroys every page that follows
    // it. Refused (false) when there is no start page. The calling page may
    // be destroyed by this and must do nothing afterwards.
    bool backToStart();

    // Shows the verification page again and destroys the gray balance pages
    // it opened to realign the file in force. Refused (false) when there is
    // no verification page. The calling page may be destroyed by this and
    // must do nothing afterwards.
    bool backToVerification();

    // Shows the main window again, reports the work that ends and destroys
    // every page. The calling page is destroyed by this and must do nothing
    // afterwards.
    void backToMain();

    // Whether any installed page holds edits the user has not saved.
    bool hasUnsavedEdits() const;

signals:
    void workEnded(PageRegistry::EndedWork work);

private:
    void show(QWidget& widget);
    static void giveFocus(QWidget& widget, QWidget* chosen);
    bool isInstalled(const WizardPage& page) const;
    void destroyFollowersOfStart();

    QStackedWidget& m_host;
    QWidget& m_mainWindow;
    PageContext m_context;
    std::array<QPointer<WizardPage>, PageKindCount> m_slots;
    std::array<QPointer<QWidget>, PageKindCount> m_openingFocus;
};
