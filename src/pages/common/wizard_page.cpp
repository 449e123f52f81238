#include "pages/common/wizard_page.h"

#include "pages/common/page_registry.h"

#include <QKeyEvent>

WizardPage::WizardPage(PageKind kind, PageRegistry& registry, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_registry(registry)
{
}

const PageContext& WizardPage::context() const
{
    return m_registry.context();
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
