#include "platform/ppd_lines.h"

#include <QByteArrayList>
#include <gtest/gtest.h>

// Every line once, in order, whatever the line ends; an empty line stays a line.
TEST(PpdLines, VisitsEveryLineWithoutItsLineFeed)
{
    const struct
    {
        QByteArray text;
        QByteArrayList lines;
    } cases[] = {
        {"", {}},
        {"*PPD-Adobe: \"4.3\"", {"*PPD-Adobe: \"4.3\""}},
        {"*A: 1\n\n*B: 2\n", {"*A: 1", "", "*B: 2"}},
        {"*A: 1\r\n*B: 2", {"*A: 1\r", "*B: 2"}},
    };
    for (const auto& c : cases) {
        QByteArrayList lines;
        PpdLines::forEach(c.text, [&](QByteArrayView line) { lines << line.toByteArray(); });
        EXPECT_EQ(lines, c.lines) << c.text.constData();
    }
}

// Only a line of exactly that main keyword has a value; quotes and blanks
// around the value go, blanks inside it stay.
TEST(PpdLines, ReadsTheValueOfALineOfTheKeywordOnly)
{
    const struct
    {
        const char* line;
        std::optional<QString> value;
    } cases[] = {
        {"*NickName: \"NALVO Lumen 7000\"", QStringLiteral("NALVO Lumen 7000")},
        {"*NickName:\"NALVO Lumen 7000\"\r", QStringLiteral("NALVO Lumen 7000")},
        {"*NickName: \" Estudio P900 \" ", QStringLiteral("Estudio P900")},
        {"*NickName: Off", QStringLiteral("Off")},
        {"*NickName: \"\"", QString()},
        {"*NickName: \"", QStringLiteral("\"")},
        {"*NickName:", QString()},
        {"*NickNames: \"NALVO Lumen 7000\"", std::nullopt},
        {"*NickName \"NALVO Lumen 7000\"", std::nullopt},
        {"*NickName", std::nullopt},
        {"NickName: \"NALVO Lumen 7000\"", std::nullopt},
        {" *NickName: \"NALVO Lumen 7000\"", std::nullopt},
        {"*ShortNickName: \"NALVO Lumen 7000\"", std::nullopt},
        {"*OpenUI *NickName: PickOne", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PpdLines::value(c.line, "NickName"), c.value) << c.line;
}
