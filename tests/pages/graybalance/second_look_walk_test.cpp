// The blind second look as a user takes it: from the main window on the
// virtual spooler, the four-point reference chart is printed and read, the
// check chart printed from the adjustment page, its sheet read patch by
// patch where the chart template puts each check number, numbers refused
// and accepted on the second-look page, and the second picks taken. The file
// saved then is the file the same numbers typed by hand give, and the check
// is kept beside it until a save without one.

#include "engine/balance_state.h"
#include "engine/check_chart.h"
#include "engine/paper_table.h"
#include "gray_balance_walk.h"
#include "pages/graybalance/four_point_adjust_page.h"
#include "pages/graybalance/second_look_page.h"
#include "strings/string_ids.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

class SecondLookWalkTest : public ::testing::Test, public GrayBalanceWalk
{
protected:
    // Fine enough that the band above each patch's number is several dots high.
    SecondLookWalkTest() : GrayBalanceWalk(144) {}

    static constexpr std::array<int, 4> kPoints = {18, 14, 9, 4}; // darkest first
    static constexpr std::array<int, 4> kNumbers = {352, 239, 160, 21};

    static int firstPatch(int box) { return kNumbers[box] - 300 + 100 * box; }

    // A point inside patch n of template position p, above its number.
    static QPoint patchPoint(const Picture& plain, int position, int n)
    {
        for (int y = 0; y < plain.height(); ++y) {
            const std::uint8_t* row =
                plain.pixels() + std::int64_t(plain.height() - 1 - y) * plain.stride();
            for (int x = 0; x < plain.width(); ++x) {
                if (row[3 * x + 1] == position && row[3 * x + 2] == n)
                    return {x + 26, y + 5}; // the top left corner found first
            }
        }
        return {-1, -1};
    }

    // The check chart the sheet shows: for each point, the turn and shift
    // under which every one of the 91 patches has exactly the colour the
    // first lattice gives it.
    std::optional<CheckChart> chartOnSheet(const QImage& sheet, const BalanceState& engine,
                                           const PaperRecord& paper) const
    {
        Picture plain;
        EXPECT_EQ(plain.loadBmp(path(QStringLiteral("kamein.bmp"))), PictureLoad::loaded());
        std::vector<CheckChart::Point> points;
        for (int box = 0; box < 4; ++box) {
            const int k = kPoints[box];
            CheckChart::Point base;
            base.grayPoint = k;
            base.firstPatch = firstPatch(box);
            for (int ch = 0; ch < 3; ++ch)
                base.centre[ch] = engine.lattice().PatchColour(k - 1, LatticeSlot::CentreIndex, ch);
            base.level = paper.entry(k - 1).level();
            base.step = paper.entry(k - 1).standardStep();
            std::optional<CheckChart::Point> found;
            for (int symmetry = 0; symmetry < CheckChart::SymmetryCount && !found; ++symmetry) {
                for (const LatticeOffset& shift : CheckChart::shifts()) {
                    CheckChart::Point point = base;
                    point.symmetry = symmetry;
                    point.shift = shift;
                    const CheckChart one({point});
                    bool all = true;
                    for (int n = 1; n <= 91 && all; ++n) {
                        const CheckChart::Colour c = one.colourOf(0, n);
                        all = sheet.pixel(onSheet(plain, patchPoint(plain, 3 - box, n))) ==
                              qRgb(c[0], c[1], c[2]);
                    }
                    if (all) {
                        found = point;
                        break;
                    }
                }
            }
            if (!found)
                return std::nullopt;
            points.push_back(*found);
        }
        return CheckChart(points);
    }

    void typeNumbers(const std::array<int, 4>& numbers)
    {
        for (int box = 0; box < 4; ++box) {
            const QByteArray name = "number" + QByteArray::number(box);
            typeInto(on(name.constData()), QString::number(numbers[box]));
        }
    }

    QByteArray bytesOf(const QString& name) const
    {
        QFile file(modelFile(QStringLiteral("RGB"), name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(SecondLookWalkTest, ACheckChartReadBackTakenAndKeptBesideTheFile)
{
    ASSERT_TRUE(open(m_factories));
    ASSERT_TRUE(choose("balanceList", QStringLiteral("***Sin Ajustes***")));
    press("startBalance");
    const int paperKey = on<QComboBox>("paperList")->currentData().toInt();
    const QString paperName = on<QComboBox>("paperList")->currentText();
    press("fourPointsButton");
    press("printButton");
    ASSERT_NE(dynamic_cast<FourPointAdjustPage*>(page()), nullptr);
    typeNumbers(kNumbers);

    // Before any save: the check checks the picks, not the file.
    press("checkButton");
    ASSERT_EQ(sheets().size(), 2);
    EXPECT_FALSE(balanceInForce().has_value());
    ASSERT_NE(dynamic_cast<SecondLookPage*>(page()), nullptr);

    PaperTable table(QUILL_WORKDIR);
    ASSERT_TRUE(table.Load("Lumen 7000"));
    PaperRecord paper;
    ASSERT_TRUE(table.FindRecord(paperKey, paper));
    BalanceState engine(paper);
    engine.Load(nullptr, nullptr, BalanceMode::Adjust);
    for (int box = 0; box < 4; ++box) {
        engine.RegenerateLattice(kPoints[box], StepChoice::Standard);
        ASSERT_TRUE(engine.SelectPatch(kPoints[box], firstPatch(box)));
    }
    const std::optional<CheckChart> chart = chartOnSheet(picture(sheets()[1]), engine, paper);
    ASSERT_TRUE(chart.has_value()) << "a patch of the check chart has another colour";

    // Numbers of the reference charts, of another point, of no patch, or none.
    auto* number0 = on<QLineEdit>("number0");
    const struct
    {
        QString typed;
        int message;
    } refusals[] = {
        {"346", Str::CheckNumberReference},
        {"646", Str::CheckNumberOtherPoint},
        {"792", Str::CheckNumberOutOfRange},
        {"", Str::CheckNumberMissing},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.typed.toStdString());
        m_messages.clear();
        typeInto(number0, r.typed);
        press("compareButton");
        ASSERT_EQ(m_messages.ids(), std::vector<int>{r.message});
        EXPECT_TRUE(r.message == Str::CheckNumberMissing ||
                    m_messages.messages()[0].text.contains(QStringLiteral("701 a 791")));
        EXPECT_FALSE(on("takeButton")->isEnabled());
    }

    // The darkest point's second pick is a neighbour of the first, inside
    // both charts; the others pick again what they picked first.
    std::array<int, 4> checkNumbers{};
    std::array<int, 4> taken{};
    for (int box = 0; box < 4; ++box) {
        const LatticeOffset first = PatchLattice::OffsetOf(firstPatch(box));
        LatticeOffset second = first;
        if (box == 0) {
            for (const LatticeOffset& step : CheckChart::shifts()) {
                if (step.steps() == 1 && PatchLattice::PatchAt(first + step) != 0 &&
                    chart->checkPatchOf(0, first + step) != 0)
                    second = first + step;
            }
            ASSERT_NE(second, first);
        }
        checkNumbers[box] = CheckChart::checkNumber(box, chart->checkPatchOf(box, second));
        taken[box] = PatchLattice::PatchAt(second) + 300 - 100 * box;
    }
    m_messages.clear();
    typeNumbers(checkNumbers);
    press("compareButton");
    EXPECT_TRUE(m_messages.ids().empty());
    const QStringList figure = on<QPlainTextEdit>("figure")->toPlainText().split('\n');
    ASSERT_GE(figure.size(), 6);
    EXPECT_TRUE(figure[0].startsWith(QStringLiteral("90 %: distancia 1;")))
        << figure[0].toStdString();
    EXPECT_TRUE(figure[1].startsWith(QStringLiteral("70 %: distancia 0;")))
        << figure[1].toStdString();
    EXPECT_EQ(figure.back(), QStringLiteral("El punto más alejado: 90 %, a distancia 1."));

    press("takeButton");
    ASSERT_NE(dynamic_cast<FourPointAdjustPage*>(page()), nullptr);
    QStringList shownNumbers;
    for (int box = 0; box < 4; ++box)
        shownNumbers << on<QSpinBox>(("number" + QByteArray::number(box)).constData())->text();
    EXPECT_EQ(shownNumbers,
              QStringList({QString::asprintf("%03d", taken[0]), "239", "160", "021"}));
    typeInto(on("fileNameEdit"), QStringLiteral("Tomada"));
    press("saveButton");
    const QByteArray tookSecond = bytesOf(QStringLiteral("Tomada.ton"));
    ASSERT_FALSE(tookSecond.isEmpty());

    // The check beside the file: when, on which paper, what came of it.
    QFile recordFile(modelFile(QStringLiteral("RGB"), QStringLiteral("Tomada.ton.check.json")));
    ASSERT_TRUE(recordFile.open(QIODevice::ReadOnly));
    const QJsonObject record = QJsonDocument::fromJson(recordFile.readAll()).object();
    recordFile.close();
    EXPECT_EQ(record["version"].toInt(), 1);
    EXPECT_EQ(record["paper"].toString(), paperName);
    EXPECT_EQ(record["kept"].toString(), QStringLiteral("second"));
    const QJsonArray points = record["points"].toArray();
    ASSERT_EQ(points.size(), 4);
    EXPECT_EQ(points[0]["percent"].toInt(), 90);
    EXPECT_EQ(points[0]["steps"].toInt(), 1);
    EXPECT_EQ(points[3]["steps"].toInt(), 0);
    EXPECT_EQ(points[0]["level"].toInt(), paper.entry(17).level());

    // The same numbers typed by hand, saved over the same name without a
    // check: the same curves, choices and tables, and no record any more.
    press("mainButton");
    press("startBalance");
    press("fourPointsButton");
    press("nextButton");
    typeNumbers(taken);
    typeInto(on("fileNameEdit"), QStringLiteral("Tomada"));
    press("saveButton");
    const QByteArray typed = bytesOf(QStringLiteral("Tomada.ton"));
    ASSERT_EQ(typed.size(), tookSecond.size());
    EXPECT_EQ(typed.mid(896), tookSecond.mid(896));
    EXPECT_FALSE(exists(QStringLiteral("Lumen 7000/RGB/Tomada.ton.check.json")));
}

} // namespace
