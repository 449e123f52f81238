#include "pages/common/wizard_page.h"

#include "desktop/message_box.h"
#include "pages/common/page_registry.h"
#include "strings/string_ids.h"

#include <QKeyEvent>

WizardPage::WizardPage(PageKind kind, PageRegistry& registry, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_registry(registry)
{
}

const PageContext& WizardPage::context() const
{
    return m_registry.context();
}

void WizardPage::goToMain()
{
    // Going back ends the run and destroys its pages with their numbers, so
    // it asks first, as closing the window asks before the program ends.
    if (m_registry.hasUnsavedEdits() &&
        !showMessage(this, Str::AskDiscardChanges, QString(), MessageStyle::Question))
        return;
    m_registry.backToMain();
}

void WizardPage::keyPressEvent(QKeyEvent* event)
{
    // Taken here so that it never reaches a dialog holding the page.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
