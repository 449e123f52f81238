/*
 * Presents a QComboBox as a ListControl. It holds the box in a QPointer, so once the box is gone
 * each call does nothing or returns 0, an empty string or -1. Every change is made under a
 * QSignalBlocker.
 */
#include "pages/common/combo_list_control.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>

ComboListControl::ComboListControl(QComboBox* box) : m_box(box) {}

int ComboListControl::count() const
{
    return m_box ? m_box->count() : 0;
}

QString ComboListControl::text(int index) const
{
    return m_box ? m_box->itemText(index) : QString();
}

void ComboListControl::clear()
{
    if (!m_box)
        return;
    const QSignalBlocker quiet(m_box);
    m_box->clear();
}

void ComboListControl::insertAt(int index, const QString& text)
{
    if (!m_box)
        return;
    const QSignalBlocker quiet(m_box);
    // The index is clamped to 0..count, so insertAt(9) on three items appends the text.
    m_box->insertItem(std::clamp(index, 0, m_box->count()), text);
}

void ComboListControl::removeAt(int index)
{
    if (!m_box || index < 0 || index >= m_box->count())
        return;
    const QSignalBlocker quiet(m_box);
    m_box->removeItem(index);
}

int ComboListControl::currentIndex() const
{
    return m_box ? m_box->currentIndex() : -1;
}

void ComboListControl::setCurrentIndex(int index)
{
    if (!m_box)
        return;
    const QSignalBlocker quiet(m_box);
    // An out-of-range index clears the selection (-1).
    m_box->setCurrentIndex(index >= 0 && index < m_box->count() ? index : -1);
}
