/*
 * Builds sorted insertion and case-insensitive lookup from the virtual primitives alone.
 */
#include "files/list_control.h"

int ListControl::addSorted(const QString& text)
{
    int at = 0;
    const int n = count();
    // The <= places a duplicate after the entries already equal to it.
    while (at < n && this->text(at).compare(text, Qt::CaseInsensitive) <= 0)
        ++at;
    insertAt(at, text);
    return at;
}

int ListControl::findExact(QStringView text) const
{
    const int n = count();
    for (int i = 0; i < n; ++i) {
        if (text.compare(this->text(i), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
