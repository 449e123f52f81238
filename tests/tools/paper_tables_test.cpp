// The paper tables the build writes into the working folder: they load with
// the program's own reader and hold numbers the balance state can work with.

#include "engine/paper_table.h"
#include "engine/paper_table_choice.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

struct ShippedTable
{
    const char* name;
    std::vector<std::int32_t> keys; // the media numbers the driver knows them by
};

const ShippedTable kShipped[] = {
    {"Lumen 7000", {1, 2, 3, 999}},
    {"OtherPrinter", {999, 1, 2}},
};

void expectUsableRecord(const PaperRecord& record)
{
    int previousLevel = 256;
    for (int e = 0; e < PaperRecord::kEntryCount; ++e) {
        SCOPED_TRACE(testing::Message() << "entry " << e);
        const GrayPointEntry entry = record.entry(e);
        // Darker gray points sit at lower levels: the balance state's default
        // curve points come out in ascending order only then.
        EXPECT_LT(entry.level(), previousLevel);
        EXPECT_GE(entry.level(), 0);
        previousLevel = entry.level();
        EXPECT_GT(entry.detailStep(), 0);
        EXPECT_LT(entry.detailStep(), entry.standardStep());
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_LE(std::abs(entry.defaultColour(ch) - entry.level()), 4) << "channel " << ch;
    }
    EXPECT_EQ(record.entry(PaperRecord::kEntryCount - 1).level(), 0); // 100 % gray is black
    for (int ch = 0; ch < 3; ++ch) {
        SCOPED_TRACE(testing::Message() << "channel " << ch);
        EXPECT_EQ(record.d65Offset(0, ch), 0);
        EXPECT_EQ(record.d65Offset(255, ch), 0);
        for (int x = 1; x < PaperRecord::kLevelCount; ++x) {
            EXPECT_LE(std::abs(record.d65Offset(x, ch)), 8) << "level " << x;
            EXPECT_LE(std::abs(record.d65Offset(x, ch) - record.d65Offset(x - 1, ch)), 1)
                << "level " << x;
        }
    }
}

} // namespace

TEST(ShippedPaperTables, LoadAndHoldUsableRecords)
{
    for (const ShippedTable& shipped : kShipped) {
        SCOPED_TRACE(shipped.name);
        PaperTable table(QUILL_WORKDIR);
        ASSERT_TRUE(table.Load(shipped.name));
        const std::vector<PaperListEntry> list = table.paperList();
        std::vector<std::int32_t> keys;
        for (const PaperListEntry& paper : list) {
            keys.push_back(paper.key);
            EXPECT_FALSE(paper.name.empty());
        }
        EXPECT_EQ(keys, shipped.keys);
        for (const PaperListEntry& paper : list) {
            SCOPED_TRACE(paper.name);
            PaperRecord record;
            ASSERT_TRUE(table.FindRecord(paper.key, record));
            expectUsableRecord(record);
        }
    }
}

TEST(ShippedPaperTables, GenericTableStandsInForAModelWithoutOne)
{
    PaperTable table(QUILL_WORKDIR);
    EXPECT_FALSE(table.Load("Lumen 9000"));
    EXPECT_EQ(choosePaperTable(table, "Lumen 9000", AdjustmentStage::New, false), PaperTableChoice::FellBackToGeneric);
    PaperRecord general;
    ASSERT_TRUE(table.FindRecord(999, general));
    EXPECT_EQ(general.name(), "General");
}
