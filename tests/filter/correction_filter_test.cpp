// quillmere-correct as the printing system runs it: a process with the filter
// arguments, the queue's PPD in its environment, raster on standard input or
// in a file, raster on standard output and its log lines on standard error.

#include "correction/correction_tables.h"
#include "platform/file_registry_store.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"
#include "support/balance_in_force.h"
#include "support/raster_files.h"

#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kModel = QStringLiteral("Lumen 7000");

struct FilterRun
{
    int exitCode = -1;
    QString log; // standard error
    QString output;
};

class CorrectionFilterTest : public ::testing::Test
{
protected:
    CorrectionFilterTest()
    {
        RegistrySettings(m_store).WriteErrorTexts();
        m_environment.insert(QStringLiteral("QUILLMERE_REGISTRY_DIR"), m_store.folder());
        m_environment.insert(QStringLiteral("PPD"),
                             QStringLiteral(QUILL_TEST_FIXTURES "/cups/lumen7000.ppd"));
        m_environment.insert(QStringLiteral("PRINTER"), QStringLiteral("Lumen"));
    }

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // Runs the filter over the raster file `input`, on standard input or, with
    // `asArgument`, named as the sixth argument.
    FilterRun filter(const QString& input, bool asArgument = false,
               QStringList arguments = {"7", "ana", "Carta", "1", ""})
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        if (asArgument)
            arguments << input;
        else
            process.setStandardInputFile(input);
        FilterRun run;
        run.output = path("out.ras");
        process.setStandardOutputFile(run.output);
        process.start(QStringLiteral(QUILLMERE_CORRECT), arguments);
        if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit)
            run.exitCode = process.exitCode();
        run.log = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    QTemporaryDir m_dir;
    FileRegistryStore m_store{m_dir.filePath(QStringLiteral("registry"))};
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    ChannelTables m_tables = distinctTables();
};

// The pages as they must come out: RGB pages through the tables, others as they were.
std::vector<RasterPage> corrected(std::vector<RasterPage> pages, const ChannelTables& tables)
{
    for (RasterPage& page : pages) {
        if (page.header.cupsColorSpace == CUPS_CSPACE_SRGB ||
            page.header.cupsColorSpace == CUPS_CSPACE_RGB)
            CorrectionTables(tables).apply(page.pixels);
    }
    return pages;
}

void expectPages(const QString& path, const std::vector<RasterPage>& expected)
{
    const auto pages = readRaster(path);
    ASSERT_TRUE(pages.has_value());
    ASSERT_EQ(pages->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(sameHeader((*pages)[i].header, expected[i].header));
        EXPECT_TRUE((*pages)[i].pixels == expected[i].pixels);
    }
}

const std::vector<RasterPage> kPages = {
    rgbPage(CUPS_CSPACE_SRGB, 64, 12),
    rasterPage(CUPS_CSPACE_CMYK, 8, 4, 9, 3,
               [](unsigned x, unsigned y, unsigned c) { return std::uint8_t(x + y + c); }),
    rgbPage(CUPS_CSPACE_RGB, 7, 5),
};

TEST_F(CorrectionFilterTest, CorrectsTheRgbPagesOfAModelWithABalanceInForce)
{
    ASSERT_TRUE(saveBalanceInForce(m_store, kModel, path("Estudio.ton"), m_tables));
    ASSERT_TRUE(writeRaster(path("in.ras"), kPages, CUPS_RASTER_WRITE_COMPRESSED));
    for (const bool asArgument : {false, true}) {
        SCOPED_TRACE(asArgument);
        const FilterRun run = filter(path("in.ras"), asArgument);
        EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
        EXPECT_TRUE(run.log.contains(QStringLiteral("INFO: Gray balance of Lumen 7000: ")))
            << run.log.toStdString();
        expectPages(run.output, corrected(kPages, m_tables));
    }
}

// Without a correction that fits, the pages pass unchanged, and the log says
// why in the program's own words for the driver.
TEST_F(CorrectionFilterTest, PassesPagesUnchangedAndSaysWhyWithoutACorrection)
{
    ASSERT_TRUE(writeRaster(path("in.ras"), kPages));
    const struct
    {
        const char* name;
        std::function<void()> given;
        QString logged;
    } cases[] = {
        {"nothing in force", [] {}, QStringLiteral("INFO: No gray balance is in force for Lumen 7000.")},
        {"bit clear",
         [&] {
             ASSERT_TRUE(saveBalanceInForce(m_store, kModel, path("Estudio.ton"), m_tables));
             ASSERT_TRUE(RegistrySettings(m_store).WriteFileChoice(kModel, AdjustmentKind::Ton,
                                                                   false));
         },
         QStringLiteral("INFO: No gray balance is in force for Lumen 7000.")},
        {"short file",
         [&] {
             ASSERT_TRUE(saveBalanceInForce(m_store, kModel, path("Estudio.ton"), m_tables));
             ASSERT_TRUE(QFile::resize(path("Estudio.ton"), 4000));
         },
         QStringLiteral("WARNING: ") + tableText(Str::ErrorInvalidRgbTable).trimmed()},
        {"missing file",
         [&] { ASSERT_TRUE(QFile::remove(path("Estudio.ton"))); },
         QStringLiteral("(E0001: ") + path("Estudio.ton") + u')'},
        {"a PPD without a model",
         [&] {
             m_environment.insert(QStringLiteral("PPD"), path("none.ppd"));
         },
         QStringLiteral("WARNING: The queue's PPD names no printer model")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.given();
        const FilterRun run = filter(path("in.ras"));
        EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
        EXPECT_TRUE(run.log.contains(c.logged)) << run.log.toStdString();
        expectPages(run.output, kPages);
    }
}

TEST_F(CorrectionFilterTest, FailsTheJobOnDamagedRasterAndWrongArguments)
{
    ASSERT_TRUE(saveBalanceInForce(m_store, kModel, path("Estudio.ton"), m_tables));
    ASSERT_TRUE(writeRaster(path("in.ras"), kPages));
    QFile whole(path("in.ras"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const auto writeInput = [&](const QByteArray& content) {
        QFile file(path("bad.ras"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };

    for (const QByteArray& damaged : {bytes.left(bytes.size() - 5), bytes.left(1000),
                                       QByteArray("%PDF-1.4 not raster"), QByteArray()}) {
        SCOPED_TRACE(damaged.size());
        writeInput(damaged);
        const FilterRun run = filter(path("bad.ras"));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.log.contains(QStringLiteral("ERROR: "))) << run.log.toStdString();
    }

    EXPECT_EQ(filter(path("in.ras"), false, {"7", "ana", "Carta", "1"}).exitCode, 1);
    const FilterRun missing = filter(path("nowhere.ras"), true);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.log.contains(QStringLiteral("ERROR: Cannot open the print file")));
}

} // namespace
