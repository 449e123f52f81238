/*
 * Gives CurveGraphWidget an accessibility interface with the Chart role and a value interface.
 * install() registers the factory once, guarded by a function-local static. The factory answers
 * for CurveGraphWidget objects and returns nullptr for any other object. The value text and the
 * current, lowest and highest values come from the graph, and setting a value does nothing.
 */
#include "pages/common/curve_graph_accessible.h"

#include "pages/common/curve_graph_widget.h"

namespace {

QAccessibleInterface* graphInterface(const QString&, QObject* object)
{
    if (auto* graph = qobject_cast<CurveGraphWidget*>(object))
        return new CurveGraphAccessible(graph);
    return nullptr;
}

} // namespace

CurveGraphAccessible::CurveGraphAccessible(CurveGraphWidget* graph)
    : QAccessibleWidget(graph, QAccessible::Chart)
{
}

void CurveGraphAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(graphInterface);
        return true;
    }();
    (void)installed;
}

const CurveGraphWidget* CurveGraphAccessible::graph() const
{
    // The widget is the CurveGraphWidget that the constructor was given.
    return static_cast<const CurveGraphWidget*>(widget());
}

QAccessible::Role CurveGraphAccessible::role() const
{
    return QAccessible::Chart;
}

QString CurveGraphAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return graph()->valueText();
    return QAccessibleWidget::text(t);
}

void* CurveGraphAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant CurveGraphAccessible::currentValue() const
{
    const std::optional<int> value = graph()->focusedValue();
    // With no focused point, the current value is an invalid QVariant.
    return value ? QVariant(*value) : QVariant();
}

void CurveGraphAccessible::setCurrentValue(const QVariant&) {}

QVariant CurveGraphAccessible::maximumValue() const
{
    return graph()->highestValue();
}

QVariant CurveGraphAccessible::minimumValue() const
{
    return graph()->lowestValue();
}

QVariant CurveGraphAccessible::minimumStepSize() const
{
    // Values move in whole steps of 1.
    return 1;
}
