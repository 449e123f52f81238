// quillmere-correct as the printing system runs it: a process with the filter
// arguments, the queue's PPD in its environment, raster on standard input or
// in a file, raster on standard output and its log lines on standard error.

#include "correction/correction_tables.h"
#include "correction/published_correction.h"
#include "platform/file_registry_store.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"
#include "support/balance_in_force.h"
#include "support/raster_files.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The model whose balance the store holds. The filter finds it through the PPD and names it in its
// log.
const QString kModel = QStringLiteral("Lumen 7000");

// Outcome of one filter process. exitCode stays -1 unless the process finished normally within the
// wait, so a crash or timeout never looks like success.
struct FilterRun
{
    int exitCode = -1;
    QString log; // standard error
    // Path of the file the filter's standard output went to.
    QString output;
};

// Each test gets a store in its own temporary folder, pre-filled with the error texts, and an
// environment that points the filter at that store, a fixture PPD and a queue name.
class CorrectionFilterTest : public ::testing::Test
{
protected:
    CorrectionFilterTest()
    {
        // The texts are written first because the filter logs some failures with them, as the
        // missing-file case checks through its E0001 line.
        EXPECT_TRUE(RegistrySettings(m_store).WriteErrorTexts());
        m_environment.insert(QStringLiteral("QUILLMERE_REGISTRY_DIR"), m_store.folder());
        // The default PPD. Tests that need other lines replace it through usePpd.
        m_environment.insert(QStringLiteral("PPD"),
                             QStringLiteral(QUILL_TEST_FIXTURES "/cups/lumen7000.ppd"));
        m_environment.insert(QStringLiteral("PRINTER"), QStringLiteral("Lumen"));
    }

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // Gives the filter a PPD of these lines.
    void usePpd(const QByteArray& lines)
    {
        // The two header lines make a minimal PPD, so callers add only the lines under test. The
        // PPD variable is then pointed at this file.
        QFile ppd(path("queue.ppd"));
        ASSERT_TRUE(ppd.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ppd.write("*PPD-Adobe: \"4.3\"\n*cupsFilter2: \"application/vnd.cups-raster "
                  "application/vnd.cups-raster 0 -\"\n" +
                  lines);
        m_environment.insert(QStringLiteral("PPD"), ppd.fileName());
    }

    // Runs the filter over the raster file `input`, on standard input or, with
    // `asArgument`, named as the sixth argument.
    FilterRun filter(const QString& input, bool asArgument = false,
               QStringList arguments = {"7", "ana", "Carta", "1", ""})
    {
        // Runs the built filter with the arguments the printing system passes: job id, user,
        // title, copies, options and, optionally, the file.
        QProcess process;
        process.setProcessEnvironment(m_environment);
        // With asArgument the file becomes the sixth argument and standard input is left unset.
        // Otherwise the file is fed on standard input.
        if (asArgument)
            arguments << input;
        else
            process.setStandardInputFile(input);
        FilterRun run;
        run.output = path("out.ras");
        process.setStandardOutputFile(run.output);
        process.start(QStringLiteral(QUILLMERE_CORRECT), arguments);
        // Waits up to 30 seconds. A timeout or a crash leaves exitCode at -1.
        if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit)
            run.exitCode = process.exitCode();
        run.log = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    QTemporaryDir m_dir;
    FileRegistryStore m_store{m_dir.filePath(QStringLiteral("registry"))};
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    // The tables saved as the balance in force. Expected pages are computed from them.
    ChannelTables m_tables = distinctTables();
};

// The pages as they must come out: RGB pages through the tables, others as they were.
std::vector<RasterPage> corrected(std::vector<RasterPage> pages, const ChannelTables& tables)
{
    // Builds the expected output independently: only sRGB and RGB colour spaces are corrected. The
    // bit depth is not checked here, so the 16-bit case below computes its expectation by hand
    // instead.
    for (RasterPage& page : pages) {
        if (page.header.cupsColorSpace == CUPS_CSPACE_SRGB ||
            page.header.cupsColorSpace == CUPS_CSPACE_RGB)
            CorrectionTables(tables).apply(page.pixels);
    }
    return pages;
}

void expectPages(const QString& path, const std::vector<RasterPage>& expected)
{
    // Reads the filter's output back and compares each page's header and pixels with the expected
    // page, in order.
    const auto pages = readRaster(path);
    ASSERT_TRUE(pages.has_value());
    ASSERT_EQ(pages->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(sameHeader((*pages)[i].header, expected[i].header));
        EXPECT_TRUE((*pages)[i].pixels == expected[i].pixels);
    }
}

// Three pages: sRGB, CMYK and RGB. One of the three passes uncorrected, which is the count the
// warning reports.
const std::vector<RasterPage> kPages = {
    rgbPage(CUPS_CSPACE_SRGB, 64, 12),
    rasterPage(CUPS_CSPACE_CMYK, 8, 4, 9, 3,
               [](unsigned x, unsigned y, unsigned c) { return std::uint8_t(x + y + c); }),
    rgbPage(CUPS_CSPACE_RGB, 7, 5),
};

// Standard input and the sixth argument must both give the same corrected output from compressed
// raster.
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
        // The CMYK page went through as it came, and the log says so.
        EXPECT_TRUE(run.log.contains(
            QStringLiteral("WARNING: 1 of 3 pages are not 8-bit RGB and were not corrected.")))
            << run.log.toStdString();
        expectPages(run.output, corrected(kPages, m_tables));
    }
}

// Without a correction that fits, the pages pass unchanged, and the log says
// why in the program's own words for the driver.
TEST_F(CorrectionFilterTest, PassesPagesUnchangedAndSaysWhyWithoutACorrection)
{
    // Every case expects exit 0 and the pages unchanged: a missing correction never fails the job.
    ASSERT_TRUE(writeRaster(path("in.ras"), kPages));
    const struct
    {
        const char* name;
        // Cases run in order on the shared store and each builds on the last. The missing-file
        // case removes the file the short-file case saved, and the no-PPD case keeps that state.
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
             // Cut to 4000 bytes, the table file is too short, and the warning carries the
             // invalid-table text.
             ASSERT_TRUE(QFile::resize(path("Estudio.ton"), 4000));
         },
         QStringLiteral("WARNING: ") + tableText(Str::ErrorInvalidRgbTable).trimmed()},
        {"missing file",
         [&] { ASSERT_TRUE(QFile::remove(path("Estudio.ton"))); },
         QStringLiteral("(E0001: ") + path("Estudio.ton") + u')'},
        {"no PPD",
         [&] { m_environment.insert(QStringLiteral("PPD"), path("none.ppd")); },
         QStringLiteral("WARNING: The queue Lumen is bound to no printer model")},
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

// A store the program never wrote, or wrote nothing into, is said as such: not
// in the words of a gray balance switched off on purpose.
TEST_F(CorrectionFilterTest, SaysSoWhenTheSettingsStoreIsMissingOrEmpty)
{
    // The empty store is a folder holding a zero-length machine.reg, which is the file the missing
    // case names as absent.
    ASSERT_TRUE(writeRaster(path("in.ras"), kPages));
    const QString empty = path("empty");
    ASSERT_TRUE(QDir().mkpath(empty));
    QFile emptyFile(empty + QStringLiteral("/machine.reg"));
    ASSERT_TRUE(emptyFile.open(QIODevice::WriteOnly));
    emptyFile.close();
    const QString offOnPurpose =
        QStringLiteral("INFO: No gray balance is in force for Lumen 7000.");
    const struct
    {
        const char* name;
        QString folder;
        QString logged;
    } cases[] = {
        {"missing", path("nowhere"),
         QStringLiteral(
             "WARNING: The settings store %1 does not exist, so no gray balance can be in "
             "force for Lumen 7000")
             .arg(path("nowhere/machine.reg"))},
        {"empty", empty,
         QStringLiteral(
             "WARNING: The settings store %1 is empty, so no gray balance can be in force "
             "for Lumen 7000")
             .arg(empty + QStringLiteral("/machine.reg"))},
        {"written, nothing in force", m_store.folder(), offOnPurpose},
    };
    // Only the store folder changes between cases. The third case points back at the fixture's
    // store, which holds error texts but no Flag, so the filter reports the balance as off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_environment.insert(QStringLiteral("QUILLMERE_REGISTRY_DIR"), c.folder);
        const FilterRun run = filter(path("in.ras"));
        EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
        EXPECT_TRUE(run.log.contains(c.logged)) << run.log.toStdString();
        // The store warnings must not also claim that the balance is off on purpose.
        if (c.logged != offOnPurpose) {
            EXPECT_FALSE(run.log.contains(offOnPurpose)) << run.log.toStdString();
        }
        expectPages(run.output, kPages);
    }
}

// A page whose header lies fails the job, named in its log; pages of other
// kinds (16-bit, CMYK) pass as they came, counted in a warning.
TEST_F(CorrectionFilterTest, FailsTheJobOnAPageWhoseHeaderLies)
{
    ASSERT_TRUE(saveBalanceInForce(m_store, kModel, path("Estudio.ton"), m_tables));
    // Starts from a valid 20-pixel sRGB page and lets the lie change the header. The pixel data is
    // then sized to the header's claims, so the stream stays readable and only the header's
    // numbers are wrong.
    const auto lying = [](const std::function<void(cups_page_header2_t&)>& lie) {
        RasterPage page = rgbPage(CUPS_CSPACE_SRGB, 20, 4);
        lie(page.header);
        page.pixels.assign(std::size_t(page.header.cupsBytesPerLine) * page.header.cupsHeight, 9);
        return page;
    };
    // Example: 20 pixels of 24 bits take 20 × 3 = 60 bytes, so a claim of 63 is a mismatch. 64 is
    // no multiple of 3 bytes, so no width fits it. With 32 bits and 80 bytes the line length
    // agrees (20 × 4), but the depth is not 8 bits per colour.
    const struct
    {
        const char* name;
        RasterPage page;
        QString logged;
    } lies[] = {
        {"bytes per line", lying([](cups_page_header2_t& h) { h.cupsBytesPerLine = 63; }),
         QStringLiteral("it claims 63 bytes per line where 20 pixels of 24 bits take 60")},
        {"bytes per line of no whole pixel",
         lying([](cups_page_header2_t& h) { h.cupsBytesPerLine = 64; }),
         QStringLiteral("its numbers describe no page")},
        {"width 0", lying([](cups_page_header2_t& h) { h.cupsWidth = 0; }),
         QStringLiteral("its width is 0")},
        {"bits per pixel", lying([](cups_page_header2_t& h) {
             h.cupsBitsPerPixel = 32;
             h.cupsBytesPerLine = 80;
         }),
         QStringLiteral("its 32 bits per pixel do not fit 8 bits per colour")},
    };
    // Compressed, as rasterizers write it, and not, as filters do.
    for (const cups_mode_t mode : {CUPS_RASTER_WRITE, CUPS_RASTER_WRITE_COMPRESSED}) {
        for (const auto& l : lies) {
            // The library's compressing writer reads past its own line
            // buffer when a line holds no whole number of pixels (the
            // sanitized build catches it), so that page is written plain only.
            const unsigned pixelBytes = l.page.header.cupsBitsPerPixel / 8;
            if (mode == CUPS_RASTER_WRITE_COMPRESSED &&
                l.page.header.cupsBytesPerLine % pixelBytes != 0)
                continue;
            SCOPED_TRACE(std::string(l.name) + (mode == CUPS_RASTER_WRITE ? "" : ", compressed"));
            // A good sRGB page comes first, so the error must name page 2.
            ASSERT_TRUE(writeRaster(path("in.ras"), {kPages[0], l.page}, mode));
            const FilterRun run = filter(path("in.ras"));
            // A lying header fails the job with exit 1, and the page is not counted among the
            // not-RGB pages.
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_TRUE(run.log.contains(
                QStringLiteral("ERROR: The header of page 2 of the raster input is damaged: ") +
                l.logged))
                << run.log.toStdString();
            EXPECT_FALSE(run.log.contains(QStringLiteral("not 8-bit RGB")))
                << run.log.toStdString();
        }
    }

    // A 16-bit sRGB page and the CMYK page pass unchanged with a warning counting 2 of 3, not an
    // error. Only the first page is corrected.
    const std::vector<RasterPage> otherKinds = {
        kPages[0],
        rasterPage(CUPS_CSPACE_SRGB, 16, 3, 11, 4,
                   [](unsigned x, unsigned y, unsigned c) { return std::uint8_t(x + y + c); }),
        kPages[1]};
    ASSERT_TRUE(writeRaster(path("in.ras"), otherKinds));
    const FilterRun run = filter(path("in.ras"));
    EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
    EXPECT_TRUE(run.log.contains(
        QStringLiteral("WARNING: 2 of 3 pages are not 8-bit RGB and were not corrected.")))
        << run.log.toStdString();
    std::vector<RasterPage> expected = otherKinds;
    CorrectionTables(m_tables).apply(expected[0].pixels);
    expectPages(run.output, expected);
}

// The queue's model is the one it is bound to, or the NickName of a PPD of
// the maker's own; no other name is cut into a model, whatever its length.
TEST_F(CorrectionFilterTest, TakesTheModelFromTheBindingOrAMakersNickName)
{
    ASSERT_TRUE(saveBalanceInForce(m_store, kModel, path("Estudio.ton"), m_tables));
    ASSERT_TRUE(writeRaster(path("in.ras"), kPages));
    const QString unbound = QStringLiteral("WARNING: The queue Lumen is bound to no printer model");
    // A NickName is taken only when its first word is exactly the maker's name, followed by a
    // space and a model, with LF or CRLF line ends. Another maker, a case change, a missing space,
    // an empty model, ModelName or a commented keyword leave the queue unbound. A model binding
    // wins over the NickName and drops its own first word, so the last case looks up a model with
    // nothing in force.
    const struct
    {
        const char* ppd;
        bool corrected;
        QString logged;
    } cases[] = {
        {"*NickName: \"NALVO Lumen 7000\"\n", true, {}},
        {"*NickName: \"NALVO Lumen 7000\"\r\n", true, {}},
        {"*NickName: \"Other Lumen 7000\"\n", false, unbound},
        {"*NickName: \"Acme Lumen 7000\"\n", false, unbound},
        {"*NickName: \"NALVOXLumen 7000\"\n", false, unbound},
        {"*NickName: \"nalvo Lumen 7000\"\n", false, unbound},
        {"*NickName: \"NALVO \"\n", false, unbound},
        {"*NickName: \"Printer - IPP Everywhere\"\n", false, unbound},
        {"*ModelName: \"NALVO Lumen 7000\"\n", false, unbound},
        {"*%QuillmereModel: \"NALVO Lumen 7000\"\n", false, unbound},
        {"*NickName: \"Epson Stylus Pro 7900 - CUPS+Gutenprint v5.3.4\"\n"
         "*QuillmereModel: \"NALVO Lumen 7000\"\n",
         true, {}},
        // An enrolled printer of another maker: the model without its first word.
        {"*NickName: \"Printer - IPP Everywhere\"\n*QuillmereModel: \"Estudio Lumen 7000\"\n",
         true, {}},
        {"*NickName: \"NALVO Lumen 7000\"\n*QuillmereModel: \"NALVO Lumen 9000\"\n", false,
         QStringLiteral("INFO: No gray balance is in force for Lumen 9000.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ppd);
        usePpd(c.ppd);
        const FilterRun run = filter(path("in.ras"));
        EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
        if (c.corrected) {
            EXPECT_TRUE(run.log.contains(QStringLiteral("INFO: Gray balance of Lumen 7000: ")))
                << run.log.toStdString();
        } else {
            EXPECT_TRUE(run.log.contains(c.logged)) << run.log.toStdString();
        }
        expectPages(run.output, c.corrected ? corrected(kPages, m_tables) : kPages);
    }
}

// The per-job switch: the job's option wins, then the queue's default.
TEST_F(CorrectionFilterTest, TheJobOrTheQueueDefaultMaySwitchTheCorrectionOff)
{
    ASSERT_TRUE(saveBalanceInForce(m_store, kModel, path("Estudio.ton"), m_tables));
    ASSERT_TRUE(writeRaster(path("in.ras"), kPages));
    // The job option wins over the queue default, with its name and value matched without regard
    // to case. A match inside a quoted title does not count.
    const struct
    {
        const char* options;
        const char* queueDefault;
        bool corrected;
    } cases[] = {
        {"", "On", true},
        {"QuillmereGrayBalance=Off", "On", false},
        {"media=A4 quillmeregraybalance=off job-name='a b'", "On", false},
        {"Resolution=720dpi QuillmereGrayBalance=Off", "On", false},
        {"QuillmereGrayBalance=On", "On", true},
        {"", "Off", false},
        {"QuillmereGrayBalance=On", "Off", true},
        {"title='QuillmereGrayBalance=Off'", "On", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.options) + " / " + c.queueDefault);
        // The queue default goes into the PPD next to a NickName that binds the model.
        usePpd(QByteArray("*NickName: \"NALVO Lumen 7000\"\n*DefaultQuillmereGrayBalance: ") +
               c.queueDefault + "\n");
        const FilterRun run =
            filter(path("in.ras"), false, {"7", "ana", "Carta", "1", QString::fromLatin1(c.options)});
        EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
        // Only the off cases require the log line. The on cases are judged by their pixels.
        if (!c.corrected) {
            EXPECT_TRUE(run.log.contains(
                QStringLiteral("INFO: The gray balance correction is switched off for this job.")))
                << run.log.toStdString();
        }
        expectPages(run.output, c.corrected ? corrected(kPages, m_tables) : kPages);
    }
}

// On a driverless queue the filter is the last step: it writes the raster
// the printer takes, and reads the PWG raster a rasterizer may hand it.
// Tables a workstation published into the queue's PPD win over the machine's
// store; published switched off, or damaged, the pages pass as they came.
TEST_F(CorrectionFilterTest, AppliesTheTablesPublishedToTheQueueBeforeTheStores)
{
    ASSERT_TRUE(saveBalanceInForce(m_store, kModel, path("Estudio.ton"), m_tables));
    ASSERT_TRUE(writeRaster(path("in.ras"), kPages));
    // The store holds m_tables, while the published tables have the second channel reversed, so
    // the output shows which source was applied.
    ChannelTables published = m_tables;
    std::reverse(published[1].begin(), published[1].end());
    const PublishedCorrection::Origin origin{QStringLiteral("ana"), QStringLiteral("estudio-2"),
                                             QStringLiteral("2026-12-13T18:04:55Z")};
    // A marked block that binds the queue to the model. The publications are amended into it.
    const QByteArray block =
        "*% quillmere-correct-queue: the lines up to the end mark set the queue up for the gray "
        "balance filter\n*QuillmereModel: \"NALVO Lumen 7000\"\n"
        "*% quillmere-correct-queue: end\n";
    // The in-force publication carries the file name, its display date and the origin, and the log
    // repeats all three.
    const QByteArray inForce =
        *PublishedCorrection::inForce(published, QStringLiteral("Mate.ton"),
                                      QStringLiteral("13/12/2026 18:00"), origin)
             .amend(block);
    // A damaged or switched-off publication passes the pages unchanged rather than falling back to
    // the store. Only when the block alone is present do the store's tables apply.
    const struct
    {
        const char* name;
        QByteArray ppd;
        QString logged;
        std::vector<RasterPage> pages;
    } cases[] = {
        {"in force", inForce,
         QStringLiteral("INFO: Gray balance published to the queue Lumen: Mate.ton of 13/12/2026 "
                        "18:00, published by ana from estudio-2 at 2026-12-13T18:04:55Z."),
         corrected(kPages, published)},
        {"switched off", *PublishedCorrection::switchedOff(origin).amend(block),
         QStringLiteral("INFO: The gray balance is switched off for the queue Lumen, published "
                        "by ana from estudio-2 at 2026-12-13T18:04:55Z."),
         kPages},
        {"a table line lost", QByteArray(inForce).replace("*QuillmereTableBlue4", "*% Blue4"),
         QStringLiteral("WARNING: The gray balance published to the queue Lumen is damaged (the "
                        "table line QuillmereTableBlue4 is missing) and is not applied"),
         kPages},
        {"nothing published", block, QStringLiteral("INFO: Gray balance of Lumen 7000: "),
         corrected(kPages, m_tables)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        usePpd(c.ppd);
        const FilterRun run = filter(path("in.ras"));
        EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
        EXPECT_TRUE(run.log.contains(c.logged)) << run.log.toStdString();
        expectPages(run.output, c.pages);
    }
}

TEST_F(CorrectionFilterTest, WritesTheFinalFormatAndReadsPwgRaster)
{
    // The input is PWG raster. The output format follows FINAL_CONTENT_TYPE and is checked by the
    // output's first bytes.
    ASSERT_TRUE(saveBalanceInForce(m_store, kModel, path("Estudio.ton"), m_tables));
    const std::vector<RasterPage> pages = {rgbPage(CUPS_CSPACE_SRGB, 64, 12),
                                           rgbPage(CUPS_CSPACE_SRGB, 7, 5)};
    ASSERT_TRUE(writeRaster(path("in.pwg"), pages, CUPS_RASTER_WRITE_PWG));
    const struct
    {
        const char* finalType;
        QByteArray sync;
    } cases[] = {
        {"", "3SaR"}, // the raster library writes the sync word in the machine's order
        {"image/pwg-raster", "RaS2"},
        {"image/urf", "UNIRAST"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finalType);
        // The empty case inserts an empty value rather than removing the variable.
        m_environment.insert(QStringLiteral("FINAL_CONTENT_TYPE"), QString::fromLatin1(c.finalType));
        const FilterRun run = filter(path("in.pwg"));
        EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
        QFile output(run.output);
        ASSERT_TRUE(output.open(QIODevice::ReadOnly));
        EXPECT_TRUE(output.read(c.sync.size()) == c.sync);
        const auto written = readRaster(run.output);
        ASSERT_TRUE(written.has_value());
        ASSERT_EQ(written->size(), pages.size());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            std::vector<std::uint8_t> expected = pages[i].pixels;
            CorrectionTables(m_tables).apply(expected);
            // Whatever the format, every page reads back with the stored tables applied and its
            // width kept.
            EXPECT_TRUE((*written)[i].pixels == expected) << i;
            EXPECT_EQ((*written)[i].header.cupsWidth, pages[i].header.cupsWidth);
        }
    }
}

// A driver that quits early closes the pipe under the filter: the job fails
// with a line in its log, and the filter ends by itself, not by the signal.
TEST_F(CorrectionFilterTest, ADriverThatQuitsEarlyFailsTheJobWithAnError)
{
    ASSERT_TRUE(saveBalanceInForce(m_store, kModel, path("Estudio.ton"), m_tables));
    // At 1200 × 800 × 3 = 2880000 bytes, the filter is still writing when head stops after 100
    // bytes and closes the pipe.
    ASSERT_TRUE(writeRaster(path("big.ras"), {rgbPage(CUPS_CSPACE_SRGB, 1200, 800)}));
    QProcess filter;
    QProcess driver;
    filter.setProcessEnvironment(m_environment);
    filter.setStandardInputFile(path("big.ras"));
    // The filter's standard output feeds the driver's standard input.
    filter.setStandardOutputProcess(&driver);
    // The printing system starts filters with the signal's default action;
    // this test process may not have it.
    driver.start(QStringLiteral("head"), {QStringLiteral("-c"), QStringLiteral("100")});
    filter.start(QStringLiteral("env"), {QStringLiteral("--default-signal=PIPE"),
                                         QStringLiteral(QUILLMERE_CORRECT), QStringLiteral("7"),
                                         QStringLiteral("ana"), QStringLiteral("Carta"),
                                         QStringLiteral("1"), QString()});
    ASSERT_TRUE(filter.waitForFinished(30000));
    // Only the filter's result is checked, not the driver's.
    driver.waitForFinished(30000);
    const QString log = QString::fromUtf8(filter.readAllStandardError());
    // A normal exit with code 1 shows that the filter ended through its own error path rather than
    // being killed by the signal.
    EXPECT_EQ(filter.exitStatus(), QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(filter.exitCode(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("ERROR: "))) << log.toStdString();
}

TEST_F(CorrectionFilterTest, FailsTheJobOnDamagedRasterAndWrongArguments)
{
    ASSERT_TRUE(saveBalanceInForce(m_store, kModel, path("Estudio.ton"), m_tables));
    ASSERT_TRUE(writeRaster(path("in.ras"), kPages));
    QFile whole(path("in.ras"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // The valid input is read whole so that damaged copies can be cut from it.
    const QByteArray bytes = whole.readAll();
    const auto writeInput = [&](const QByteArray& content) {
        QFile file(path("bad.ras"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };

    // Four damaged inputs: the last 5 bytes cut off, only the first 1000 bytes, a non-raster file
    // and an empty file. Each must fail with exit 1 and an ERROR line.
    for (const QByteArray& damaged : {bytes.left(bytes.size() - 5), bytes.left(1000),
                                       QByteArray("%PDF-1.4 not raster"), QByteArray()}) {
        SCOPED_TRACE(damaged.size());
        writeInput(damaged);
        const FilterRun run = filter(path("bad.ras"));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.log.contains(QStringLiteral("ERROR: "))) << run.log.toStdString();
    }

    // Four arguments instead of five fail the job.
    EXPECT_EQ(filter(path("in.ras"), false, {"7", "ana", "Carta", "1"}).exitCode, 1);
    // A sixth argument naming a missing file fails with an error about opening the print file.
    const FilterRun missing = filter(path("nowhere.ras"), true);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.log.contains(QStringLiteral("ERROR: Cannot open the print file")));
}

} // namespace
