// The extra points as a user adds them: from the main window on the virtual
// spooler, a four-point file is made and saved, then continued on the
// extra-point pages with the 15 % and 30 % grays: their reference chart is
// printed, their numbers typed, the file saved and its result chart printed.
// The saved file is read byte by byte and compared with what the engine
// makes of the same choices, and the reference sheet is looked at where the
// chart template puts the charts.

#include "desktop/virtual_spooler.h"
#include "engine/balance_state.h"
#include "engine/paper_table.h"
#include "files/gray_tone_file.h"
#include "gray_balance_walk.h"
#include "pages/graybalance/extra_point_adjust_page.h"
#include "pages/graybalance/extra_point_select_page.h"
#include "platform/job_settings.h"
#include "print/chart_test_support.h"
#include "print/page_metrics.h"
#include "print/reference_chart.h"
#include "strings/string_ids.h"

#include <QLabel>
#include <gmock/gmock.h>

namespace {

class ExtraPointWalkTest : public ::testing::Test, public GrayBalanceWalk
{
protected:
    // Finer than the other walks, so that the chart numbers of the reference
    // sheet are several dots wide.
    ExtraPointWalkTest() : GrayBalanceWalk(144) {}

    static constexpr std::array<int, 4> kMainPoints = {18, 14, 9, 4}; // darkest first
    static constexpr std::array<int, 4> kMainNumbers = {352, 239, 160, 21};
    static constexpr std::array<int, 2> kExtraPoints = {6, 3}; // 30 % and 15 %
    static constexpr std::array<int, 2> kExtraNumbers = {352, 241};

    void typeNumbers(const int* numbers, int count)
    {
        for (int position = 0; position < count; ++position) {
            const QByteArray box = "number" + QByteArray::number(position);
            typeInto(on(box.constData()), QString::number(numbers[position]));
        }
    }

    // The black dots of the sheet in the area where a chart's percent label
    // is written from `anchor` of the template on: a tenth of the page wide
    // and a fiftieth high, about the size of "30%".
    int blackDotsOfLabel(const QImage& sheet, const Picture& plain, const QPoint& anchor) const
    {
        const PageMetrics page = PageMetrics::measure(device());
        const QRect area(onSheet(plain, anchor), QSize(page.pageWidth / 10, page.pageHeight / 50));
        int dots = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                dots += sheet.pixel(x, y) == qRgb(0, 0, 0);
        }
        return dots;
    }
};

TEST_F(ExtraPointWalkTest, FromAFourPointFileToTwoExtraPointsSavedAtStageTwo)
{
    ASSERT_TRUE(open(m_factories));
    ASSERT_TRUE(choose("balanceList", QStringLiteral("***Sin Ajustes***")));

    // The four-point file the extra points continue, made without a chart.
    press("startBalance");
    const int paperKey = on<QComboBox>("paperList")->currentData().toInt();
    press("fourPointsButton");
    press("nextButton");
    typeNumbers(kMainNumbers.data(), 4);
    typeInto(on("fileNameEdit"), QStringLiteral("Estudio mate"));
    press("saveButton");
    press("mainButton");
    ASSERT_EQ(shown("balanceList"), QStringLiteral("Estudio mate"));
    ASSERT_TRUE(balanceInForce().has_value());

    press("startBalance");
    press("extraPointsButton");
    ASSERT_NE(dynamic_cast<ExtraPointSelectPage*>(page()), nullptr);
    press("point15");
    press("point30");

    // The reference chart comes out without the correction in force, and the
    // page moves on by itself.
    press("printButton");
    ASSERT_EQ(sheets().size(), 1);
    EXPECT_EQ(pagesIn(sheets()[0]), 1);
    EXPECT_FALSE(balanceInForce().has_value());
    ASSERT_NE(dynamic_cast<ExtraPointAdjustPage*>(page()), nullptr);
    EXPECT_EQ(on<QLabel>("percent0")->text(), QStringLiteral("30%"));
    EXPECT_EQ(on<QLabel>("percent1")->text(), QStringLiteral("15%"));

    typeNumbers(kExtraNumbers.data(), 2);
    typeInto(on("fileNameEdit"), QStringLiteral("Estudio extra"));
    typeInto(on("commentEdit"), QStringLiteral("Con 15 y 30"));
    press("saveButton");
    press("printButton");
    ASSERT_EQ(sheets().size(), 2);
    EXPECT_EQ(pagesIn(sheets()[1]), 1);

    press("mainButton");
    EXPECT_TRUE(widget("balanceList")->isVisible());
    EXPECT_EQ(shown("balanceList"), QStringLiteral("Estudio extra"));
    const QString saved = modelFile(QStringLiteral("RGB"), QStringLiteral("Estudio extra.ton"));
    EXPECT_EQ(balanceInForce(), saved);
    EXPECT_EQ(m_messages.ids(), std::vector<int>({Str::AskSaveFile, Str::AskSaveFile}));

    // What the engine makes of the same paper, the four main choices and
    // the two extra points.
    PaperTable table(QUILL_WORKDIR);
    ASSERT_TRUE(table.Load("Lumen 7000"));
    PaperRecord paper;
    ASSERT_TRUE(table.FindRecord(paperKey, paper));
    BalanceState engine(paper);
    engine.Load(nullptr, nullptr, BalanceMode::Adjust);
    std::array<int, BalanceState::PointCount> patches{};
    for (int position = 0; position < 4; ++position) {
        const int k = kMainPoints[position];
        patches[k] = kMainNumbers[position] - 300 + 100 * position;
        engine.RegenerateLattice(k, StepChoice::Standard);
        EXPECT_TRUE(engine.SelectPatch(k, patches[k]));
    }
    for (int k : {3, 6})
        engine.AddExtraPoint(k);
    for (int position = 0; position < 2; ++position) {
        const int k = kExtraPoints[position];
        patches[k] = kExtraNumbers[position] - 300 + 100 * position;
        engine.RegenerateLattice(k, StepChoice::Standard);
        EXPECT_TRUE(engine.SelectPatch(k, patches[k]));
    }

    // The reference sheet: both charts light, at the template's two lightest
    // places, with their patches in the lattice's colours and their numbers
    // and labels in black.
    Picture plain;
    ASSERT_EQ(plain.loadBmp(path(ReferenceChart::templateFileName())), PictureLoad::loaded());
    const QImage reference = picture(sheets()[0]);
    const QRgb black = qRgb(0, 0, 0);
    for (int position : {2, 3}) {
        SCOPED_TRACE(position);
        const int k = position == 3 ? 6 : 3; // the darker point at position 3
        for (const int patch : {1, 46, 91}) {
            const std::optional<QPoint> at = insideOf(plain, position, patch, 3);
            ASSERT_TRUE(at);
            const auto& lattice = engine.lattice();
            EXPECT_EQ(reference.pixel(onSheet(plain, *at)),
                      qRgb(lattice.PatchColour(k - 1, patch - 1, 0),
                           lattice.PatchColour(k - 1, patch - 1, 1),
                           lattice.PatchColour(k - 1, patch - 1, 2)))
                << patch;
        }
        const std::optional<QPoint> digit = insideOf(plain, position, 200 + 10 * position, 1);
        ASSERT_TRUE(digit);
        EXPECT_EQ(reference.pixel(onSheet(plain, *digit)), black);
    }
    // The labels of the darker (left) and the lighter chart, where the chart
    // layouts write them.
    EXPECT_GT(blackDotsOfLabel(reference, plain, QPoint(655, 750)), 100);
    EXPECT_GT(blackDotsOfLabel(reference, plain, QPoint(1368, 750)), 100);

    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 4864);
    EXPECT_EQ(text(bytes, 384, 128), QStringLiteral("Con 15 y 30"));
    EXPECT_EQ(u8(bytes, 1250), 2); // stage: extra points saved
    EXPECT_EQ(u8(bytes, 1252), 2); // standard grays
    EXPECT_EQ(s16(bytes, 1258), paperKey);
    for (int k = 0; k < BalanceState::PointCount; ++k)
        EXPECT_EQ(s16(bytes, 1324 + 2 * k), patches[k]) << k;

    // Control points as the engine has them, the extra points among them at
    // their levels as fixed points on the chosen patches' colours.
    BalanceState::ChannelPoints points{};
    const int count = engine.GetControlPoints(points, PointFilter::All);
    ASSERT_EQ(count, 8);
    for (int ch = 0; ch < 3; ++ch) {
        SCOPED_TRACE(ch);
        const int base = 896 + 88 * ch;
        std::vector<std::array<int, 3>> stored;
        for (int i = 0; i < kCurveSlots; ++i) {
            const int at = base + 4 * i;
            stored.push_back({u8(bytes, at), u8(bytes, at + 1), u8(bytes, at + 2)});
            const CurvePoint expected = i < count ? points[ch][i] : CurvePoint{};
            EXPECT_EQ(stored.back(), (std::array<int, 3>{expected.x, expected.y, expected.flag}))
                << i;
        }
        for (int k : kExtraPoints) {
            const int level = paper.entry(k - 1).level();
            const int colour = engine.lattice().PatchColour(k - 1, patches[k] - 1, ch);
            EXPECT_THAT(stored, ::testing::Contains(std::array<int, 3>{level, colour, 1})) << k;
        }
    }

    // The tables the driver applies: the engine's, with "Neutro" merged in
    // by the main window.
    const BalanceState::ChannelTables tables = engine.GetCurrentTables();
    GrayToneFile neutral;
    ASSERT_TRUE(neutral.Read(path(QStringLiteral("DGT/Neutro.gap"))));
    for (int ch = 0; ch < 3; ++ch) {
        SCOPED_TRACE(ch);
        ChannelTable tone{};
        ASSERT_TRUE(neutral.table(ch, tone));
        for (int x = 0; x < 256; ++x) {
            EXPECT_EQ(u8(bytes, 1920 + 256 * ch + x), tables[ch][x]) << x;
            EXPECT_EQ(u8(bytes, 4096 + 256 * ch + x), std::clamp(tables[ch][x] - tone[x], 0, 255))
                << x;
        }
    }
}

} // namespace
