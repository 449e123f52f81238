// Realignment as a user does it: from the main window, a file saved by the
// four-point pages is refined on two realignment charts, the second centred
// on the choices read off the first, and saved. The saved file is compared
// with what the engine makes of the same choices; "&Atrás" after one more
// cycle is checked through a second save. A realignment opened from the
// verification is saved and is then in force on the main window.

#include "app/main_window_fixture.h"
#include "engine/balance_state.h"
#include "engine/paper_table.h"
#include "files/balance_file_content.h"
#include "pages/graybalance/gray_balance_start_page.h"
#include "pages/graybalance/realign_page.h"
#include "pages/graybalance/realign_setup_page.h"
#include "pages/graybalance/verification_page.h"
#include "strings/string_ids.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <map>

namespace {

using Patches = std::map<int, int>; // gray point index -> patch number

constexpr std::array<int, 4> kPoints = {18, 14, 9, 4}; // darkest first, as the boxes

class RealignWalkTest : public ::testing::Test, public MainWindowSetup
{
protected:
    RealignWalkTest()
    {
        usePrinters({testPrinter(QStringLiteral("Estudio"),
                                 QStringLiteral(QUILL_WORKDIR "/driver/x.ppd"))});
        m_printerFactory = [this] { return std::make_unique<ChartPrinter>(*m_spooler); };
        m_factories.grayBalance = [](PageRegistry& registry, WizardSession& session) {
            return std::make_unique<GrayBalanceStartPage>(registry, session);
        };
        PaperTable table(QUILL_WORKDIR);
        EXPECT_TRUE(table.Load("Lumen 7000"));
        m_paperKey = table.paperList().at(0).key;
        table.FindRecord(m_paperKey, m_paper);
    }

    void typeInto(QWidget* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // The chart numbers of `patches` into the four boxes, darkest point first.
    void typePatches(const Patches& patches)
    {
        for (int position = 0; position < 4; ++position) {
            const QByteArray box = "number" + QByteArray::number(position);
            const int number = patches.at(kPoints[position]) + 300 - 100 * position;
            typeInto(on(box.constData()), QString::asprintf("%03d", number));
        }
    }

    // A four-point file of the model as the four-point pages save it.
    void writeFourPointFile(const QString& name, const Patches& patches)
    {
        BalanceState state(m_paper);
        state.Load(nullptr, nullptr, BalanceMode::Adjust);
        for (const auto& [k, n] : patches) {
            state.RegenerateLattice(k, StepChoice::Standard);
            EXPECT_TRUE(state.SelectPatch(k, n));
        }
        GrayBalanceFile file;
        GrayBalanceValues values;
        values.stage = AdjustmentStage::FourPoints;
        values.grayType = GrayType::Standard;
        values.curveMode = CurveMode::Rgb;
        values.paperKey = m_paperKey;
        values.paperName = QStringLiteral("Papel");
        BalanceFileContent::fill(file, state, kModel, values, QStringLiteral("Primera vez"));
        QDir().mkpath(modelFile(QStringLiteral("RGB"), {}));
        ASSERT_TRUE(file.Write(modelFile(QStringLiteral("RGB"), name), false));
    }

    QStringList sheets() const
    {
        return QDir(path(QStringLiteral("prints")))
            .entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    int level(int k) const { return m_paper.entry(k - 1).level(); }

    MainWindow::PageFactories m_factories;
    PaperRecord m_paper;
    int m_paperKey = 0;
};

TEST_F(RealignWalkTest, TwoChartsRefineAFourPointFile)
{
    // Patch 1 lies on the ring of its chart; 46 is the centre, 50 inside.
    const Patches saved = {{18, 1}, {14, 46}, {9, 46}, {4, 46}};
    const Patches first = {{18, 1}, {14, 50}, {9, 46}, {4, 46}};
    const Patches second = {{18, 30}, {14, 60}, {9, 40}, {4, 55}};
    writeFourPointFile(QStringLiteral("Estudio.ton"), saved);

    ASSERT_TRUE(open(m_factories));
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Estudio")));
    press("startBalance");
    press("realignButton");
    ASSERT_NE(dynamic_cast<RealignSetupPage*>(page()), nullptr);
    EXPECT_TRUE(on<QRadioButton>("mainRadio")->isChecked());
    EXPECT_FALSE(on("mainRadio")->isEnabled());
    EXPECT_EQ(on<QComboBox>("step0")->currentText(), QStringLiteral("Estándar"));
    EXPECT_EQ(on<QComboBox>("step1")->currentText(), QStringLiteral("Detalles"));

    // The first chart, then the numbers read off it.
    press("printButton");
    ASSERT_NE(dynamic_cast<RealignPage*>(page()), nullptr);
    typePatches(first);
    press("realignButton");

    // The second chart, centred on them: the ring patch asks for the
    // standard step again, the inside ones for the detail step.
    ASSERT_NE(dynamic_cast<RealignSetupPage*>(page()), nullptr);
    EXPECT_EQ(on<QComboBox>("step0")->currentText(), QStringLiteral("Estándar"));
    EXPECT_EQ(on<QComboBox>("step1")->currentText(), QStringLiteral("Detalles"));
    press("printButton");
    ASSERT_EQ(sheets().size(), 2);
    EXPECT_FALSE(choice(AdjustmentKind::Ton).has_value());
    typePatches(second);
    typeInto(on("fileNameEdit"), QStringLiteral("Estudio fino"));
    press("saveButton");
    EXPECT_EQ(m_messages.ids(), std::vector<int>{Str::AskSaveFile});
    const QString fine = modelFile(QStringLiteral("RGB"), QStringLiteral("Estudio fino.ton"));
    EXPECT_EQ(choice(AdjustmentKind::Ton), fine);

    // The engine on the same choices: the file as saved, loaded for
    // realignment, two charts, the second around the first's choices.
    GrayBalanceFile original;
    ASSERT_TRUE(original.Read(modelFile(QStringLiteral("RGB"), QStringLiteral("Estudio.ton"))));
    BalanceState engine(m_paper);
    BalanceFileContent::load(original, engine, BalanceMode::Realign);
    for (const int k : kPoints) {
        engine.RegenerateLattice(k, k == 18 ? StepChoice::Standard : StepChoice::Detail);
        EXPECT_TRUE(engine.SelectPatch(k, first.at(k)));
    }
    engine.RecentreOnSelection(PointFilter::MainOnly);
    std::map<int, std::array<int, 3>> secondColours;
    for (const int k : kPoints) {
        engine.RegenerateLattice(k, k == 18 ? StepChoice::Standard : StepChoice::Detail);
        EXPECT_TRUE(engine.SelectPatch(k, second.at(k)));
        for (int ch = 0; ch < 3; ++ch)
            secondColours[k][ch] = engine.lattice().PatchColour(k - 1, second.at(k) - 1, ch);
    }

    GrayBalanceFile file;
    ASSERT_TRUE(file.Read(fine));
    EXPECT_EQ(file.values().stage, AdjustmentStage::ExtraPoints);
    for (const int k : kPoints)
        EXPECT_EQ(file.grayPointValues()[k], second.at(k)) << k;
    const ChannelTables tables = file.currentCurves();
    const BalanceState::ChannelTables expected = engine.GetCurrentTables();
    for (int ch = 0; ch < 3; ++ch) {
        for (int x = 0; x < 256; ++x)
            EXPECT_EQ(tables[ch][x], expected[ch][x]) << ch << " " << x;
    }
    for (const int k : kPoints) {
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(tables[ch][level(k)], secondColours[k][ch]) << k << " " << ch;
    }

    // One more cycle, whose choices "&Atrás" drops: what the page then
    // saves is the saved choices' colours again, not the dropped ones'.
    press("realignButton");
    press("printButton");
    ASSERT_EQ(sheets().size(), 3);
    typePatches({{18, 10}, {14, 20}, {9, 70}, {4, 80}});
    press("backButton");
    ASSERT_NE(dynamic_cast<RealignSetupPage*>(page()), nullptr);
    press("nextButton");
    typeInto(on("fileNameEdit"), QStringLiteral("Estudio vuelta"));
    press("saveButton");
    GrayBalanceFile back;
    ASSERT_TRUE(back.Read(modelFile(QStringLiteral("RGB"), QStringLiteral("Estudio vuelta.ton"))));
    EXPECT_EQ(back.values().stage, AdjustmentStage::Realigned);
    EXPECT_EQ(back.currentCurves(), tables);
}

// From the verification of the file in force: blue looks neutral at 45 %,
// the realignment opens centred there, the user saves it under a new name
// and the main window then has the new file in force.
TEST_F(RealignWalkTest, AVerificationLeadsToARealignmentTheMainWindowThenHasInForce)
{
    const Patches saved = {{18, 1}, {14, 46}, {9, 50}, {4, 46}};
    writeFourPointFile(QStringLiteral("Estudio.ton"), saved);
    m_factories.verification = [](PageRegistry& registry, WizardSession& session) {
        return std::make_unique<VerificationPage>(registry, session);
    };
    ASSERT_TRUE(open(m_factories));
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Estudio")));
    press("verify");
    ASSERT_NE(dynamic_cast<VerificationPage*>(page()), nullptr);
    typeInto(on("pick1"), QStringLiteral("3"));
    press("realignButton");
    ASSERT_NE(dynamic_cast<RealignSetupPage*>(page()), nullptr);
    press("nextButton");
    ASSERT_NE(dynamic_cast<RealignPage*>(page()), nullptr);
    typeInto(on("fileNameEdit"), QStringLiteral("Estudio corregido"));
    press("saveButton");
    press("mainButton");
    ASSERT_EQ(dynamic_cast<WizardPage*>(page()), nullptr) << "back on the main window";

    EXPECT_EQ(shown("balanceList"), QStringLiteral("Estudio corregido"));
    const QString fixed = modelFile(QStringLiteral("RGB"), QStringLiteral("Estudio corregido.ton"));
    EXPECT_EQ(choice(AdjustmentKind::Ton), fixed);

    // Saved one standard step towards blue from the file at 45 %, as it was elsewhere.
    GrayBalanceFile before;
    GrayBalanceFile after;
    ASSERT_TRUE(before.Read(modelFile(QStringLiteral("RGB"), QStringLiteral("Estudio.ton"))));
    ASSERT_TRUE(after.Read(fixed));
    const ChannelTables was = before.currentCurves();
    const ChannelTables is = after.currentCurves();
    for (const int k : kPoints) {
        const int x = level(k);
        std::array<std::uint8_t, 3> centre{};
        for (int ch = 0; ch < 3; ++ch)
            centre[std::size_t(ch)] = std::uint8_t(was[std::size_t(ch)][std::size_t(x)]);
        const std::array<std::uint8_t, 3> expected =
            k == 9 ? PatchLattice::ColourAt(centre, x, m_paper.entry(k - 1).standardStep(),
                                            LatticeOffset{-1, -1, 2})
                   : centre;
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(is[std::size_t(ch)][std::size_t(x)], expected[std::size_t(ch)])
                << k << " " << ch;
    }
}

} // namespace
