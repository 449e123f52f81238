/*
 * Tests loading paper tables from .tct files in a folder and choosing which table a job uses.
 * Files are built in memory: a header of PaperTable::kRecordsOffset bytes with a little-endian
 * 32-bit record count at kCountOffset, then whole PaperRecords back to back. A fixture gives each
 * test its own temporary folder and removes it afterwards. Load reads one named file and either
 * fills the table or leaves it empty. FindRecord and FindLevels then look records up by key, and
 * choosePaperTable picks between the named table and a generic one using the job's adjustment
 * stage.
 */
#include "engine/paper_table.h"
#include "engine/paper_table_choice.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Levels fall 12 per entry: 240, 228, and so on down to 12 at entry 19.
PaperRecord makeRecord(std::int32_t key, const std::string& name, int firstLevel = 240)
{
    PaperRecord record;
    record.setKey(key);
    EXPECT_TRUE(record.setName(name));
    for (int e = 0; e < PaperRecord::kEntryCount; ++e) {
        GrayPointEntry entry;
        entry.setLevel(firstLevel - 12 * e);
        EXPECT_TRUE(record.setEntry(e, entry));
    }
    return record;
}

// The bytes of a table file: a header whose count says `count`, then the
// records, then `extra` bytes; `keep` cuts the file to that many bytes.
std::vector<char> tableBytes(std::int32_t count, const std::vector<PaperRecord>& records,
                             std::size_t extra = 0, std::size_t keep = SIZE_MAX)
{
    // The header is filled with 0x5A, so a load that reads more than the count from it would show
    // up.
    std::vector<char> bytes(PaperTable::kRecordsOffset, 0x5A); // header bytes are not read
    for (int i = 0; i < 4; ++i)
        bytes[PaperTable::kCountOffset + i] =
            static_cast<char>(static_cast<std::uint32_t>(count) >> (8 * i));
    for (const PaperRecord& r : records)
        bytes.insert(bytes.end(), r.bytes().begin(), r.bytes().end());
    // Trailing zero bytes are added first, then the file is cut to keep bytes, so a cut can land
    // inside a record.
    bytes.resize(bytes.size() + extra, 0);
    bytes.resize(std::min(keep, bytes.size()));
    return bytes;
}

class PaperTableTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named after the suite and the test, so tests never share files; it is
        // removed first in case a crashed run left it behind.
        m_folder = fs::path(testing::TempDir()) /
                   (std::string("paper_table_") + info->test_suite_name() + "_" + info->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    void write(const std::string& name, const std::vector<char>& bytes) const
    {
        // Writes name.tct in binary mode, so the bytes reach the file unchanged.
        std::ofstream(m_folder / (name + ".tct"), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path m_folder;
};

} // namespace

TEST_F(PaperTableTest, LoadsRecordsInFileOrderAndFindsThemByKey)
{
    const PaperRecord glossy = makeRecord(3, "Brillo");
    PaperRecord matte = makeRecord(1, "Mate");
    GrayPointEntry odd;
    // FindLevels must return only the low byte, 42.
    odd.setLevel(0x100 + 42); // records are not validated: the low byte is what counts
    EXPECT_TRUE(matte.setEntry(5, odd));
    write("Lumen 7000", tableBytes(2, {glossy, matte}));

    PaperTable table(m_folder);
    ASSERT_TRUE(table.Load("Lumen 7000"));
    const std::vector<PaperListEntry> list = table.paperList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].key, 3);
    EXPECT_EQ(list[0].name, "Brillo");
    EXPECT_EQ(list[1].key, 1);
    EXPECT_EQ(list[1].name, "Mate");

    PaperRecord found;
    ASSERT_TRUE(table.FindRecord(1, found));
    EXPECT_EQ(found.bytes(), matte.bytes());

    std::array<std::uint8_t, 20> levels{};
    ASSERT_TRUE(table.FindLevels(1, levels));
    EXPECT_EQ(levels[0], 240);
    EXPECT_EQ(levels[5], 42);
    EXPECT_EQ(levels[19], 240 - 12 * 19);

    // A missed key resets the out record to a blank one and zeroes the levels.
    EXPECT_FALSE(table.FindRecord(2, found));
    EXPECT_EQ(found.bytes(), PaperRecord().bytes());
    EXPECT_FALSE(table.FindLevels(2, levels));
    EXPECT_EQ(levels, (std::array<std::uint8_t, 20>{}));
}

TEST_F(PaperTableTest, DuplicateKeysFindTheFirstRecord)
{
    write("T", tableBytes(3, {makeRecord(5, "Primero", 250), makeRecord(6, "Otro"),
                              makeRecord(5, "Segundo", 200)}));
    PaperTable table(m_folder);
    ASSERT_TRUE(table.Load("T"));
    PaperRecord found;
    ASSERT_TRUE(table.FindRecord(5, found));
    EXPECT_EQ(found.name(), "Primero");
    std::array<std::uint8_t, 20> levels{};
    ASSERT_TRUE(table.FindLevels(5, levels));
    EXPECT_EQ(levels[0], 250);
    EXPECT_EQ(table.paperList().size(), 3u);
}

// Every file shape a table can arrive in, good or hostile. A failed load must
// give an empty table, never a partly read one, and nothing may allocate more
// than the file itself backs.
TEST_F(PaperTableTest, CountsAndSizesFromTheFileAreTrustedOnlyAsFarAsTheFileGoes)
{
    const PaperRecord a = makeRecord(1, "A");
    const PaperRecord b = makeRecord(2, "B");
    struct Case
    {
        const char* what;
        std::vector<char> bytes;
        bool loads;
        std::size_t records;
    };
    // Each record is 3460 bytes after a 260-byte header, so 260 + 2 × 3460 − 1 cuts one byte off
    // the second record. Negative counts read as zero records. A count larger than the file's
    // records fails the whole load.
    const Case cases[] = {
        {"count 0, exactly the header", tableBytes(0, {}), true, 0},
        {"count 0 with records after it", tableBytes(0, {a, b}), true, 0},
        {"negative count", tableBytes(-1, {a}), true, 0},
        {"most negative count", tableBytes(INT32_MIN, {a}), true, 0},
        {"count matches", tableBytes(2, {a, b}), true, 2},
        {"bytes after the records", tableBytes(1, {a, b}, 7), true, 1},
        {"count beyond the records", tableBytes(3, {a, b}), false, 0},
        {"last record cut short", tableBytes(2, {a, b}, 0, 260 + 2 * 3460 - 1), false, 0},
        {"huge count", tableBytes(INT32_MAX, {a, b}), false, 0},
        // 1241321 × 3460 wraps a 32-bit size to 3364, less than the one record there.
        {"count whose size wraps 32 bits", tableBytes(1241321, {a}), false, 0},
        {"header cut short", tableBytes(0, {}, 0, 259), false, 0},
        {"empty file", {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("Case", c.bytes);
        PaperTable table(m_folder);
        EXPECT_EQ(table.Load("Case"), c.loads);
        EXPECT_EQ(table.recordCount(), c.records);
        EXPECT_EQ(table.paperList().size(), c.records);
        PaperRecord found;
        // Every case's first record has key 1, so finding it shows whether anything loaded.
        EXPECT_EQ(table.FindRecord(1, found), c.records > 0);
    }
}

TEST_F(PaperTableTest, FailedLoadAfterAGoodOneLeavesTheTableEmpty)
{
    write("Good", tableBytes(1, {makeRecord(1, "A")}));
    write("Short", tableBytes(4, {makeRecord(7, "B")}));
    // A folder named Folder.tct cannot be read as a table file.
    fs::create_directory(m_folder / "Folder.tct");
    PaperTable table(m_folder);
    // Each bad load follows a good one, showing that the earlier records are dropped.
    for (const char* bad : {"Short", "Missing", "Folder"}) {
        SCOPED_TRACE(bad);
        ASSERT_TRUE(table.Load("Good"));
        ASSERT_EQ(table.recordCount(), 1u);
        EXPECT_FALSE(table.Load(bad));
        EXPECT_EQ(table.recordCount(), 0u);
        PaperRecord found;
        EXPECT_FALSE(table.FindRecord(1, found));
        EXPECT_FALSE(table.FindRecord(7, found));
    }
}

TEST_F(PaperTableTest, WithoutAFolderTheProcesssCurrentFolderIsRead)
{
    write("Here", tableBytes(1, {makeRecord(4, "Aqui")}));
    const fs::path previous = fs::current_path();
    // With no folder given, Load looks in the working directory; it is restored before the asserts
    // so a failure cannot leave it changed.
    fs::current_path(m_folder);
    PaperTable table;
    const bool loaded = table.Load("Here");
    fs::current_path(previous);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(table.paperList().at(0).name, "Aqui");
}

TEST_F(PaperTableTest, ChoosingTheTable)
{
    struct Case
    {
        const char* what;
        bool ownTable;
        bool genericTable;
        int stage;
        bool madeWithGeneric;
        PaperTableChoice result;
        const char* firstPaper; // tells which table got loaded
    };
    // Stage 0 is a new job: it uses its own table, falls back to the generic one without it, and
    // ignores the flag. A continued job uses the generic table when the flag is set or at stage 4,
    // otherwise its own. A missing table fails there instead of falling back.
    const Case cases[] = {
        {"new job, own table", true, true, 0, false, PaperTableChoice::Loaded, "Propio"},
        {"new job, flag ignored", true, true, 0, true, PaperTableChoice::Loaded, "Propio"},
        {"new job, no own table", false, true, 0, false, PaperTableChoice::FellBackToGeneric,
         "General"},
        {"new job, no table at all", false, false, 0, false, PaperTableChoice::Failed, ""},
        {"continued on own table", true, true, 2, false, PaperTableChoice::Loaded, "Propio"},
        {"continued, made with generic", true, true, 1, true, PaperTableChoice::Loaded, "General"},
        {"continued from curve editor", true, true, 4, false, PaperTableChoice::Loaded, "General"},
        {"continued, own table gone", false, true, 3, false, PaperTableChoice::Failed, ""},
        {"continued, generic gone", true, false, 4, false, PaperTableChoice::Failed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are cleared so each case sees only the tables it writes.
        fs::remove(m_folder / "Lumen 7000.tct");
        fs::remove(m_folder / "OtherPrinter.tct");
        if (c.ownTable)
            write("Lumen 7000", tableBytes(1, {makeRecord(1, "Propio")}));
        if (c.genericTable)
            write("OtherPrinter", tableBytes(1, {makeRecord(999, "General")}));

        PaperTable table(m_folder);
        EXPECT_EQ(choosePaperTable(table, "Lumen 7000", static_cast<AdjustmentStage>(c.stage),
                                   c.madeWithGeneric), c.result);
        const auto list = table.paperList();
        // An empty name stands for nothing loaded.
        EXPECT_EQ(list.empty() ? std::string() : list[0].name, c.firstPaper);
    }
}
