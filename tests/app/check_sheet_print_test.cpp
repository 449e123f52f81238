// The main window's two sheets that check the correction in force: the
// before-and-after proof and the ring-around take the final tables of the
// chosen gray balance file, gray tone merged in, as the printer would.

#include "engine/paper_table_choice.h"
#include "engine/ring_around.h"
#include "main_window_fixture.h"
#include "modal_answer.h"

#include <QComboBox>

namespace {

// Joins the gtest fixture with MainWindowSetup, so each test gets the window helpers
// (writeBalance, open, choose, click), the sheets printed in m_layout and the messages shown in
// m_messages.
class CheckSheetPrintTest : public ::testing::Test, public MainWindowSetup
{
protected:
    // Reads the gray balance file back from the model's RGB folder, as the merge left it on disk,
    // and returns its final tables; a failed read is recorded by EXPECT_TRUE, and the tables of
    // the unread file are still returned.
    ChannelTables finalsOf(const QString& name)
    {
        GrayBalanceFile file;
        EXPECT_TRUE(file.Read(modelFile(QStringLiteral("RGB"), name)));
        return file.finalTables();
    }
    // Same read, but returns the current curves, which leave out the merged gray tone; the
    // ring-around test compares them with the finals to show that the tone changed something.
    ChannelTables currentsOf(const QString& name)
    {
        GrayBalanceFile file;
        EXPECT_TRUE(file.Read(modelFile(QStringLiteral("RGB"), name)));
        return file.currentCurves();
    }
    // The last sheet printed, of the given type.
    const ChartRequest* printed(ChartType chartType)
    {
        // Only the newest print counts: if the last sheet is of another type, an earlier sheet of
        // the wanted type is ignored and nullptr is returned.
        if (m_layout.prints.empty() || m_layout.prints.back().chartType != codeValue(chartType))
            return nullptr;
        return &m_layout.prints.back().content;
    }
};

} // namespace

TEST_F(CheckSheetPrintTest, TheRingAroundIsTheFileInForceWithItsToneMerged)
{
    writeBalance(QStringLiteral("Mate.ton"), QStringLiteral("para mate"), 2);
    writeModelTone(QStringLiteral("Calido.gap"));
    ASSERT_TRUE(open());
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Mate")));
    ASSERT_TRUE(choose("toneList", QStringLiteral("Calido")));
    const ChannelTables finals = finalsOf(QStringLiteral("Mate.ton"));
    // If the two were equal, the print would pass even if it ignored the tone.
    ASSERT_NE(finals, currentsOf(QStringLiteral("Mate.ton"))) << "the tone was not merged";

    click("printRingAround");
    EXPECT_TRUE(m_messages.ids().empty());
    const ChartRequest* ring = printed(ChartType::RingAround);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->balanceFileName, QStringLiteral("Mate.ton"));
    EXPECT_EQ(ring->paperName, QStringLiteral("Papel Mate Extra"));
    // The expected ring-around is rebuilt from record 2 of the paper table loaded for this printer
    // at the four-point stage, using the same finals, and then compared point by point with the
    // printed one.
    PaperTable table;
    PaperRecord paper;
    ASSERT_EQ(choosePaperTable(table, "Lumen 7000", AdjustmentStage::FourPoints, false),
              PaperTableChoice::Loaded);
    ASSERT_TRUE(table.FindRecord(2, paper));
    const auto expected = RingAround::make(paper, finals);
    for (int p = 0; p < RingAround::PointCount; ++p) {
        EXPECT_EQ(ring->ringAround[p].grayPoint, expected[p].grayPoint);
        EXPECT_EQ(ring->ringAround[p].patches, expected[p].patches) << p;
    }
}

TEST_F(CheckSheetPrintTest, TheProofsLeftHalfIsNoGrayBalanceOrTheFileTheDialogNames)
{
    writeBalance(QStringLiteral("Mate.ton"), QStringLiteral("para mate"), 2);
    writeBalance(QStringLiteral("Viejo.ton"), QStringLiteral("el anterior"), 2);
    writeModelTone(QStringLiteral("Calido.gap"));
    ASSERT_TRUE(open());
    // Viejo is merged with the tone once, then Mate is the file in force.
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Viejo")));
    ASSERT_TRUE(choose("toneList", QStringLiteral("Calido")));
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Mate")));
    ASSERT_TRUE(choose("toneList", QStringLiteral("Neutro")));
    const struct
    {
        const char* name;
        QString left;     // what the dialog is answered with
        QString fileName; // the left half's file
        ChannelTables tables;
    } cases[] = {
        {"no gray balance", QStringLiteral("Sin balance de grises"), QString(),
         ChartRequest::identityTables()},
        {"an earlier file", QStringLiteral("Viejo"), QStringLiteral("Viejo.ton"),
         finalsOf(QStringLiteral("Viejo.ton"))},
    };
    // The two cases must differ, or a wrong left half could pass in one of them; Viejo differs
    // because the Calido tone was merged into it before Mate was chosen.
    ASSERT_NE(cases[1].tables, cases[0].tables);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList offered;
        // Answers the proof dialog when it opens: records every entry of its combo box, selects
        // the case's left half and accepts.
        ModalAnswer answer([&](QDialog& dialog) {
            auto* box = dialog.findChild<QComboBox*>();
            ASSERT_NE(box, nullptr);
            for (int i = 0; i < box->count(); ++i)
                offered << box->itemText(i);
            box->setCurrentText(c.left);
            dialog.accept();
        });
        click("printProof");
        EXPECT_TRUE(answer.answered());
        // The left halves offered are no gray balance and the other balance files; Mate, the right
        // half in force, is not among them.
        EXPECT_EQ(offered, (QStringList{QStringLiteral("Sin balance de grises"),
                                        QStringLiteral("Original"), QStringLiteral("Viejo")}));
        const ChartRequest* proof = printed(ChartType::BeforeAfterProof);
        ASSERT_NE(proof, nullptr);
        EXPECT_EQ(proof->proof[0].fileName, c.fileName);
        EXPECT_EQ(proof->proof[0].tables, c.tables);
        EXPECT_EQ(proof->proof[1].fileName, QStringLiteral("Mate.ton"));
        EXPECT_EQ(proof->proof[1].tables, finalsOf(QStringLiteral("Mate.ton")));
        EXPECT_EQ(proof->testPictureName, QStringLiteral("SamplePic.jpg"));
    }
    // Cancelling the dialog prints nothing.
    m_layout.prints.clear();
    ModalAnswer cancel([](QDialog& dialog) { dialog.reject(); });
    click("printProof");
    EXPECT_TRUE(cancel.answered());
    EXPECT_TRUE(m_layout.prints.empty());
    EXPECT_TRUE(m_messages.ids().empty());
}
