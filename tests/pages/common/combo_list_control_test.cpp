// The drop-down list adapter: sorted like the program's lists, and silent, so
// that only the user's own choice reaches a page.

#include "pages/common/combo_list_control.h"

#include <QComboBox>
#include <gtest/gtest.h>

TEST(ComboListControl, SortsWithoutRegardToCaseAndKeepsPlacedEntries)
{
    QComboBox box;
    int reported = 0;
    QObject::connect(&box, &QComboBox::currentIndexChanged, [&] { ++reported; });
    ComboListControl list(&box);

    for (const char* name : {"beta", "Alpha", "gamma", "ALPHA"})
        list.addSorted(name);
    // Placed entries land exactly where asked, ahead of the sorted ones, while the sort ignores
    // case and keeps "Alpha" before "ALPHA" in the order they were added.
    list.insertAt(0, "***Sin Ajustes***");
    list.insertAt(1, "Zeta");
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    EXPECT_EQ(items, (QStringList{"***Sin Ajustes***", "Zeta", "Alpha", "ALPHA", "beta", "gamma"}));
    // The match ignores case but not length: "alpha" finds index 2, the first of the two
    // spellings, while "alph" finds nothing.
    EXPECT_EQ(list.findExact(u"alpha"), 2);
    EXPECT_EQ(list.findExact(u"alph"), -1);

    list.setCurrentIndex(4);
    EXPECT_EQ(box.currentText(), "beta");
    // An index past the end clears the choice to -1; removing at 99 changes nothing, so only
    // "Zeta" goes and five remain.
    list.setCurrentIndex(99);
    EXPECT_EQ(list.currentIndex(), -1);
    list.removeAt(99);
    list.removeAt(1);
    EXPECT_EQ(list.count(), 5);
    list.clear();
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(reported, 0) << "changes made by the program are not reported as choices";
}
