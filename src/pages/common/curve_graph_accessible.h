#pragma once

// What a screen reader meets in a CurveGraphWidget: a chart whose value is
// its focused point, Y as a number within the band and the whole point
// (which of how many, X and Y) as text. The graph tells the bus when it changes.

#include <QAccessibleWidget>

class CurveGraphWidget;

class CurveGraphAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit CurveGraphAccessible(CurveGraphWidget* graph);

    // Makes every CurveGraphWidget use this interface; once is enough.
    static void install();

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    // The value is the point's: it changes through the keys, not here.
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    const CurveGraphWidget* graph() const;
};
