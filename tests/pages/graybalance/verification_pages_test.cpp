// The verification entry and history pages: the numbers read off the
// ring-around said in words and kept dated beside the file in force, a
// neighbour leading into the realignment re-centred on it, and the history
// drawn as a picture that agrees with its table.

#include "engine/ring_around.h"
#include "files/check_record.h"
#include "files/date_text.h"
#include "files/gray_balance_file.h"
#include "files/verification_record.h"
#include "gray_balance_fixture.h"
#include "pages/graybalance/realign_page.h"
#include "pages/graybalance/realign_setup_page.h"
#include "pages/graybalance/verification_history_page.h"
#include "pages/graybalance/verification_page.h"
#include "realign_fixture.h"
#include "render/history_plot_painter.h"
#include "strings/string_ids.h"
#include "support/accessible_audit.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

class VerificationPagesTest : public GrayBalanceFixture
{
protected:
    // A gray balance file of the model made for paper 2, the file in force.
    void useBalance(const QString& name)
    {
        GrayBalanceFile file;
        file.writeHeader(QStringLiteral("Lumen 7000"), QStringLiteral("mate"));
        ASSERT_TRUE(file.Write(QDir(selection.folder).filePath(name), false));
        selection.fileName = name;
        selection.stage = AdjustmentStage::FourPoints;
        selection.paperKey = 2;
        selection.paperName = QStringLiteral("Papel Mate Extra");
    }
    template <class Page> Page& open()
    {
        auto& page =
            static_cast<Page&>(registry.install(std::make_unique<Page>(registry, session)));
        host.show();
        registry.forward(page);
        return page;
    }
    QString meaningShown() const { return control<QPlainTextEdit>("meaning")->toPlainText(); }
};

Verification at(const char* date, std::array<int, 4> picks)
{
    return {QDateTime::fromString(QString::fromLatin1(date), Qt::ISODate), picks};
}

} // namespace

TEST_F(VerificationPagesTest, TheEntryPageSaysWhatTheNumbersMeanAndKeepsThemDated)
{
    const struct
    {
        std::array<int, 4> picks;
        QStringList says; // parts of the text, or the whole of it for the centres
    } cases[] = {
        {{0, 0, 0, 0}, {"Todos los centros se ven neutros: la corrección se mantiene."}},
        {{1, 0, 0, 0}, {"20 %: se ve neutro el vecino 1 (verde)", "hacia el magenta"}},
        {{0, 3, 0, 0}, {"45 %: se ve neutro el vecino 3 (azul)", "hacia el amarillo"}},
        {{0, 0, 5, 2},
         {"70 %: se ve neutro el vecino 5 (rojo)", "hacia el cian",
          "90 %: se ve neutro el vecino 2 (cian)", "hacia el rojo", "Realinee"}},
    };
    for (const auto& c : cases) {
        const QString text = VerificationPage::meaning({QDateTime(), c.picks});
        for (const QString& part : c.says)
            EXPECT_TRUE(text.contains(part)) << text.toStdString();
        EXPECT_EQ(text.contains(u'\n'), (c.picks != std::array<int, 4>{})) << text.toStdString();
    }

    useBalance(QStringLiteral("Mate.ton"));
    open<VerificationPage>();
    EXPECT_EQ(meaningShown(), VerificationPage::meaning({}));
    auto* pick = control<QSpinBox>("pick1");
    pick->setFocus();
    QTest::keyClick(pick, Qt::Key_Up);
    QTest::keyClick(pick, Qt::Key_Up);
    QTest::keyClick(pick, Qt::Key_Up);
    EXPECT_TRUE(meaningShown().contains(QStringLiteral("hacia el amarillo")));

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    click("saveButton");
    EXPECT_TRUE(shown.empty());
    const std::optional<VerificationHistory> kept =
        VerificationRecord(QDir(selection.folder).filePath(QStringLiteral("Mate.ton"))).read();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->model, QStringLiteral("Lumen 7000"));
    EXPECT_EQ(kept->paperKey, 2);
    ASSERT_EQ(kept->verifications.size(), 1u);
    EXPECT_EQ(kept->verifications[0].picks, (std::array<int, 4>{0, 3, 0, 0}));
    EXPECT_GE(kept->verifications[0].date, before);
    EXPECT_LE(kept->verifications[0].date, QDateTime::currentDateTime());

    // A record that cannot be written is told, and the one kept stays.
    const QString record = QDir(selection.folder).filePath("Mate.ton.verification.json");
    ASSERT_TRUE(QFile::remove(record));
    ASSERT_TRUE(QDir().mkpath(record + "/x"));
    click("saveButton");
    EXPECT_EQ(shown, std::vector<int>{Str::CannotSaveToDisk});
}

TEST_F(VerificationPagesTest, TheHistoryPictureAgreesWithItsTableAndBothExport)
{
    useBalance(QStringLiteral("Viejo.ton"));
    useBalance(QStringLiteral("Otro.ton"));
    useBalance(QStringLiteral("Mate.ton"));
    const auto keep = [&](const char* file, int paper, const Verification& verification) {
        ASSERT_TRUE(VerificationRecord(QDir(selection.folder).filePath(file))
                        .add("Lumen 7000", paper, "papel", verification));
    };
    keep("Mate.ton", 2, at("2026-06-01T09:00:00", {0, 3, 0, 0}));
    keep("Mate.ton", 2, at("2026-12-01T09:00:00", {1, 0, 5, 6}));
    keep("Viejo.ton", 2, at("2026-03-01T09:00:00", {0, 0, 0, 0}));
    keep("Otro.ton", 5, at("2026-05-01T09:00:00", {2, 2, 2, 2})); // another paper

    auto& page = open<VerificationHistoryPage>();
    auto* table = control<QTableWidget>("table");
    ASSERT_EQ(table->rowCount(), 3);
    ASSERT_EQ(table->columnCount(), 6);
    QStringList files;
    for (int row = 0; row < 3; ++row)
        files << table->item(row, 1)->text();
    EXPECT_EQ(files, (QStringList{"Viejo", "Mate", "Mate"})) << "oldest first, one paper only";
    EXPECT_EQ(table->item(1, 3)->text(), QStringLiteral("3 (azul)"));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("0 (centro)"));

    // Each dot of the picture, looked up where the plot puts it, has the
    // colour of the number its table cell names; picks off the centre sit
    // off the ring's middle.
    const QImage picture = page.picture();
    const qreal scale = picture.devicePixelRatio();
    ASSERT_EQ(scale, 2);
    const QRect area(QPoint(0, 0), picture.size() / 2);
    const HistoryPlotPainter plot(
        {{QString(), {0, 0, 0, 0}}, {QString(), {0, 3, 0, 0}}, {QString(), {1, 0, 5, 6}}});
    for (int row = 0; row < 3; ++row) {
        for (int point = 0; point < 4; ++point) {
            SCOPED_TRACE(testing::Message() << "row " << row << " point " << point);
            const int pick = table->item(row, 2 + point)->text().section(u' ', 0, 0).toInt();
            const QPointF dot = plot.marker(area, point, row) * scale;
            EXPECT_EQ(picture.pixelColor(dot.toPoint()), HistoryPlotPainter::pickColour(pick));
        }
    }

    QTemporaryDir out;
    ASSERT_TRUE(page.exportTo(out.filePath("historial.png")));
    EXPECT_EQ(QImage(out.filePath("historial.png")).size(), picture.size());
    QFile csv(out.filePath("historial.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(csv.readAll()),
              QStringLiteral("Fecha,Archivo,20 %,45 %,70 %,90 %\n"
                             "2026-03-01T09:00:00,Viejo,0,0,0,0\n"
                             "2026-06-01T09:00:00,Mate,0,3,0,0\n"
                             "2026-12-01T09:00:00,Mate,1,0,5,6\n"));
}

TEST_F(VerificationPagesTest, TheHistoryShowsTheRepeatPicksKeptWithTheFileInForce)
{
    useBalance(QStringLiteral("Mate.ton"));
    ASSERT_TRUE(VerificationRecord(QDir(selection.folder).filePath("Mate.ton"))
                    .add("Lumen 7000", 2, "papel", at("2026-12-01T09:00:00", {0, 0, 0, 0})));
    const QDateTime checked = QDateTime::fromString("2026-11-20T18:40:00+01:00", Qt::ISODate);
    CheckRecord check{checked, selection.paperName, 2, true, {}};
    for (const auto& [grayPoint, steps] : {std::pair{18, 2}, {14, 0}, {9, 1}, {4, 0}}) {
        CheckChart::Comparison point;
        point.grayPoint = grayPoint;
        point.level = 12 * grayPoint;
        point.firstColour = {100, 100, 100};
        point.secondColour = {100, 101, 99};
        point.steps = steps;
        check.points.push_back(point);
    }
    const QString record = QDir(selection.folder).filePath("Mate.ton.check.json");

    const struct
    {
        const char* what;
        QByteArray damage; // written over the record; empty keeps it
        bool shown;
    } cases[] = {
        {"kept", {}, true},
        {"damaged", R"({"kind": "check", "version": 1, "points": "none"})", false},
        {"absent", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(record);
        if (c.shown || !c.damage.isEmpty()) {
            ASSERT_TRUE(check.write(QDir(selection.folder).filePath("Mate.ton")));
        }
        if (!c.damage.isEmpty()) {
            QFile file(record);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.damage);
        }
        open<VerificationHistoryPage>();
        auto* table = control<QTableWidget>("table");
        const QString note = control<QLabel>("checkNote")->text();
        if (!c.shown) {
            EXPECT_EQ(table->rowCount(), 1);
            EXPECT_EQ(note, QStringLiteral("El archivo en uso no tiene registro de comprobación."));
            continue;
        }
        ASSERT_EQ(table->rowCount(), 2) << "the verification, then the check";
        const int row = 1;
        EXPECT_EQ(table->item(row, 0)->text(), formatDateText(checked, shortDateOrder()));
        EXPECT_EQ(table->item(row, 1)->text(), QStringLiteral("Comprobación"));
        QStringList steps;
        for (int point = 0; point < 4; ++point)
            steps << table->item(row, 2 + point)->text();
        EXPECT_EQ(steps, (QStringList{"pasos: 0", "pasos: 1", "pasos: 0", "pasos: 2"}));
        EXPECT_TRUE(note.contains(QStringLiteral("90 %: 2, 70 %: 0, 45 %: 1, 20 %: 0")))
            << note.toStdString();
        EXPECT_TRUE(note.contains(formatDateText(checked, shortDateOrder()))) << note.toStdString();
    }
}

// As a screen reader meets the two pages: every control Tab reaches named on
// its own, the history picture named and described, and each page opening
// with a control focused.
TEST_F(VerificationPagesTest, BothPagesNameTheirControlsForAScreenReader)
{
    useBalance(QStringLiteral("Mate.ton"));
    const auto expectHeard = [](const QWidget& page, const char* which) {
        SCOPED_TRACE(which);
        const AccessibleAudit audit = auditAccessible(page);
        EXPECT_EQ(audit.unnamed, QStringList());
        EXPECT_EQ(audit.shared, QStringList());
        EXPECT_EQ(audit.undescribed, QStringList());
        ASSERT_NE(page.focusWidget(), nullptr) << "opens with nothing focused";
        EXPECT_TRUE(page.focusWidget()->isEnabled());
    };
    const VerificationPage& entry = open<VerificationPage>();
    // A neighbour at some point lets the realignment button join the controls.
    control<QSpinBox>("pick2")->setValue(4);
    ASSERT_TRUE(control("realignButton")->isEnabled());
    expectHeard(entry, "verification");
    expectHeard(open<VerificationHistoryPage>(), "history");
}

namespace {

// The verification's way into the realignment, on a file the four-point
// pages saved.
class VerificationRealignTest : public RealignFixture
{
protected:
    void openVerification()
    {
        WizardPage& page = registry.install(std::make_unique<VerificationPage>(registry, session));
        host.show();
        registry.forward(page);
        // Keys go where the window system sends them: to the active window.
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    }
    // Types the number read off the ring-around at point `p` (20 % first).
    void enterPick(int p, int number)
    {
        auto* spin = control<QSpinBox>(("pick" + QByteArray::number(p)).constData());
        spin->setFocus();
        spin->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(spin, QString::number(number));
    }
    // Point p's lattice centre and its curves' value at its level.
    std::array<int, 3> centreOf(int p) const
    {
        const int k = BalanceState::MainPoints[std::size_t(p)];
        std::array<int, 3> colour{};
        for (int ch = 0; ch < 3; ++ch)
            colour[std::size_t(ch)] =
                session.balance().lattice().PatchColour(k - 1, LatticeSlot::CentreIndex, ch);
        return colour;
    }
    std::array<int, 3> curvesAt(int p) const
    {
        const int level = paper.entry(BalanceState::MainPoints[std::size_t(p)] - 1).level();
        const BalanceState::ChannelTables tables = session.balance().GetCurrentTables();
        return {tables[0][level], tables[1][level], tables[2][level]};
    }
};

std::array<int, 3> widened(const std::array<std::uint8_t, 3>& colour)
{
    return {colour[0], colour[1], colour[2]};
}

} // namespace

TEST_F(VerificationRealignTest, ANeighbourOpensTheRealignmentCentredOnItAndBackReturns)
{
    writeFile(QStringLiteral("Mate.ton"), AdjustmentStage::FourPoints,
              {{18, 1}, {14, 46}, {9, 50}, {4, 46}});
    // What the ring-around printed: the file's curves around each main point.
    BalanceState saved(paper);
    GrayBalanceFile file;
    ASSERT_TRUE(file.Read(QDir(selection.folder).filePath("Mate.ton")));
    BalanceFileContent::load(file, saved, BalanceMode::Realign);
    const BalanceState::ChannelTables tables = saved.GetCurrentTables();
    RingAround::Tables finals{};
    for (int ch = 0; ch < 3; ++ch)
        for (int x = 0; x < 256; ++x)
            finals[std::size_t(ch)][std::size_t(x)] = std::uint8_t(tables[ch][x]);
    const auto ring = RingAround::make(paper, finals);

    // Blue looks neutral at 45 %, green at 90 %; one standard step that way,
    // worked out from the lattice's own geometry so that a ring numbered the
    // wrong way round shows.
    const std::array<int, 4> picks = {0, 3, 0, 1};
    const std::map<int, LatticeOffset> towards = {{3, {-1, -1, 2}}, {1, {-1, 2, -1}}};

    openVerification();
    EXPECT_FALSE(control("realignButton")->isEnabled()) << "all centres";
    for (int p = 0; p < 4; ++p)
        enterPick(p, picks[std::size_t(p)]);
    auto* button = control<QPushButton>("realignButton");
    ASSERT_TRUE(button->isEnabled());

    // Reached with Tab from the text before it, pressed with the space bar.
    control("meaning")->setFocus();
    QTest::keyClick(control("meaning"), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(button));
    QTest::keyClick(button, Qt::Key_Space);
    settle();
    ASSERT_NE(dynamic_cast<RealignSetupPage*>(current()), nullptr);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(control<QRadioButton>("mainRadio")->isChecked());

    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(testing::Message() << "point " << p);
        const RingAround::Point& point = ring[std::size_t(p)];
        const int pick = picks[std::size_t(p)];
        const std::array<int, 3> expected = widened(point.patches[std::size_t(pick)]);
        EXPECT_EQ(centreOf(p), expected);
        EXPECT_EQ(curvesAt(p), expected);
        if (pick != 0) {
            const GrayPointEntry entry = paper.entry(point.grayPoint - 1);
            EXPECT_EQ(expected,
                      widened(PatchLattice::ColourAt(point.patches[0], point.level,
                                                     entry.standardStep(), towards.at(pick))));
            EXPECT_NE(expected, widened(point.patches[0]));
        }
    }

    // On to the entry page: the chart it reads is laid out around the new
    // centres.
    click("nextButton");
    ASSERT_NE(dynamic_cast<RealignPage*>(current()), nullptr);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(centreOf(p),
                  widened(ring[std::size_t(p)].patches[std::size_t(picks[std::size_t(p)])]))
            << p;

    // Back twice: to the setup page, then to the verification as it was left.
    click("backButton");
    ASSERT_NE(dynamic_cast<RealignSetupPage*>(current()), nullptr);
    click("backButton");
    ASSERT_NE(dynamic_cast<VerificationPage*>(current()), nullptr);
    EXPECT_EQ(control<QSpinBox>("pick1")->value(), 3);
    EXPECT_EQ(registry.page(PageKind::RealignSetup), nullptr);
    EXPECT_EQ(registry.page(PageKind::Realign), nullptr);

    // Centres everywhere again: nothing to realign.
    enterPick(1, 0);
    enterPick(3, 0);
    EXPECT_FALSE(control("realignButton")->isEnabled());
}

TEST_F(VerificationRealignTest, APaperMissingFromItsTableIsToldAndTheVerificationStays)
{
    writeFile(QStringLiteral("Mate.ton"), AdjustmentStage::FourPoints, {});
    selection.paperKey = 9999;
    openVerification();
    enterPick(0, 2);
    click("realignButton");
    EXPECT_EQ(shown, std::vector<int>{Str::PatchTableNotFound});
    EXPECT_NE(dynamic_cast<VerificationPage*>(current()), nullptr);
    EXPECT_EQ(registry.page(PageKind::RealignSetup), nullptr);
}
