// The program's main task as a user does it: from the main window on the
// virtual spooler, start a gray balance, pick a paper, print the four-point
// reference chart, type the four chart numbers, save under a new name, print
// the result chart and go back to the main window. The saved file is then
// read byte by byte and compared with what the engine makes of the same
// choices.

#include "engine/balance_state.h"
#include "engine/channel_curve.h"
#include "engine/paper_table.h"
#include "files/gray_tone_file.h"
#include "gray_balance_walk.h"
#include "pages/graybalance/four_point_adjust_page.h"
#include "pages/graybalance/four_point_print_page.h"
#include "strings/string_ids.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

struct WalkCase
{
    const char* name;
    Qt::KeyboardModifiers keys; // held while pressing the first "Siguiente"
    int grayType;
    std::array<int, 4> numbers; // typed into the boxes, darkest point first
};

class GrayBalanceWalkTest : public ::testing::TestWithParam<WalkCase>, public GrayBalanceWalk
{
protected:
    static constexpr std::array<int, 4> kPoints = {18, 14, 9, 4}; // darkest first
};

TEST_P(GrayBalanceWalkTest, FromTheMainWindowToASavedFileInForce)
{
    const WalkCase& walk = GetParam();
    ASSERT_TRUE(open(m_factories));
    ASSERT_TRUE(choose("balanceList", QStringLiteral("***Sin Ajustes***")));

    // Start, and the second paper of the model's table.
    press("startBalance");
    ASSERT_NE(dynamic_cast<GrayBalanceStartPage*>(page()), nullptr);
    auto* papers = on<QComboBox>("paperList");
    ASSERT_GE(papers->count(), 2);
    papers->setFocus();
    QTest::keyClick(papers, Qt::Key_Down);
    const int paperKey = papers->currentData().toInt();
    const QString paperName = papers->currentText();
    press("fourPointsButton", walk.keys);
    ASSERT_NE(dynamic_cast<FourPointPrintPage*>(page()), nullptr);

    // The reference chart comes out without the correction in force, and the
    // page moves on by itself.
    press("printButton");
    ASSERT_EQ(sheets().size(), 1);
    EXPECT_EQ(pagesIn(sheets()[0]), 1);
    EXPECT_FALSE(balanceInForce().has_value());
    ASSERT_NE(dynamic_cast<FourPointAdjustPage*>(page()), nullptr);
    EXPECT_EQ(on("grayTypeLabel")->isVisible(), walk.grayType == 1);

    for (int position = 0; position < 4; ++position) {
        const QByteArray box = "number" + QByteArray::number(position);
        typeInto(on(box.constData()), QString::number(walk.numbers[position]));
    }
    typeInto(on("fileNameEdit"), QStringLiteral("Estudio mate"));
    typeInto(on("commentEdit"), QStringLiteral("Luz de dia, 5000 K"));
    press("saveButton");
    EXPECT_EQ(m_messages.ids(), std::vector<int>{Str::AskSaveFile});

    press("printButton");
    ASSERT_EQ(sheets().size(), 2);
    EXPECT_EQ(pagesIn(sheets()[1]), 1);

    // The result chart's picture is what the printer prints: the chart as
    // drawn (printed once more without the correction) through the final
    // tables of the file now in force.
    const QImage corrected = picture(sheets()[1]);
    m_spooler->setSheetCorrection({});
    press("printButton");
    ASSERT_EQ(sheets().size(), 3);
    const QImage drawn = picture(sheets()[2]);
    ASSERT_EQ(corrected.size(), drawn.size());
    GrayBalanceFile inForce;
    ASSERT_TRUE(inForce.Read(balanceInForce().value_or(QString())));
    const ChannelTables finals = inForce.finalTables();
    int wrong = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb p = drawn.pixel(x, y);
            wrong += corrected.pixel(x, y) !=
                     qRgb(finals[0][qRed(p)], finals[1][qGreen(p)], finals[2][qBlue(p)]);
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_NE(corrected, drawn);

    press("mainButton");
    EXPECT_TRUE(widget("balanceList")->isVisible());
    EXPECT_EQ(shown("balanceList"), QStringLiteral("Estudio mate"));
    const QString saved = modelFile(QStringLiteral("RGB"), QStringLiteral("Estudio mate.ton"));
    EXPECT_EQ(balanceInForce(), saved);
    EXPECT_EQ(m_messages.ids(), std::vector<int>{Str::AskSaveFile});

    // What the engine makes of the same paper and the same four choices.
    PaperTable table(QUILL_WORKDIR);
    ASSERT_TRUE(table.Load("Lumen 7000"));
    PaperRecord paper;
    ASSERT_TRUE(table.FindRecord(paperKey, paper));
    BalanceState engine(paper);
    engine.Load(nullptr, nullptr, BalanceMode::Adjust);
    std::array<int, 4> patches{};
    for (int position = 0; position < 4; ++position) {
        patches[position] = walk.numbers[position] - 300 + 100 * position;
        engine.RegenerateLattice(kPoints[position], StepChoice::Standard);
        EXPECT_TRUE(engine.SelectPatch(kPoints[position], patches[position]));
    }
    const auto colour = [&](int position, int channel) {
        return int(
            engine.lattice().PatchColour(kPoints[position] - 1, patches[position] - 1, channel));
    };
    const auto level = [&](int k) { return int(paper.entry(k - 1).level()); };

    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 4864);

    EXPECT_EQ(bytes.left(5), QByteArray("TUNA\0", 5));
    EXPECT_EQ(text(bytes, 108, 32), QStringLiteral("Lumen 7000"));
    EXPECT_EQ(text(bytes, 384, 128), QStringLiteral("Luz de dia, 5000 K"));
    EXPECT_EQ(u8(bytes, 1250), 1); // stage: four points saved
    EXPECT_EQ(u8(bytes, 1252), walk.grayType);
    EXPECT_EQ(u8(bytes, 1256), 0); // the model's own table
    EXPECT_EQ(s16(bytes, 1258), paperKey);
    EXPECT_EQ(text(bytes, 1260, 64), paperName);

    for (int k = 0; k < 21; ++k) {
        SCOPED_TRACE(k);
        const auto at = std::find(kPoints.begin(), kPoints.end(), k);
        const int expected = at == kPoints.end() ? 0 : patches[at - kPoints.begin()];
        EXPECT_EQ(s16(bytes, 1324 + 2 * k), expected);
    }

    // Control points: (0, 0), the four main points lightest level first
    // (darkest gray first) as fixed points on the chosen colours, (255, 255).
    for (int ch = 0; ch < 3; ++ch) {
        SCOPED_TRACE(ch);
        const int base = 896 + 88 * ch;
        EXPECT_EQ(bytes.mid(base, 4), QByteArray(4, '\0'));
        for (int position = 0; position < 4; ++position) {
            const int at = base + 4 * (position + 1);
            EXPECT_EQ(u8(bytes, at), level(kPoints[position]));
            EXPECT_EQ(u8(bytes, at + 1), colour(position, ch));
            EXPECT_EQ(u8(bytes, at + 2), 1);
        }
        EXPECT_EQ(bytes.mid(base + 20, 4), QByteArray("\xff\xff\0\0", 4));
        EXPECT_EQ(bytes.mid(base + 24, 64), QByteArray(64, '\0'));
    }

    // The tables the driver applies: the engine's, with the monitor-D65
    // offsets for gray type 1; for standard grays exactly the chosen colours
    // at the four levels. The main window merged "Neutro" into them.
    const BalanceState::ChannelTables tables =
        walk.grayType == 1 ? engine.GetD65Tables() : engine.GetCurrentTables();
    if (walk.grayType == 1) {
        ASSERT_NE(tables, engine.GetCurrentTables()) << "a paper without monitor-D65 offsets";
    }
    GrayToneFile neutral;
    ASSERT_TRUE(neutral.Read(path(QStringLiteral("DGT/Neutro.gap"))));
    EXPECT_TRUE(text(bytes, 1368, 256).endsWith(QStringLiteral("Neutro.gap")));
    for (int ch = 0; ch < 3; ++ch) {
        SCOPED_TRACE(ch);
        ChannelTable tone{};
        ASSERT_TRUE(neutral.table(ch, tone));
        for (int x = 0; x < 256; ++x) {
            EXPECT_EQ(u8(bytes, 1920 + 256 * ch + x), tables[ch][x]) << x;
            EXPECT_EQ(u8(bytes, 2688 + 256 * ch + x), tone[x]) << x;
            EXPECT_EQ(u8(bytes, 4096 + 256 * ch + x), std::clamp(tables[ch][x] - tone[x], 0, 255))
                << x;
        }
        if (walk.grayType == 2) {
            for (int position = 0; position < 4; ++position) {
                EXPECT_EQ(u8(bytes, 1920 + 256 * ch + level(kPoints[position])),
                          colour(position, ch));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walks, GrayBalanceWalkTest,
    ::testing::Values(WalkCase{"StandardGrays", Qt::NoModifier, 2, {352, 239, 160, 21}},
                      WalkCase{"MonitorGraysWithShift", Qt::ShiftModifier, 1, {341, 255, 146, 90}}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

} // namespace
