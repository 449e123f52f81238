#pragma once

// The ListControl of a QComboBox, for the pages and the main window. Changes
// made through it do not emit the box's signals: as with the drop-down lists
// the program was designed around, only the user's own choice is reported, so
// a page connects its "selection changed" work to QComboBox::activated and a
// refill never triggers it. The box itself is owned by its page.

#include "files/list_control.h"

#include <QPointer>

class QComboBox;

class ComboListControl : public ListControl
{
public:
    explicit ComboListControl(QComboBox* box);

    int count() const override;
    QString text(int index) const override;
    void clear() override;
    void insertAt(int index, const QString& text) override;
    void removeAt(int index) override;
    int currentIndex() const override;
    void setCurrentIndex(int index) override;

private:
    QPointer<QComboBox> m_box;
};
