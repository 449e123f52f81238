/*
 * Checks that stringText maps numbers from Str to their texts, gives empty text for numbers with
 * no entry, and keeps the two-line layout of the invalid file name message. Each test calls
 * stringText directly and shares no state.
 */
#include "strings/string_ids.h"
#include "strings/string_table.h"

#include <gtest/gtest.h>

#include <string>

TEST(StringTable, LooksTextsUpByNumber)
{
    struct Case {
        int id;
        std::string_view text;
    };
    const Case cases[] = {
        {Str::SupportedListFile, "qxqmpl.ini"},
        {Str::ProductTitle, "NALVO Quillmere"},
        {Str::OriginalName, "Original"},
        {Str::GeneralPaper, "General"},
        {Str::ChartFont, "Arial"},
        {Str::DateLocale, "1034"},
        {Str::OtherPrinterTable, "OtherPrinter"},
        {Str::SamplePicture, "SamplePic.jpg"},
        {Str::ErrorInvalidRgbTable, "Archivo de la tabla de ajustes RGB no válido. "},
        {Str::StepStandard, "Estándar"},
    };
    for (const Case& c : cases) {
        // Tags any failure with the case's id, so a mismatch shows which entry broke.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(stringText(c.id), c.text);
    }
}

TEST(StringTable, UnknownNumbersGiveEmptyText)
{
    for (int id : {0, -1, 100, 119, 132, 195, 100000})
        EXPECT_TRUE(stringText(id).empty()) << id;
}

TEST(StringTable, InvalidCharacterMessageListsTheRefusedCharactersOnItsSecondLine)
{
    const std::string text(stringText(Str::InvalidFileNameChars));
    const auto lineBreak = text.find('\n');
    // Stops here without a line break, since npos + 1 wraps to 0 and the checks below would read
    // the whole text.
    ASSERT_NE(lineBreak, std::string::npos);
    EXPECT_EQ(text.substr(0, lineBreak), "Hay caracteres no válidos en el nombre de archivo.");
    // The second line starts with exactly 31 spaces before the refused characters.
    EXPECT_EQ(text.substr(lineBreak + 1), std::string(31, ' ') + "/ \\ : * ? \" < > | .");
}
