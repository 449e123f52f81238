// The filter where it runs: a private cupsd with a queue of a supported model
// whose PPD declares a raster path (PDF is rasterized to 8-bit sRGB, then
// the printer's raster driver sends it to a file device), the filter put in
// front of that driver by scripts/correct-queue. A gray ramp printed with a
// gray balance from the engine in force comes out through the balance's
// final tables, pixel for pixel; with the bit clear, or the filter taken
// away again, it comes out as it went in.

#include "engine/balance_state.h"
#include "engine/paper_table.h"
#include "platform/file_registry_store.h"
#include "support/balance_in_force.h"
#include "support/private_cups.h"
#include "support/raster_files.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace {

const QString kModel = QStringLiteral("Lumen 7000");

class CupsPipelineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // cupsd runs its filters as another user: they must reach the store,
        // the gray balance file and the ramp.
        QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7755));
        QDir().mkpath(m_store.folder());

        QFile templ(QStringLiteral(QUILL_TEST_FIXTURES "/cups/lumen7000-raster.ppd"));
        ASSERT_TRUE(templ.open(QIODevice::ReadOnly));
        const QString ppd = m_dir.filePath(QStringLiteral("lumen7000.ppd"));
        ASSERT_TRUE(PrivateCups::writeText(
            ppd, QString::fromLatin1(templ.readAll())
                     .replace(QStringLiteral("@RASTER_DRIVER@"),
                              QStringLiteral(QUILL_TEST_FIXTURES "/cups/raster-device"))));
        const QString problem = m_cups.start(
            ppd, QStringLiteral("SetEnv QUILLMERE_REGISTRY_DIR %1\n").arg(m_store.folder()));
        if (!problem.isEmpty())
            GTEST_SKIP() << problem.toStdString();
        if (!QFileInfo::exists(QStringLiteral("/usr/lib/cups/filter/gstoraster")))
            GTEST_SKIP() << "no PDF to raster filter (cups-filters) is installed";
        writeRamp();
    }

    // 256 bars from black to white across an A4 sheet.
    void writeRamp()
    {
        QPdfWriter pdf(ramp());
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(72);
        QPainter painter(&pdf);
        for (int level = 0; level < 256; ++level)
            painter.fillRect(QRectF(20 + level * 2, 100, 2, 300), QColor(level, level, level));
    }
    QString ramp() const { return m_dir.filePath(QStringLiteral("ramp.pdf")); }

    // A gray balance adjusted on a paper of the model's table, as the
    // four-point page makes one: four chosen patches.
    ChannelTables balanceFromTheEngine() const
    {
        PaperTable papers(QUILL_WORKDIR);
        EXPECT_TRUE(papers.Load("Lumen 7000"));
        PaperRecord paper;
        EXPECT_TRUE(papers.FindRecord(papers.paperList().at(0).key, paper));
        BalanceState state(paper);
        state.Load(nullptr, nullptr, BalanceMode::Adjust);
        const int points[] = {18, 14, 9, 4};
        const int patches[] = {52, 39, 60, 21};
        for (int i = 0; i < 4; ++i) {
            state.RegenerateLattice(points[i], 0);
            EXPECT_TRUE(state.SelectPatch(points[i], patches[i]));
        }
        ChannelTables tables{};
        const BalanceState::ChannelTables current = state.GetCurrentTables();
        for (int c = 0; c < 3; ++c) {
            for (int x = 0; x < 256; ++x)
                tables[c][x] = std::uint8_t(current[c][x]);
        }
        return tables;
    }

    bool correctQueue(const QStringList& arguments) const
    {
        QProcess script;
        script.setProcessEnvironment(m_cups.environment());
        script.start(QStringLiteral(CORRECT_QUEUE_SCRIPT), arguments);
        return script.waitForFinished(30000) && script.exitStatus() == QProcess::NormalExit &&
               script.exitCode() == 0;
    }

    bool prefilterInPpd() const
    {
        QFile ppd(m_cups.queuePpd());
        return ppd.open(QIODevice::ReadOnly) &&
               ppd.readAll().contains("*cupsPreFilter: \"application/vnd.cups-raster 0 " QUILLMERE_CORRECT "\"");
    }

    // Prints the ramp and returns the one page the device got.
    std::optional<RasterPage> print()
    {
        QFile::remove(m_cups.output());
        QProcess lp;
        lp.setProcessEnvironment(m_cups.environment());
        lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), PrivateCups::kQueue, ramp()});
        if (!lp.waitForFinished(20000) || lp.exitCode() != 0)
            return std::nullopt;
        const QDeadlineTimer deadline(90000);
        while (!deadline.hasExpired() &&
               !PrivateCups::run(QStringLiteral("lpstat"), {QStringLiteral("-o")},
                                 m_cups.environment())
                    .isEmpty())
            QThread::msleep(200);
        const auto pages = readRaster(m_cups.output());
        if (!pages || pages->size() != 1)
            return std::nullopt;
        return pages->front();
    }

    QTemporaryDir m_dir;
    FileRegistryStore m_store{m_dir.filePath(QStringLiteral("registry"))};
    PrivateCups m_cups;
};

TEST_F(CupsPipelineTest, APrintComesOutThroughTheTablesOfTheBalanceInForce)
{
    const ChannelTables tables = balanceFromTheEngine();
    ASSERT_NE(tables, distinctTables()); // not a table the test made up
    const QString balance = m_dir.filePath(QStringLiteral("Estudio.ton"));
    ASSERT_TRUE(saveBalanceInForce(m_store, kModel, balance, tables));
    ASSERT_TRUE(correctQueue({QStringLiteral("add"), PrivateCups::kQueue,
                              QStringLiteral(QUILLMERE_CORRECT)}));
    ASSERT_TRUE(prefilterInPpd());

    const std::optional<RasterPage> correctedPage = print();
    ASSERT_TRUE(correctedPage) << m_cups.log().toStdString();

    RegistrySettings settings(m_store);
    ASSERT_TRUE(settings.WriteFileChoice(kModel, AdjustmentKind::Ton, false));
    const std::optional<RasterPage> plain = print();
    ASSERT_TRUE(plain) << m_cups.log().toStdString();

    // The ramp went through the printing system as a ramp of grays.
    ASSERT_EQ(plain->header.cupsColorSpace, CUPS_CSPACE_SRGB);
    std::set<int> grays;
    for (std::size_t i = 0; i + 2 < plain->pixels.size(); i += 3) {
        if (plain->pixels[i] == plain->pixels[i + 1] && plain->pixels[i] == plain->pixels[i + 2])
            grays.insert(plain->pixels[i]);
    }
    EXPECT_GE(grays.size(), 200u);

    // Every byte of the corrected page is its channel's table at the byte of
    // the plain page.
    EXPECT_TRUE(sameHeader(correctedPage->header, plain->header));
    ASSERT_EQ(correctedPage->pixels.size(), plain->pixels.size());
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < plain->pixels.size(); ++i)
        wrong += correctedPage->pixels[i] != tables[i % 3][plain->pixels[i]] ? 1 : 0;
    EXPECT_EQ(wrong, 0u);
    EXPECT_NE(correctedPage->pixels, plain->pixels);

    // Taken away again, the filter corrects nothing, bit set or not.
    ASSERT_TRUE(settings.WriteFileChoice(kModel, AdjustmentKind::Ton, true));
    ASSERT_TRUE(correctQueue({QStringLiteral("remove"), PrivateCups::kQueue}));
    EXPECT_FALSE(prefilterInPpd());
    const std::optional<RasterPage> removed = print();
    ASSERT_TRUE(removed) << m_cups.log().toStdString();
    EXPECT_TRUE(removed->pixels == plain->pixels);
}

// Removing the package takes the filter off every queue it stands in front
// of, with the script the package installs, so that no queue is left naming
// a filter that is gone; an upgrade keeps it.
TEST_F(CupsPipelineTest, RemovingThePackageGivesTheQueueBackToItsDriver)
{
    ASSERT_TRUE(correctQueue({QStringLiteral("add"), PrivateCups::kQueue,
                              QStringLiteral(QUILLMERE_CORRECT)}));
    ASSERT_TRUE(prefilterInPpd());

    // The package's files, the queue script among them, below a root of their own.
    const QString installed = m_dir.filePath(QStringLiteral("root/usr/sbin/quillmere-correct-queue"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(installed).path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORRECT_QUEUE_SCRIPT), installed));
    QProcessEnvironment environment = m_cups.environment();
    environment.insert(QStringLiteral("DPKG_ROOT"), m_dir.filePath(QStringLiteral("root")));
    const auto prerm = [&](const QString& action) {
        QProcess script;
        script.setProcessEnvironment(environment);
        script.start(QStringLiteral(PACKAGE_PRERM), {action});
        return script.waitForFinished(30000) && script.exitStatus() == QProcess::NormalExit &&
               script.exitCode() == 0;
    };

    ASSERT_TRUE(prerm(QStringLiteral("upgrade")));
    EXPECT_TRUE(prefilterInPpd());
    ASSERT_TRUE(prerm(QStringLiteral("remove")));
    EXPECT_FALSE(prefilterInPpd());
}

} // namespace
