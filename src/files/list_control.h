#pragma once

// The few operations of a sorted drop-down list that the file lists use, so
// that their logic runs the same on a widget and in a test. Entries added with
// addSorted go to their place in case-insensitive order; insertAt puts an
// entry exactly where asked, which is how the fixed entries ("***Sin
// Ajustes***", "Original", "Neutro") stand apart from the sorted file names.
// What the entries mean is left to the file lists.

#include <QString>
#include <QStringView>

class ListControl
{
public:
    virtual ~ListControl() = default;

    virtual int count() const = 0;
    // The text of entry `index`; empty outside 0..count()-1.
    virtual QString text(int index) const = 0;
    virtual void clear() = 0;
    // Inserts at `index`, held to 0..count().
    virtual void insertAt(int index, const QString& text) = 0;
    // Removes entry `index`; nothing outside 0..count()-1.
    virtual void removeAt(int index) = 0;
    // The selected entry, -1 for none.
    virtual int currentIndex() const = 0;
    // Selects entry `index`; any index outside the list selects nothing.
    virtual void setCurrentIndex(int index) = 0;

    // Inserts before the first entry that sorts after `text` (case ignored)
    // and returns the position.
    int addSorted(const QString& text);
    // The first entry equal to `text` without regard to case, or -1.
    int findExact(QStringView text) const;
};
