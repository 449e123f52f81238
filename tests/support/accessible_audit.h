#pragma once

// What a screen reader meets on a window, read through QAccessible as it
// reads it: the controls without a name, those Tab reaches now under a name
// another of them has too, and the drawn pictures (custom-painted widgets,
// labels that hold a picture) without a name or a description.

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <map>

struct AccessibleAudit
{
    QStringList unnamed;     // object names of nameless controls
    QStringList shared;      // "name: control, control"
    QStringList undescribed; // drawn pictures lacking a name or a description
};

inline QString accessibleText(QWidget* widget, QAccessible::Text text)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(text) : QString();
}

// What a listener hears a control called. A drop-down list's own name is
// its current entry on this platform; it is called by its label (a buddy
// label, or the title of the group it sits in), which the bus passes on.
inline QString heardName(QWidget* widget)
{
    if (qobject_cast<QComboBox*>(widget) == nullptr)
        return accessibleText(widget, QAccessible::Name);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    for (const auto& [label, relation] : face->relations(QAccessible::Label)) {
        if (const QString name = label->text(QAccessible::Name); !name.isEmpty())
            return name;
    }
    return QString();
}

inline AccessibleAudit auditAccessible(const QWidget& window)
{
    AccessibleAudit audit;
    std::map<QString, QStringList> byName;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window))
            continue;
        // The edit inside a spin or combo box is part of it, not a control.
        QWidget* parent = w->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent))
            continue;
        const bool control = (w->focusPolicy() & Qt::TabFocus) != 0;
        // The program's own painted widgets, and labels showing a picture.
        const auto* label = qobject_cast<QLabel*>(w);
        const QByteArray type = w->metaObject()->className();
        const bool painted = !type.startsWith('Q') &&
                             QByteArray(w->metaObject()->superClass()->className()) == "QWidget";
        const bool drawn = label != nullptr ? !label->pixmap().isNull() : painted;
        const QString name = heardName(w);
        if (control && name.isEmpty())
            audit.unnamed << w->objectName();
        else if (control && w->isEnabled())
            byName[name] << w->objectName();
        if (drawn && (name.isEmpty() || accessibleText(w, QAccessible::Description).isEmpty()))
            audit.undescribed << w->objectName();
    }
    for (const auto& [name, controls] : byName) {
        if (controls.size() > 1)
            audit.shared << name + QStringLiteral(": ") + controls.join(QStringLiteral(", "));
    }
    return audit;
}
