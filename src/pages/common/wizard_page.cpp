#include "pages/common/wizard_page.h"

WizardPage::WizardPage(PageKind kind, PageRegistry& registry, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_registry(registry)
{
}
