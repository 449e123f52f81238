/*
 * A spin box whose text comes from ChartNumber::text, or stays empty while the box is blank.
 */
#include "pages/common/chart_number_spin.h"

#include "engine/chart_number.h"

#include <QLineEdit>

ChartNumberSpin::ChartNumberSpin(QWidget* parent) : QSpinBox(parent)
{
    setWrapping(false);
    setAlignment(Qt::AlignCenter);
}

void ChartNumberSpin::setBlank(bool blank)
{
    m_blank = blank;
    // The line edit is rewritten at once because the value has not changed.
    lineEdit()->setText(textFromValue(value()));
}

QString ChartNumberSpin::textFromValue(int value) const
{
    return m_blank ? QString() : QString::fromStdString(ChartNumber::text(value));
}
