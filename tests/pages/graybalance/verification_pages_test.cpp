// The verification entry and history pages: the numbers read off the
// ring-around said in words and kept dated beside the file in force, and the
// history drawn as a picture that agrees with its table.

#include "files/check_record.h"
#include "files/date_text.h"
#include "files/gray_balance_file.h"
#include "files/verification_record.h"
#include "gray_balance_fixture.h"
#include "pages/graybalance/verification_history_page.h"
#include "pages/graybalance/verification_page.h"
#include "render/history_plot_painter.h"
#include "strings/string_ids.h"
#include "support/accessible_audit.h"

#include <QLabel>
#include <QPlainTextEdit>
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
        EXPECT_TRUE(note.contains(QStringLiteral("90 %: 2, 70 %: 0, 45 %: 1, 20 %: 0"))) << note.toStdString();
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
    expectHeard(open<VerificationPage>(), "verification");
    expectHeard(open<VerificationHistoryPage>(), "history");
}
