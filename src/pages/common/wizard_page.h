#pragma once

// The base of every wizard page: a widget that knows its kind and the
// registry that shows it, so that its buttons can move the user on, back or
// home. A page is left only through its own buttons, so Escape does nothing
// here, whatever window holds the page. What a page shows and does is
// entirely its own; placing, showing and destroying pages is the registry's.

#include "pages/common/page_context.h"
#include "pages/common/page_kind.h"

#include <QWidget>

class PageRegistry;

class WizardPage : public QWidget
{
    Q_OBJECT

public:
    WizardPage(PageKind kind, PageRegistry& registry, QWidget* parent = nullptr);

    PageKind kind() const { return m_kind; }

    // Whether the page holds edits the user has not saved (numbers typed,
    // curves moved), which going back to the main window would throw away.
    virtual bool hasUnsavedEdits() const { return false; }

protected:
    PageRegistry& registry() const { return m_registry; }
    // The registry store and the shared chart printer, from the registry.
    const PageContext& context() const;
    // The "Principal" button: back to the main window, after asking when a
    // page of the run holds unsaved edits; the page is destroyed when the
    // user goes, and must do nothing afterwards.
    void goToMain();
    void keyPressEvent(QKeyEvent* event) override;

private:
    PageKind m_kind;
    PageRegistry& m_registry;
};
