/*
 * Checks RegistryHive's key and value names. Matching ignores case and keeps the spelling first
 * stored, the parents of a created key exist only through it, and paths with an empty name are
 * refused.
 */
#include "platform/registry_hive.h"

#include <gtest/gtest.h>

TEST(RegistryHive, NamesMatchWithoutRegardToCaseAndKeepTheirFirstSpelling)
{
    RegistryHive hive;
    ASSERT_TRUE(hive.createKey(QStringLiteral("Software\\NALVO")));
    // A second spelling of the same path succeeds without adding a key.
    ASSERT_TRUE(hive.createKey(QStringLiteral("SOFTWARE\\nalvo")));
    ASSERT_TRUE(hive.setValue(QStringLiteral("software\\Nalvo"), QStringLiteral("TonFN"),
                              QStringLiteral("a")));
    ASSERT_TRUE(
        hive.setValue(QStringLiteral("Software\\NALVO"), QStringLiteral("TONfn"), quint32(7)));

    ASSERT_EQ(hive.keys().size(), 1u);
    EXPECT_EQ(hive.keys()[0].path, QStringLiteral("Software\\NALVO"));
    ASSERT_EQ(hive.keys()[0].values.size(), 1u);
    // The value's name also keeps its first spelling, while its type changes from string to dword.
    EXPECT_EQ(hive.keys()[0].values[0].name, QStringLiteral("TonFN"));
    // The later store replaced the value, type and all.
    EXPECT_EQ(*hive.value(QStringLiteral("SOFTWARE\\NALVO"), QStringLiteral("tonfn")),
              RegistryHive::Value(quint32(7)));
}

TEST(RegistryHive, ParentsExistThroughTheirChildrenOnly)
{
    RegistryHive hive;
    ASSERT_TRUE(hive.createKey(QStringLiteral("Software\\NALVO\\Printer")));
    EXPECT_TRUE(hive.hasKey(QStringLiteral("software")));
    EXPECT_TRUE(hive.hasKey(QStringLiteral("Software\\NALVO")));
    // Prefixes match by whole names only, so NAL does not match NALVO.
    EXPECT_FALSE(hive.hasKey(QStringLiteral("Software\\NAL")));
    EXPECT_FALSE(hive.hasKey(QStringLiteral("Software\\NALVO\\Printer\\KVR")));

    // A value can go into an implied parent, but never into a missing key.
    EXPECT_TRUE(hive.setValue(QStringLiteral("Software"), QStringLiteral("A"), quint32(1)));
    EXPECT_FALSE(hive.setValue(QStringLiteral("Other"), QStringLiteral("A"), quint32(1)));
    // The refused write did not create the key either.
    EXPECT_EQ(hive.value(QStringLiteral("Other"), QStringLiteral("A")), nullptr);
}

TEST(RegistryHive, RefusesPathsWithEmptyNames)
{
    // An empty path, a leading backslash, a trailing backslash and a doubled backslash each leave
    // an empty name.
    for (const char* path : {"", "\\Software", "Software\\", "Software\\\\NALVO"}) {
        SCOPED_TRACE(path);
        RegistryHive hive;
        EXPECT_FALSE(hive.createKey(QString::fromLatin1(path)));
        EXPECT_FALSE(hive.hasKey(QString::fromLatin1(path)));
        EXPECT_TRUE(hive.keys().empty());
    }
}
