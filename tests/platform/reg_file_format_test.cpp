/*
 * Checks that RegFileFormat writes a RegistryHive as text, with a version header, a comment line
 * naming the root and one bracketed section per key, and reads such text back into a hive. Parsing
 * gives a ParseResult that holds either the hive or, on failure, the line where reading stopped.
 * The tests trace escapes, case merging and surrogate pairs through both directions, and check the
 * reported line for each kind of damaged text.
 */
#include "platform/reg_file_format.h"

#include <gtest/gtest.h>

namespace {

const QString kKey = QStringLiteral("Software\\NALVO\\Printer\\KVR");

RegistryHive parsed(const QByteArray& bytes)
{
    const RegFileFormat::ParseResult result = RegFileFormat::parse(bytes);
    // On a failed parse the helper still returns an empty hive, so the caller's own checks fail as
    // well instead of dereferencing nothing.
    EXPECT_TRUE(result.hive.has_value()) << "stopped at line " << result.errorLine;
    return result.hive.value_or(RegistryHive{});
}

} // namespace

TEST(RegFileFormat, WritesTheHiveFileLayout)
{
    RegistryHive hive;
    EXPECT_TRUE(hive.createKey(kKey));
    EXPECT_TRUE(hive.setValue(kKey, QStringLiteral("Flag"), quint32(10)));
    EXPECT_TRUE(
        hive.setValue(kKey, QStringLiteral("TonFN"), QStringLiteral("C:\\RGB\\\"Mí\" gris.ton")));
    EXPECT_TRUE(hive.createKey(QStringLiteral("Software\\Empty")));

    // Backslashes in a key path are doubled inside the brackets, and the dword 10 is written as
    // eight lower-case hex digits, 0000000a. Quotes and backslashes in strings gain a backslash,
    // and í goes out as its two UTF-8 bytes. Every section ends with a blank line, even one for a
    // key without values, and the implied parent Software gets no section of its own.
    const QByteArray expected = "WINE REGISTRY Version 2\n"
                                ";; All keys relative to HKEY_LOCAL_MACHINE\n"
                                "\n"
                                "[Software\\\\NALVO\\\\Printer\\\\KVR]\n"
                                "\"Flag\"=dword:0000000a\n"
                                "\"TonFN\"=\"C:\\\\RGB\\\\\\\"M\xc3\xad\\\" gris.ton\"\n"
                                "\n"
                                "[Software\\\\Empty]\n"
                                "\n";
    EXPECT_EQ(RegFileFormat::serialize(hive, QStringLiteral("HKEY_LOCAL_MACHINE")), expected);
}

TEST(RegFileFormat, RoundTripKeepsEveryCharacterAndNumber)
{
    const QString awkwardKey = QStringLiteral("Software\\[Odd] \"Key\"\\Sub");
    // The hex-looking case puts the digits beef right after control character 2, so whatever
    // escape the writer uses for that character must not take those digits into it when read back.
    const struct
    {
        const char* name;
        RegistryHive::Value value;
    } cases[] = {
        {"zero", quint32(0)},
        {"max", quint32(0xFFFFFFFFu)},
        {"empty", QString()},
        {"escapes", QStringLiteral("back\\slash \"quoted\" line\nbreak\ttab\rreturn")},
        {"controls", QString(QChar(1)) + QChar(0x1f) + QChar(0x7f) + QStringLiteral("end")},
        {"hex-looking after control", QString(QChar(2)) + QStringLiteral("beef")},
        {"utf8", QStringLiteral("Archivo no válido ¿Quiere? ñ € 日本")},
        {"brackets", QStringLiteral("[not a key]")},
    };
    RegistryHive hive;
    EXPECT_TRUE(hive.createKey(awkwardKey));
    for (const auto& c : cases)
        EXPECT_TRUE(hive.setValue(awkwardKey, QString::fromUtf8(c.name), c.value));

    const RegistryHive back =
        parsed(RegFileFormat::serialize(hive, QStringLiteral("HKEY_CURRENT_USER")));
    ASSERT_EQ(back.keys().size(), 1u);
    EXPECT_EQ(back.keys()[0].path, awkwardKey);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RegistryHive::Value* value = back.value(awkwardKey, QString::fromUtf8(c.name));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, c.value);
    }
}

TEST(RegFileFormat, ReadsHandWrittenFiles)
{
    // Comments, metadata lines, time stamps after sections, CRLF line ends,
    // upper-case and short hex, and a key given twice all read as expected.
    const QByteArray text = "WINE REGISTRY Version 2\r\n"
                            ";; All keys relative to \\\\Machine\r\n"
                            "#arch=win32\r\n"
                            "\r\n"
                            "[Software\\\\NALVO] 1700000000\r\n"
                            "#time=1d9e1c2d3e4f5a6\r\n"
                            "\"Flag\"=dword:0000001F\r\n"
                            "\"Short\"=dword:a\r\n"
                            "  \"Spaced\"=\"  kept  \"  \r\n"
                            "[Software\\\\Other]\r\n"
                            "[software\\\\nalvo]\r\n"
                            "\"flag\"=dword:00000002\r\n"
                            "\"Code\"=\"\\x41\\x00e9\"\r\n"
                            "\"Pair\"=\"\\xd83d\\xde00\"\r\n";
    const RegistryHive hive = parsed(text);
    const QString key = QStringLiteral("SOFTWARE\\nalvo");
    // The lower-case section merges into the first one: its flag=2 replaces Flag=0x1F, and the key
    // keeps the spelling it was first read with, so any case of the names finds it.
    EXPECT_EQ(*hive.value(key, QStringLiteral("FLAG")), RegistryHive::Value(quint32(2)));
    // dword:a is a single hex digit, read as 10.
    EXPECT_EQ(*hive.value(key, QStringLiteral("short")), RegistryHive::Value(quint32(10)));
    // Blanks outside the quotes are dropped; those inside are kept.
    EXPECT_EQ(*hive.value(key, QStringLiteral("Spaced")),
              RegistryHive::Value(QStringLiteral("  kept  ")));
    // Each \x escape reads the hex digits that follow it: 41 gives A, and 00e9 gives é.
    EXPECT_EQ(*hive.value(key, QStringLiteral("Code")),
              RegistryHive::Value(QStringLiteral("A\u00e9")));
    // Two escapes that make one character together are that character.
    EXPECT_EQ(*hive.value(key, QStringLiteral("Pair")),
              RegistryHive::Value(QStringLiteral("\U0001F600")));
    EXPECT_TRUE(hive.hasKey(QStringLiteral("Software\\Other")));
    EXPECT_EQ(hive.keys().size(), 2u);
}

TEST(RegFileFormat, NoBytesIsAnEmptyHive)
{
    // Zero bytes need no header, unlike the blank-lines case below, which fails.
    const RegFileFormat::ParseResult result = RegFileFormat::parse(QByteArray());
    ASSERT_TRUE(result.hive.has_value());
    EXPECT_TRUE(result.hive->keys().empty());
}

TEST(RegFileFormat, DamagedTextIsUnreadableAtItsLine)
{
    const QByteArray header = "WINE REGISTRY Version 2\n[Software\\\\Key]\n";
    const struct
    {
        const char* what;
        QByteArray text;
        int line;
    } cases[] = {
        {"no header", "[Software\\\\Key]\n\"A\"=dword:1\n", 1},
        {"only blank lines", "\n\n", 3},
        {"other header", "REGEDIT4\n", 1},
        {"value before any key", "WINE REGISTRY Version 2\n\"A\"=dword:1\n", 2},
        {"unterminated string", header + "\"A\"=\"text\n", 3},
        {"cut after a backslash", header + "\"A\"=\"text\\", 3},
        {"unknown escape", header + "\"A\"=\"\\q\"\n", 3},
        {"empty hex escape", header + "\"A\"=\"\\xg\"\n", 3},
        {"text after the string", header + "\"A\"=\"x\" y\n", 3},
        {"dword too long", header + "\"A\"=dword:123456789\n", 3},
        {"dword not hex", header + "\"A\"=dword:12z4\n", 3},
        {"dword empty", header + "\"A\"=dword:\n", 3},
        {"unknown type", header + "\"A\"=hex:01,02\n", 3},
        {"no equals sign", header + "\"A\" \"x\"\n", 3},
        {"stray line", header + "garbage\n", 3},
        {"empty key name", "WINE REGISTRY Version 2\n[Software\\\\\\\\Key]\n", 2},
        {"unterminated section", "WINE REGISTRY Version 2\n[Software\n", 2},
        {"text after section", "WINE REGISTRY Version 2\n[Software] x\n", 2},
        {"invalid UTF-8", header + "\"A\"=\"\xc3\x28\"\n", 3},
        // Half a character cannot be saved again unchanged.
        {"lone high surrogate", header + "\"A\"=\"x\\xD800y\"\n", 3},
        {"lone low surrogate in a name", header + "\"\\xdfff\"=dword:1\n", 3},
        {"surrogates the wrong way round", header + "\"A\"=\"\\xde00\\xd83d\"\n", 3},
        {"high surrogate at the end", header + "\"A\"=\"\\xdbff\"\n", 3},
        {"lone surrogate in a key", "WINE REGISTRY Version 2\n[Software\\\\\\xd800]\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RegFileFormat::ParseResult result = RegFileFormat::parse(c.text);
        // A failed parse gives no hive at all, not part of one.
        EXPECT_FALSE(result.hive.has_value());
        EXPECT_EQ(result.errorLine, c.line);
    }
}
