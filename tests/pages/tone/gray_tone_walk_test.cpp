// A gray tone as a user makes one from the main window, with a gray balance
// file in force: start the gray tone page, create a tone from "Neutro", tick
// cyan then magenta, drag magenta's middle point to the top, save, print the
// gray tone chart and go back. The saved tone and the gray balance file the
// driver applies are then read back.

#include "app/main_window_fixture.h"
#include "files/gray_tone_file.h"
#include "pages/tone/gray_tone_page.h"
#include "strings/string_ids.h"
#include "tone_page_mouse.h"

#include <QStackedWidget>

namespace {

class GrayToneWalkTest : public ::testing::Test, public MainWindowSetup
{
protected:
    GrayToneWalkTest()
    {
        usePrinters({testPrinter(QStringLiteral("Estudio"),
                                 QStringLiteral(QUILL_WORKDIR "/driver/x.ppd"))});
        m_factories.grayTone = [](PageRegistry& registry, WizardSession& balance,
                                  WizardSession& tone) {
            return std::make_unique<GrayTonePage>(registry, balance, tone);
        };
    }

    // A gray balance file whose green and blue curves stay below the
    // amounts of a strong tone in the dark half, so that the merge must
    // hold them at 0.
    ChannelTables writeDarkBalance(const QString& name)
    {
        ChannelTables tables{};
        CurveTables curves{};
        for (int x = 0; x < 256; ++x) {
            tables[0][x] = std::uint8_t(x);
            tables[1][x] = std::uint8_t(x < 200 ? x / 40 : x);
            tables[2][x] = std::uint8_t(255 - x);
            for (int c = 0; c < 3; ++c)
                curves[c][x] = tables[c][x];
        }
        QDir().mkpath(modelFile(QStringLiteral("RGB"), {}));
        GrayBalanceFile file;
        file.writeHeader(kModel, QStringLiteral("Oscuro"));
        file.setValues({AdjustmentStage::FourPoints, GrayType::Standard, CurveMode::Rgb,
                        PaperTableUse::ModelTable, 2, QStringLiteral("Papel Mate Extra")});
        file.setCurrentCurves(curves);
        file.setFinalTables(curves);
        EXPECT_TRUE(file.Write(modelFile(QStringLiteral("RGB"), name), false));
        return tables;
    }

    MainWindow::PageFactories m_factories;
};

TEST_F(GrayToneWalkTest, FromNeutroToASavedToneMergedIntoTheGrayBalanceInForce)
{
    const ChannelTables current = writeDarkBalance(QStringLiteral("Oscuro.ton"));
    ASSERT_TRUE(open(m_factories));
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Oscuro")));
    ASSERT_EQ(shown("toneList"), QStringLiteral("Neutro"));

    press("startTone");
    ASSERT_NE(dynamic_cast<GrayTonePage*>(page()), nullptr);
    press("createButton");
    tickColour(*on<QRadioButton>("cyanButton"));
    tickColour(*on<QRadioButton>("magentaButton"));
    dragOnGraph(*on<CurveGraphWidget>("graph"), {kMiddleX, kZeroY}, {kMiddleX, kTopY});
    press("saveButton");

    GrayToneFile tone;
    ASSERT_TRUE(tone.Read(modelFile(QStringLiteral("GAP"), QStringLiteral("Neutro01.gap"))));
    ChannelTable magenta{};
    ASSERT_TRUE(tone.table(1, magenta));
    EXPECT_EQ(magenta[kMiddleLevel], 8);
    EXPECT_EQ(magenta[0], 0);
    EXPECT_EQ(magenta[255], 0);
    EXPECT_EQ(tone.channelFlag(0), 1);
    EXPECT_EQ(tone.channelFlag(1), 1);
    EXPECT_EQ(tone.channelFlag(2), 0);

    press("printButton");
    ASSERT_FALSE(m_layout.prints.empty());
    EXPECT_EQ(m_layout.prints.back().chartType, 5);
    EXPECT_EQ(m_layout.prints.back().content.toneFileName, QStringLiteral("Neutro01.gap"));
    EXPECT_EQ(QDir(path(QStringLiteral("prints")))
                  .entryList({QStringLiteral("*.pdf")}, QDir::Files)
                  .size(),
              1);

    press("mainButton");
    EXPECT_TRUE(widget("balanceList")->isVisible());
    EXPECT_EQ(shown("toneList"), QStringLiteral("Neutro01"));
    EXPECT_EQ(m_messages.ids(), std::vector<int>{Str::AskSaveFile});

    const QString balancePath = modelFile(QStringLiteral("RGB"), QStringLiteral("Oscuro.ton"));
    EXPECT_EQ(choice(AdjustmentKind::Ton), balancePath);
    GrayBalanceFile merged;
    ASSERT_TRUE(merged.Read(balancePath));
    EXPECT_TRUE(merged.mergedTonePath().endsWith(QStringLiteral("GAP/Neutro01.gap")));
    const ChannelTables finals = merged.finalTables();
    int held = 0;
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        ChannelTable amounts{};
        ASSERT_TRUE(tone.table(c, amounts));
        for (int x = 0; x < 256; ++x) {
            EXPECT_EQ(finals[c][x], std::clamp(current[c][x] - amounts[x], 0, 255)) << x;
            held += current[c][x] < amounts[x];
        }
    }
    EXPECT_GT(held, 0) << "the walk meets the clamp at 0";
    EXPECT_EQ(finals[1][kMiddleLevel], 0);
}

} // namespace
