/*
 * Tests SupportedDriverList, which reads a text list of driver names. The list is an optional run
 * of blank and comment lines, a count line, then one line per name. Only lines starting with the
 * maker word are stored, cut at a comma or a "//", into fixed slots. readText reads a string and
 * returns the result together with every stored name, so each case can compare both.
 */
#include "printer/supported_driver_list.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ReadResult
{
    int ok;
    std::vector<std::string> names;
};

// Takes a caller's list so a test can see what a second read leaves behind.
ReadResult readText(SupportedDriverList& list, const std::string& text)
{
    std::istringstream in(text);
    const int ok = list.ReadSupportedDrivers(in);
    std::vector<std::string> names;
    for (int k = 0; k < list.DriverCount(); ++k)
        names.emplace_back(list.driverName(k));
    return {ok, names};
}

ReadResult readText(const std::string& text)
{
    SupportedDriverList list;
    return readText(list, text);
}

using Names = std::vector<std::string>;

} // namespace

TEST(SupportedDriverList, LineSyntax)
{
    struct Case
    {
        const char* line;
        Names names;
    };
    // The count 9 sits above every line, so it never limits a case. Names must start with "NALVO"
    // at the first character. A leading "/" drops itself and the next character, and a "//" at the
    // start makes a comment. A comma or a later "//" ends the name, and a trailing carriage return
    // goes.
    const Case cases[] = {
        {"NALVO Lumen 7000,x", {"NALVO Lumen 7000"}},
        {"NALVO X,anything/else", {"NALVO X"}},
        {"NALVO Y // note", {"NALVO Y "}},
        {"nalvo Z", {}},
        {" NALVO Z", {}},
        {"/xNALVO W", {"NALVO W"}},
        {"/xNALVO W,old", {"NALVO W"}},
        {"//NALVO V", {}},
        // "/" and the next character go, leaving "ALVO V".
        {"/NALVO V", {}},
        {"/", {}},
        {"", {}},
        {"NALVO Lumen 9000\r", {"NALVO Lumen 9000"}},
        {"NALVO", {"NALVO"}},
        // 31 characters fit a 32-byte slot; 32 do not and the line is refused.
        {"NALVO 4567890123456789012345678", {"NALVO 4567890123456789012345678"}},
        {"NALVO 45678901234567890123456789", {}},
        {"NALVO 45678901234567890123456789,short", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ReadResult r = readText(std::string("9,\n") + c.line + "\n");
        EXPECT_EQ(r.ok, 1);
        EXPECT_EQ(r.names, c.names);
    }
}

TEST(SupportedDriverList, CountLine)
{
    // Five maker lines, with a comment and a foreign line between them that the count does not
    // include.
    const std::string fiveNames =
        "NALVO A\nNALVO B\n// comment\nNALVO C\nother line\nNALVO D\nNALVO E\n";
    struct Case
    {
        const char* countLine;
        int ok;
        int count;
    };
    // Leading spaces and a plus sign are taken, and text after a comma is ignored. A count above
    // the names found stops at the five there, as 7 and 256 do. A negative count reads but stores
    // nothing. 0, text, 257 and a number too large for int fail.
    const Case cases[] = {
        {"3", 1, 3},   {"2,", 1, 2},  {"  +4,ignored", 1, 4}, {"7, more than found", 1, 5},
        {"/x3", 1, 3}, {"256", 1, 5}, {"-1", 1, 0},           {"-300,", 1, 0},
        {"0", 0, 0},   {"abc", 0, 0}, {"257", 0, 0},          {"99999999999999999999", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countLine);
        // Blank and comment lines before the count line do not count.
        const ReadResult r =
            readText(std::string("\n// list\n/\n") + c.countLine + "\n" + fiveNames);
        EXPECT_EQ(r.ok, c.ok);
        ASSERT_EQ(static_cast<int>(r.names.size()), c.count);
        if (c.count > 0) {
            EXPECT_EQ(r.names.front(), "NALVO A");
        }
    }
}

TEST(SupportedDriverList, FileWithoutAnyLineFails)
{
    // Blank, comment and lone-slash lines leave no count line, so each read fails.
    for (const char* text : {"", "\n\n\n", "// only\n//comments\r\n", "/\n//\n"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(readText(text).ok, 0);
    }
}

TEST(SupportedDriverList, NeverStoresMoreThanItsSlots)
{
    // The count 256 admits 256 of the 400 lines; names 256 to 399 are dropped, and any index out
    // of range gives an empty name.
    std::string text = "256\n";
    for (int k = 0; k < 400; ++k)
        text += "NALVO Model " + std::to_string(k) + "\n";
    SupportedDriverList list;
    const ReadResult r = readText(list, text);
    EXPECT_EQ(r.ok, 1);
    ASSERT_EQ(r.names.size(), 256u);
    EXPECT_EQ(r.names.back(), "NALVO Model 255");
    EXPECT_EQ(list.driverName(256), "");
    EXPECT_EQ(list.driverName(-1), "");

    // A failed read leaves nothing of the earlier list behind.
    EXPECT_EQ(readText(list, "0\nNALVO A\n").ok, 0);
    EXPECT_EQ(list.DriverCount(), 0);
}

TEST(SupportedDriverList, CopiesNamesIntoSlots)
{
    SupportedDriverList list;
    ASSERT_EQ(
        readText(list, "3\nNALVO Lumen 7000\nNALVO Lumen 9000\nNALVO 4567890123456789012345678\n")
            .ok,
        1);
    std::vector<SupportedDriverList::Slot> buffer(2);
    // The '#' fill makes EXPECT_STREQ fail unless each copied name ends at its own terminator.
    for (auto& slot : buffer)
        slot.fill('#');
    // CopyDrivers copies no more names than the buffer has slots and returns how many it copied: 2
    // here, 3 for a buffer of MaxDrivers.
    EXPECT_EQ(list.CopyDrivers(buffer), 2);
    EXPECT_STREQ(buffer[0].data(), "NALVO Lumen 7000");
    EXPECT_STREQ(buffer[1].data(), "NALVO Lumen 9000");

    std::vector<SupportedDriverList::Slot> all(SupportedDriverList::MaxDrivers);
    EXPECT_EQ(list.CopyDrivers(all), 3);
    EXPECT_STREQ(all[2].data(), "NALVO 4567890123456789012345678");
}

TEST(SupportedDriverList, ReadsTheListFileOfAFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path path = folder.path().toStdString();
    SupportedDriverList list;
    // A folder without the list file reads as a failure.
    EXPECT_EQ(list.ReadSupportedDrivers(path), 0);

    // The folder overload reads qxqmpl.ini in that folder; CRLF line ends and a comment line
    // between names are handled as in the stream tests.
    std::ofstream(path / "qxqmpl.ini") << "2,\r\n// models of 2002\r\nNALVO Lumen 7000,x\r\n"
                                          "NALVO Lumen 9000\r\n";
    ASSERT_EQ(list.ReadSupportedDrivers(path), 1);
    ASSERT_EQ(list.DriverCount(), 2);
    EXPECT_EQ(list.driverName(0), "NALVO Lumen 7000");
    EXPECT_EQ(list.driverName(1), "NALVO Lumen 9000");
}
