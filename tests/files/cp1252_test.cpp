// Text in the record files is Windows-1252: one byte per character.

#include "files/cp1252.h"

#include <gtest/gtest.h>

// Each of the 256 bytes becomes one character and encodes back to the same byte, with nothing
// lost.
TEST(Cp1252, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = fromCp1252(all);
    EXPECT_EQ(text.size(), 256);
    bool complete = false;
    EXPECT_EQ(toCp1252(text, &complete), all);
    EXPECT_TRUE(complete);
}

TEST(Cp1252, MapsTheWindowsCharactersAndRefusesOthers)
{
    struct Case
    {
        QString text;
        QByteArray bytes;
        bool complete;
    };
    const Case cases[] = {
        {"año", "a\xF1o", true},
        {"€ – “x”", "\x80 \x96 \x93x\x94", true},
        {"Œ š Ÿ", "\x8C \x9A \x9F", true},
        {"漢字", "??", false},
        {QString::fromUtf8("a\xF0\x9F\x98\x80"
                           "b"),
         "a?b", false}, // one character, one '?'
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Starts the flag at the opposite of the expected value, so the test shows that toCp1252
        // sets it either way.
        bool complete = !c.complete;
        // Each character outside the encoding becomes one '?'.
        EXPECT_EQ(toCp1252(c.text, &complete), c.bytes);
        EXPECT_EQ(complete, c.complete);
        // fitsCp1252 must agree with the completeness flag.
        EXPECT_EQ(fitsCp1252(c.text), c.complete);
    }
}
