// The filter where it runs: a private cupsd, the filter set up on its queues by
// scripts/correct-queue, and the kinds of queue a photographer has:
// - a queue of the maker's own raster driver (a PPD naming the model; its
//   "driver" passes the raster on to a file device);
// - a third-party raster driver with its own, unchanged PPD (Gutenprint, for a
//   large-format photo inkjet), bound to a model by the script;
// - a driverless printer (ippeveprinter taking PWG raster), bound likewise.
// A gray ramp printed with a gray balance in force comes out through the
// balance's final tables, pixel for pixel; with the bit clear, the job's
// switch off, or the filter taken away again, it comes out as it went in.

#include "correction/correction_tables.h"
#include "desktop/cups_print_document.h"
#include "desktop/cups_spooler.h"
#include "desktop/job_settings_dialog.h"
#include "engine/balance_state.h"
#include "engine/paper_table.h"
#include "files/registry_settings.h"
#include "platform/file_registry_store.h"
#include "platform/job_settings.h"
#include "support/balance_in_force.h"
#include "support/driverless_printer.h"
#include "support/gray_levels_sheet.h"
#include "support/private_cups.h"
#include "support/raster_files.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>
#include <unistd.h>

namespace {

struct ScriptRun
{
    bool ok = false;
    QString log; // standard error
};

class CupsPipelineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // cupsd runs its filters as another user: they must reach the store,
        // the gray balance file and the ramp.
        QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7755));
        QDir().mkpath(m_store.folder());
        if (!QFileInfo::exists(QStringLiteral("/usr/lib/cups/filter/gstoraster")))
            GTEST_SKIP() << "no PDF to raster filter (cups-filters) is installed";
        writeRamp();
    }

    // The SetEnv line that points the filters at the test's store.
    QString storeForFilters() const
    {
        return QStringLiteral("SetEnv QUILLMERE_REGISTRY_DIR %1\n").arg(m_store.folder());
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

    // A gray balance adjusted on a paper of the maker's table, as the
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
            state.RegenerateLattice(points[i], StepChoice::Standard);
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

    // Runs the queue script against the private server, the supported list
    // of the working folder the build assembles unless told another folder.
    ScriptRun correctQueue(const QStringList& arguments,
                           const QString& workFolder = QStringLiteral(QUILL_WORKDIR)) const
    {
        QProcessEnvironment environment = m_cups.environment();
        environment.insert(QStringLiteral("QUILLMERE_WORKDIR"), workFolder);
        QProcess script;
        script.setProcessEnvironment(environment);
        script.start(QStringLiteral(CORRECT_QUEUE_SCRIPT), arguments);
        ScriptRun run;
        run.ok = script.waitForFinished(30000) && script.exitStatus() == QProcess::NormalExit &&
                 script.exitCode() == 0;
        run.log = QString::fromLocal8Bit(script.readAllStandardError());
        return run;
    }

    QByteArray ppdOf(const QString& queue = PrivateCups::kQueue) const
    {
        QFile ppd(m_cups.queuePpd(queue));
        return ppd.open(QIODevice::ReadOnly) ? ppd.readAll() : QByteArray();
    }

    bool prefilterInPpd() const
    {
        return ppdOf().contains("*cupsPreFilter: \"application/vnd.cups-raster 0 " QUILLMERE_CORRECT "\"");
    }

    // Prints a file on the queue and waits for the job to end; its number, or
    // 0. `language`: the locale the job is sent from, when not the test's.
    int print(const QString& queue, const QString& file, const QStringList& options = {},
              const QString& language = {}) const
    {
        QStringList arguments{QStringLiteral("-d"), queue};
        for (const QString& option : options)
            arguments << QStringLiteral("-o") << option;
        QProcessEnvironment environment = m_cups.environment();
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LC_ALL"), language);
        QProcess lp;
        lp.setProcessEnvironment(environment);
        lp.start(QStringLiteral("lp"), arguments << file);
        if (!lp.waitForFinished(20000) || lp.exitCode() != 0)
            return 0;
        // "request id is Lumen-3 (1 file(s))", in the language lp speaks.
        const QRegularExpressionMatch id =
            QRegularExpression(QRegularExpression::escape(queue) + QStringLiteral("-(\\d+) \\("))
                .match(QString::fromUtf8(lp.readAllStandardOutput()));
        return id.hasMatch() && m_cups.waitForJobs() ? id.captured(1).toInt() : 0;
    }

    // Prints the ramp on the raster queue and returns the one page the device got.
    std::optional<RasterPage> printOnRasterQueue(const QStringList& options = {})
    {
        QFile::remove(m_cups.output());
        if (print(PrivateCups::kQueue, ramp(), options) == 0)
            return std::nullopt;
        const auto pages = readRaster(m_cups.output());
        if (!pages || pages->size() != 1)
            return std::nullopt;
        return pages->front();
    }

    // A text attribute of a job as the server keeps it; empty when it has none.
    QString jobAttribute(int job, const char* name) const
    {
        const CupsDestination::Connection http = CupsDestination::connect(m_cups.socket());
        if (!http)
            return {};
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(job);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
        ipp_t* response = cupsDoRequest(http.get(), request, "/");
        ipp_attribute_t* attr = ippFindAttribute(response, name, IPP_TAG_ZERO);
        const QString value = attr ? QString::fromUtf8(ippGetString(attr, 0, nullptr)) : QString();
        ippDelete(response);
        return value;
    }

    // The files in the server's TempDir.
    QStringList temporaries() const
    {
        return QDir(m_cups.tempDir()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir m_dir;
    FileRegistryStore m_store{m_dir.filePath(QStringLiteral("registry"))};
    PrivateCups m_cups;
};

// A page as a ramp of grays must look after the printing system turned it
// into raster: many distinct gray levels.
void expectManyGrays(const RasterPage& page)
{
    std::set<int> grays;
    for (std::size_t i = 0; i + 2 < page.pixels.size(); i += 3) {
        if (page.pixels[i] == page.pixels[i + 1] && page.pixels[i] == page.pixels[i + 2])
            grays.insert(page.pixels[i]);
    }
    EXPECT_GE(grays.size(), 200u);
}

// Every byte of the corrected page is its channel's table at the byte of
// the plain page.
void expectCorrected(const RasterPage& corrected, const RasterPage& plain,
                     const ChannelTables& tables)
{
    EXPECT_EQ(corrected.header.cupsWidth, plain.header.cupsWidth);
    EXPECT_EQ(corrected.header.cupsHeight, plain.header.cupsHeight);
    ASSERT_EQ(corrected.pixels.size(), plain.pixels.size());
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < plain.pixels.size(); ++i)
        wrong += corrected.pixels[i] != tables[i % 3][plain.pixels[i]] ? 1 : 0;
    EXPECT_EQ(wrong, 0u);
    EXPECT_NE(corrected.pixels, plain.pixels);
}

class MakersRasterQueue : public CupsPipelineTest
{
protected:
    void SetUp() override { startWith({}); }

    // Starts the server with these lines added to its cups-files.conf.
    void startWith(const QString& filesConf)
    {
        CupsPipelineTest::SetUp();
        if (IsSkipped())
            return;
        QFile templ(QStringLiteral(QUILL_TEST_FIXTURES "/cups/lumen7000-raster.ppd"));
        ASSERT_TRUE(templ.open(QIODevice::ReadOnly));
        const QString ppd = m_dir.filePath(QStringLiteral("lumen7000.ppd"));
        ASSERT_TRUE(PrivateCups::writeText(
            ppd, QString::fromLatin1(templ.readAll())
                     .replace(QStringLiteral("@RASTER_DRIVER@"),
                              QStringLiteral(QUILL_TEST_FIXTURES "/cups/raster-device"))));
        if (!PrivateCups::unavailable().isEmpty())
            GTEST_SKIP() << PrivateCups::unavailable().toStdString();
        ASSERT_EQ(m_cups.start(ppd, storeForFilters() + filesConf), QString());
    }

    // Runs the queue script as the user "nobody", who may not read the
    // server's PPD files, with the PATH of a Debian user who is not root (no
    // /usr/sbin, where lpadmin lives); skips where the test cannot change its
    // user.
    ScriptRun correctQueueAsNobody(const QStringList& arguments)
    {
        ScriptRun run;
        if (::getuid() != 0 || PrivateCups::run(QStringLiteral("id"), {QStringLiteral("nobody")}).isEmpty())
            return run;
        QProcess script;
        script.start(QStringLiteral("runuser"),
                     QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                                 QStringLiteral("env"), QStringLiteral("PATH=/usr/bin:/bin"),
                                 QStringLiteral("CUPS_SERVER=") + m_cups.socket(),
                                 QStringLiteral("CUPS_SERVERROOT=") + m_cups.root(),
                                 QStringLiteral("QUILLMERE_WORKDIR=" QUILL_WORKDIR),
                                 QStringLiteral(CORRECT_QUEUE_SCRIPT)} +
                         arguments);
        run.ok = script.waitForFinished(30000) && script.exitStatus() == QProcess::NormalExit &&
                 script.exitCode() == 0;
        run.log = QString::fromLocal8Bit(script.readAllStandardError());
        return run;
    }
    bool mayChangeUser() const { return ::getuid() == 0; }
};

// A member of the server's administrators' group, here "nobody" by way of
// its group, who cannot read the PPD files.
class MakersRasterQueueOfAnotherAdministrator : public MakersRasterQueue
{
protected:
    void SetUp() override
    {
        startWith(QStringLiteral("SystemGroup root %1\n")
                      .arg(PrivateCups::run(QStringLiteral("id"),
                                            {QStringLiteral("-gn"), QStringLiteral("nobody")})));
    }
};

TEST_F(MakersRasterQueueOfAnotherAdministrator, SetsTheQueueUpWithThePpdTheServerHandsOut)
{
    if (!mayChangeUser())
        GTEST_SKIP() << "only root may run the script as another user";
    const QByteArray before = ppdOf();
    const QStringList add{QStringLiteral("add"), PrivateCups::kQueue, QStringLiteral("--model"),
                          QStringLiteral("NALVO Lumen 7000"), QStringLiteral(QUILLMERE_CORRECT)};
    const ScriptRun added = correctQueueAsNobody(add);
    ASSERT_TRUE(added.ok) << added.log.toStdString();
    EXPECT_TRUE(prefilterInPpd());
    EXPECT_TRUE(ppdOf().contains("*QuillmereModel: \"NALVO Lumen 7000\""));
    const ScriptRun removed = correctQueueAsNobody({QStringLiteral("remove"), PrivateCups::kQueue});
    ASSERT_TRUE(removed.ok) << removed.log.toStdString();
    EXPECT_EQ(ppdOf(), before);
}

// Someone outside the administrators is told so, and the queue stays as it was.
TEST_F(MakersRasterQueue, SaysSoWhenTheUserMayNotAdministerTheServer)
{
    if (!mayChangeUser())
        GTEST_SKIP() << "only root may run the script as another user";
    const QByteArray before = ppdOf();
    const ScriptRun refused = correctQueueAsNobody(
        {QStringLiteral("add"), PrivateCups::kQueue, QStringLiteral(QUILLMERE_CORRECT)});
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.log.contains(QStringLiteral("you may not change the queue")))
        << refused.log.toStdString();
    EXPECT_EQ(ppdOf(), before);
}

TEST_F(MakersRasterQueue, APrintComesOutThroughTheTablesOfTheBalanceInForce)
{
    const QString model = QStringLiteral("Lumen 7000");
    const ChannelTables tables = balanceFromTheEngine();
    ASSERT_NE(tables, distinctTables()); // not a table the test made up
    ASSERT_TRUE(saveBalanceInForce(m_store, model, m_dir.filePath(QStringLiteral("Estudio.ton")),
                                   tables));
    const QByteArray before = ppdOf();
    const QStringList temporariesBefore = temporaries();
    // The queue's make and model is a supported model: no --model needed.
    const ScriptRun added =
        correctQueue({QStringLiteral("add"), PrivateCups::kQueue, QStringLiteral(QUILLMERE_CORRECT)});
    ASSERT_TRUE(added.ok) << added.log.toStdString();
    ASSERT_TRUE(prefilterInPpd());
    EXPECT_TRUE(ppdOf().contains("*QuillmereModel: \"NALVO Lumen 7000\""));
    EXPECT_TRUE(ppdOf().contains("*DefaultQuillmereGrayBalance: On"));

    const std::optional<RasterPage> correctedPage = printOnRasterQueue();
    ASSERT_TRUE(correctedPage) << m_cups.log().toStdString();
    const std::optional<RasterPage> switchedOff =
        printOnRasterQueue({QStringLiteral("QuillmereGrayBalance=Off")});
    ASSERT_TRUE(switchedOff) << m_cups.log().toStdString();

    RegistrySettings settings(m_store);
    ASSERT_TRUE(settings.WriteFileChoice(model, AdjustmentKind::Ton, false));
    const std::optional<RasterPage> plain = printOnRasterQueue();
    ASSERT_TRUE(plain) << m_cups.log().toStdString();

    ASSERT_EQ(plain->header.cupsColorSpace, CUPS_CSPACE_SRGB);
    expectManyGrays(*plain);
    EXPECT_TRUE(sameHeader(correctedPage->header, plain->header));
    expectCorrected(*correctedPage, *plain, tables);
    EXPECT_TRUE(switchedOff->pixels == plain->pixels);
    // The filter leaves nothing behind in the server's TempDir.
    EXPECT_EQ(temporaries(), temporariesBefore);

    // Taken away again, the filter corrects nothing, bit set or not, and the
    // PPD is the one the queue had.
    ASSERT_TRUE(settings.WriteFileChoice(model, AdjustmentKind::Ton, true));
    const ScriptRun removed = correctQueue({QStringLiteral("remove"), PrivateCups::kQueue});
    ASSERT_TRUE(removed.ok) << removed.log.toStdString();
    EXPECT_EQ(ppdOf(), before);
    const std::optional<RasterPage> withoutFilter = printOnRasterQueue();
    ASSERT_TRUE(withoutFilter) << m_cups.log().toStdString();
    EXPECT_TRUE(withoutFilter->pixels == plain->pixels);
}

// A gray balance file in force damaged behind the program's back: the print
// comes out uncorrected, the job's log keeps the program's stored text, and
// the person who printed is told in the language they printed in what became
// of the print and what to do, which is the job's state message too.
TEST_F(MakersRasterQueue, ADamagedFileInForceIsToldInTheLanguageOfTheJob)
{
    const QString file = m_dir.filePath(QStringLiteral("Roto.ton"));
    ASSERT_TRUE(saveBalanceInForce(m_store, QStringLiteral("Lumen 7000"), file, distinctTables()));
    ASSERT_TRUE(RegistrySettings(m_store).WriteErrorTexts());
    ASSERT_TRUE(correctQueue(
                    {QStringLiteral("add"), PrivateCups::kQueue, QStringLiteral(QUILLMERE_CORRECT)})
                    .ok);
    ASSERT_TRUE(QFile(file).resize(100));
    const QString stored = *RegistrySettings(m_store).ReadErrorText(QStringLiteral("E0101"));
    const struct
    {
        const char* language;
        const char* notice;
    } cases[] = {
        {"en_GB.UTF-8",
         "NALVO Quillmere: this print comes out without the gray balance, because the file "
         "Roto.ton cannot be used. Open NALVO Quillmere and choose another gray balance file for "
         "this printer, or save the gray balance again."},
        {"es_ES.UTF-8",
         "NALVO Quillmere: esta impresión sale sin el balance de grises, porque no se puede usar "
         "el archivo Roto.ton. Abra NALVO Quillmere y elija otro archivo de balance de grises "
         "para esta impresora, o vuelva a guardar el balance de grises."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const int job = print(PrivateCups::kQueue, ramp(), {}, QString::fromLatin1(c.language));
        ASSERT_NE(job, 0) << m_cups.log().toStdString();
        const QString notice = QString::fromUtf8(c.notice);
        const QString log = m_cups.log();
        EXPECT_TRUE(log.contains(QStringLiteral("[Job %1] %2")
                                     .arg(job)
                                     .arg(stored.simplified().section(QLatin1Char(' '), 0, 5))))
            << log.toStdString();
        EXPECT_EQ(log.count(QStringLiteral("[Job %1] %2").arg(job).arg(notice)), 1)
            << log.toStdString();
        EXPECT_EQ(jobAttribute(job, "job-printer-state-message"), notice);
    }
}

// The program's own jobs through the CUPS spooler: one sent with the gray
// balance off (as reference charts are) comes out uncorrected, whatever the
// store says when it prints.
TEST_F(MakersRasterQueue, TheProgramsJobWithTheGrayBalanceOffComesOutUncorrected)
{
    const ChannelTables tables = distinctTables();
    ASSERT_TRUE(saveBalanceInForce(m_store, QStringLiteral("Lumen 7000"),
                                   m_dir.filePath(QStringLiteral("Estudio.ton")), tables));
    ASSERT_TRUE(correctQueue({QStringLiteral("add"), PrivateCups::kQueue,
                              QStringLiteral(QUILLMERE_CORRECT)})
                    .ok);
    CupsSpooler spooler(m_cups.socket(), m_cups.root());
    JobSettings settings(spooler.jobSettingsSize(PrivateCups::kQueue));
    ASSERT_TRUE(spooler.readJobSettings(PrivateCups::kQueue, settings));
    const auto printed = [&](PrintDocument::GrayBalance grayBalance) -> std::optional<RasterPage> {
        QFile::remove(m_cups.output());
        if (!printGrayLevels(spooler, PrivateCups::kQueue, settings, grayBalance) ||
            !m_cups.waitForJobs())
            return std::nullopt;
        const auto pages = readRaster(m_cups.output());
        return pages && pages->size() == 1 ? std::optional(pages->front()) : std::nullopt;
    };
    const std::optional<RasterPage> corrected = printed(PrintDocument::GrayBalance::InForce);
    const std::optional<RasterPage> plain = printed(PrintDocument::GrayBalance::Off);
    ASSERT_TRUE(corrected && plain) << m_cups.log().toStdString();
    expectManyGrays(*plain);
    expectCorrected(*corrected, *plain, tables);
}

// Adding twice keeps one setup; a queue of a model the list does not hold is
// refused without --model and left as it was; --model binds it to any model.
TEST_F(MakersRasterQueue, AddBindsTheQueueOnceAndRefusesAModelItCannotTell)
{
    const QByteArray before = ppdOf();
    const QStringList add{QStringLiteral("add"), PrivateCups::kQueue,
                          QStringLiteral(QUILLMERE_CORRECT)};
    ASSERT_TRUE(correctQueue(add).ok);
    ASSERT_TRUE(correctQueue(add).ok);
    EXPECT_EQ(ppdOf().count("*QuillmereModel:"), 1);
    EXPECT_EQ(ppdOf().count("*cupsPreFilter:"), 1);
    // Without --model the queue keeps the model it is bound to.
    ASSERT_TRUE(correctQueue(add + QStringList{QStringLiteral("--model"),
                                               QStringLiteral("NALVO Lumen 9000")})
                    .ok);
    ASSERT_TRUE(correctQueue(add).ok);
    EXPECT_TRUE(ppdOf().contains("*QuillmereModel: \"NALVO Lumen 9000\""));
    ASSERT_TRUE(correctQueue({QStringLiteral("remove"), PrivateCups::kQueue}).ok);
    EXPECT_EQ(ppdOf(), before);

    // A supported list that cannot be read is named, where it was looked for.
    const QString noList = m_dir.filePath(QStringLiteral("no-workdir"));
    const ScriptRun unlisted = correctQueue(add, noList);
    EXPECT_FALSE(unlisted.ok);
    EXPECT_TRUE(unlisted.log.contains(noList + QStringLiteral("/qxqmpl.ini")))
        << unlisted.log.toStdString();
    EXPECT_FALSE(unlisted.log.contains(QStringLiteral("is not of a supported")));
    EXPECT_EQ(ppdOf(), before);

    // The same PPD under a make and model the supported list does not hold.
    QByteArray renamed = before;
    renamed.replace("*NickName: \"NALVO Lumen 7000\"", "*NickName: \"Acme Lumen 7000\"");
    const QString other = m_dir.filePath(QStringLiteral("acme.ppd"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(renamed) == renamed.size());
    file.close();
    ASSERT_EQ(m_cups.addQueue(PrivateCups::kQueue, {QStringLiteral("-P"), other}), QString());
    const QByteArray acme = ppdOf();
    const ScriptRun refused = correctQueue(add);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.log.contains(QStringLiteral("--model"))) << refused.log.toStdString();
    EXPECT_EQ(ppdOf(), acme);
    for (const char* wrong : {"Lumen", "", "NALVO Lumen \"7000\""}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(correctQueue(add + QStringList{QStringLiteral("--model"),
                                                    QString::fromLatin1(wrong)})
                         .ok);
        EXPECT_EQ(ppdOf(), acme);
    }
}

// Removing the package takes the filter off every queue it stands in front
// of, with the script the package installs, so that no queue is left naming
// a filter that is gone; an upgrade keeps it.
TEST_F(MakersRasterQueue, RemovingThePackageGivesTheQueueBackToItsDriver)
{
    const QByteArray before = ppdOf();
    ASSERT_TRUE(correctQueue({QStringLiteral("add"), PrivateCups::kQueue,
                              QStringLiteral(QUILLMERE_CORRECT)})
                    .ok);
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
    EXPECT_EQ(ppdOf(), before);
}

// Gutenprint's own PPD for a large-format photo inkjet, unchanged but for
// what the script adds, bound to a model with --model. The filter's output
// is kept by a small wrapper between it and the driver.
class ThirdPartyDriverQueue : public CupsPipelineTest
{
protected:
    void SetUp() override
    {
        CupsPipelineTest::SetUp();
        if (IsSkipped())
            return;
        const QString driver = QStringLiteral("/usr/lib/cups/driver/gutenprint.5.3");
        if (!QFileInfo(driver).isExecutable())
            GTEST_SKIP() << "no Gutenprint (printer-driver-gutenprint) at " << driver.toStdString();
        const QString ppd = m_dir.filePath(QStringLiteral("gutenprint.ppd"));
        QProcess cat;
        cat.setStandardOutputFile(ppd);
        cat.start(driver, {QStringLiteral("cat"), QStringLiteral("gutenprint.5.3://escp2-7900/expert")});
        ASSERT_TRUE(cat.waitForFinished(30000) && cat.exitCode() == 0);
        if (!PrivateCups::unavailable().isEmpty())
            GTEST_SKIP() << PrivateCups::unavailable().toStdString();
        ASSERT_EQ(m_cups.start(ppd, storeForFilters()), QString());

        QDir().mkpath(captured());
        QFile::setPermissions(captured(), QFileDevice::Permissions(0x7777));
        ASSERT_TRUE(PrivateCups::writeText(
            wrapper(), QStringLiteral("#!/bin/bash\n"
                                      "# Runs the filter and keeps a copy of what it writes.\n"
                                      "set -o pipefail\n"
                                      "\"%1\" \"$@\" | tee \"%2/job-$1.ras\"\n")
                           .arg(QStringLiteral(QUILLMERE_CORRECT), captured())));
        QFile::setPermissions(wrapper(), QFileDevice::Permissions(0x7755));
    }

    QString wrapper() const { return m_dir.filePath(QStringLiteral("capturing-filter")); }
    QString captured() const { return m_dir.filePath(QStringLiteral("captured")); }
    // The one page the filter wrote for a job.
    std::optional<RasterPage> filterOutput(int job) const
    {
        const auto pages = readRaster(captured() + QStringLiteral("/job-%1.ras").arg(job));
        if (!pages || pages->size() != 1)
            return std::nullopt;
        return pages->front();
    }
    QByteArray driverOutput() const
    {
        QFile file(m_cups.output());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ThirdPartyDriverQueue, RasterAndPdfJobsReachTheDriverCorrected)
{
    const QString model = QStringLiteral("P7900");
    const ChannelTables tables = balanceFromTheEngine();
    ASSERT_TRUE(saveBalanceInForce(m_store, model, m_dir.filePath(QStringLiteral("Estudio.ton")),
                                   tables));
    const QByteArray before = ppdOf();
    // Its make and model is no model of ours: the queue must be bound.
    const ScriptRun refused = correctQueue({QStringLiteral("add"), PrivateCups::kQueue, wrapper()});
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.log.contains(QStringLiteral("--model"))) << refused.log.toStdString();
    EXPECT_EQ(ppdOf(), before);
    const ScriptRun added = correctQueue({QStringLiteral("add"), PrivateCups::kQueue,
                                          QStringLiteral("--model"),
                                          QStringLiteral("Estudio P7900"), wrapper()});
    ASSERT_TRUE(added.ok) << added.log.toStdString();
    // The driver insists on its own names: they stay as they were.
    EXPECT_TRUE(ppdOf().contains("*NickName:      \"Epson Stylus Pro 7900 - CUPS+Gutenprint v5.3.4\""));

    // A small sheet at the driver's draft resolution keeps the raster small.
    const QStringList small{QStringLiteral("PageSize=A7"), QStringLiteral("StpQuality=Draft")};

    // A raster job goes straight to the filter.
    const RasterPage page = rasterPage(CUPS_CSPACE_RGB, 8, 3, 300, 420, [](unsigned x, unsigned y, unsigned c) {
        return std::uint8_t(x * 3 + y + c * 60);
    });
    RasterPage sheet = page;
    sheet.header.HWResolution[0] = sheet.header.HWResolution[1] = 360;
    sheet.header.PageSize[0] = 210;
    sheet.header.PageSize[1] = 297;
    sheet.header.cupsRowFeed = 2;
    const QString raster = m_dir.filePath(QStringLiteral("sheet.ras"));
    ASSERT_TRUE(writeRaster(raster, {sheet}));
    const int rasterJob = print(PrivateCups::kQueue, raster, small);
    ASSERT_NE(rasterJob, 0);
    const std::optional<RasterPage> rasterOut = filterOutput(rasterJob);
    ASSERT_TRUE(rasterOut) << m_cups.log().toStdString();
    std::vector<std::uint8_t> expected = sheet.pixels;
    CorrectionTables(tables).apply(expected);
    EXPECT_TRUE(rasterOut->pixels == expected);
    EXPECT_FALSE(driverOutput().isEmpty()) << m_cups.log().toStdString();

    // A PDF job is rasterized first, then corrected.
    const int pdfJob = print(PrivateCups::kQueue, ramp(), small);
    ASSERT_NE(pdfJob, 0);
    const std::optional<RasterPage> corrected = filterOutput(pdfJob);
    ASSERT_TRUE(corrected) << m_cups.log().toStdString();

    // With the bit clear the filter passes the raster as it came, and the
    // driver's output is byte for byte what it is without the filter.
    ASSERT_TRUE(RegistrySettings(m_store).WriteFileChoice(model, AdjustmentKind::Ton, false));
    const int plainJob = print(PrivateCups::kQueue, ramp(), small);
    ASSERT_NE(plainJob, 0);
    const std::optional<RasterPage> plain = filterOutput(plainJob);
    ASSERT_TRUE(plain) << m_cups.log().toStdString();
    expectManyGrays(*plain);
    expectCorrected(*corrected, *plain, tables);
    const QByteArray withFilter = driverOutput();

    ASSERT_TRUE(correctQueue({QStringLiteral("remove"), PrivateCups::kQueue}).ok);
    EXPECT_EQ(ppdOf(), before);
    ASSERT_NE(print(PrivateCups::kQueue, ramp(), small), 0);
    const QByteArray withoutFilter = driverOutput();
    EXPECT_GT(withoutFilter.size(), 1000);
    EXPECT_TRUE(withFilter == withoutFilter);
}

// The print mode picked for a chart in the properties dialog, by its label,
// is the one the driver prints in: the raster it receives is the raster of a
// job given the PPD's choices by their names, not of the queue's default.
// (Gutenprint tells its choices apart by made-up resolutions in their names,
// so a job asking for a resolution as such gets the default.)
TEST_F(ThirdPartyDriverQueue, TheDriverGetsThePrintModePickedInThePropertiesDialog)
{
    ASSERT_TRUE(correctQueue({QStringLiteral("add"), PrivateCups::kQueue, QStringLiteral("--model"),
                              QStringLiteral("Estudio P7900"), wrapper()})
                    .ok);
    CupsSpooler spooler(m_cups.socket(), m_cups.root());
    JobSettings settings(spooler.jobSettingsSize(PrivateCups::kQueue));
    ASSERT_TRUE(spooler.readJobSettings(PrivateCups::kQueue, settings));
    settings.setPaperSize(740, 1050); // A7 keeps the raster small
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<JobSettingsDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog && dialog->qualityBox());
        EXPECT_EQ(dialog->resolutionBox()->currentText(), QStringLiteral("Automatic"));
        EXPECT_EQ(dialog->qualityBox()->currentText(), QStringLiteral("Standard"));
        dialog->resolutionBox()->setCurrentIndex(
            dialog->resolutionBox()->findText(QStringLiteral("360 DPI")));
        dialog->qualityBox()->setCurrentIndex(
            dialog->qualityBox()->findText(QStringLiteral("Draft")));
        dialog->accept();
    });
    ASSERT_TRUE(spooler.editJobSettings(nullptr, PrivateCups::kQueue, settings));
    EXPECT_EQ(settings.resolution(), 360);

    const std::unique_ptr<PrintDocument> document =
        spooler.createDocument(PrivateCups::kQueue, settings);
    ASSERT_TRUE(document && document->begin(QStringLiteral("Carta")));
    ASSERT_TRUE(document->printPage(
        [](QPainter& painter) { painter.fillRect(0, 0, 200, 200, QColor(128, 128, 128)); }));
    ASSERT_TRUE(m_cups.waitForJobs());
    const int picked = dynamic_cast<CupsPrintDocument&>(*document).jobId();
    const int byName = print(PrivateCups::kQueue, ramp(),
                             {QStringLiteral("PageSize=A7"), QStringLiteral("StpQuality=Draft"),
                              QStringLiteral("Resolution=360dpi")});
    const int byDefault = print(PrivateCups::kQueue, ramp(), {QStringLiteral("PageSize=A7")});
    const std::optional<RasterPage> pickedPage = filterOutput(picked);
    const std::optional<RasterPage> byNamePage = filterOutput(byName);
    const std::optional<RasterPage> byDefaultPage = filterOutput(byDefault);
    ASSERT_TRUE(pickedPage && byNamePage && byDefaultPage) << m_cups.log().toStdString();

    // The driver reads its resolution choice from cupsCompression and its
    // quality from cupsRowFeed, which the choices' code sets.
    const auto mode = [](const RasterPage& page) {
        const cups_page_header2_t& h = page.header;
        return std::vector<unsigned>{h.HWResolution[0], h.HWResolution[1], h.cupsCompression,
                                     h.cupsRowFeed,     h.cupsWidth,       h.cupsHeight};
    };
    EXPECT_EQ(mode(*pickedPage), mode(*byNamePage));
    EXPECT_NE(mode(*pickedPage), mode(*byDefaultPage));
}

// A driverless colour printer (IPP Everywhere) taking PWG or Apple raster,
// its queue made with lpadmin -m everywhere and bound to a model of another
// maker.
class DriverlessQueue : public CupsPipelineTest, public ::testing::WithParamInterface<const char*>
{
protected:
    static inline const QString kQueue = QStringLiteral("P900");

    void SetUp() override
    {
        CupsPipelineTest::SetUp();
        if (IsSkipped())
            return;
        const QString unavailable = PrivateCups::unavailable() + DriverlessPrinter::unavailable();
        if (!unavailable.isEmpty())
            GTEST_SKIP() << unavailable.toStdString();
        ASSERT_EQ(m_cups.startServer(storeForFilters()), QString());
        ASSERT_EQ(m_printer.start(QString::fromLatin1(GetParam())), QString());
        ASSERT_EQ(m_cups.addQueue(kQueue, {QStringLiteral("-v"), m_printer.uri(),
                                           QStringLiteral("-m"), QStringLiteral("everywhere")}),
                  QString());
    }

    // What the printer received for a job, read back page by page.
    std::optional<RasterPage> received(int job) const
    {
        for (const QString& path : m_printer.documents()) {
            if (QFileInfo(path).fileName().startsWith(QString::number(job) + u'-')) {
                const auto pages = readRaster(path);
                if (pages && pages->size() == 1)
                    return pages->front();
            }
        }
        return std::nullopt;
    }

    DriverlessPrinter m_printer;
};

TEST_P(DriverlessQueue, EveryDocumentArrivesCorrectedInThePrintersRaster)
{
    const QString model = QStringLiteral("P900");
    const ChannelTables tables = balanceFromTheEngine();
    ASSERT_TRUE(saveBalanceInForce(m_store, model, m_dir.filePath(QStringLiteral("Estudio.ton")),
                                   tables));
    const QByteArray before = ppdOf(kQueue);
    ASSERT_TRUE(before.contains(QByteArray("*cupsFilter2: \"") + GetParam()));
    const ScriptRun added = correctQueue({QStringLiteral("add"), kQueue, QStringLiteral("--model"),
                                          QStringLiteral("Estudio P900"),
                                          QStringLiteral(QUILLMERE_CORRECT)});
    ASSERT_TRUE(added.ok) << added.log.toStdString();

    // A PDF, a picture and a CUPS raster page, each printed corrected and
    // switched off.
    const QString picture = m_dir.filePath(QStringLiteral("ramp.png"));
    QImage ramp(256, 64, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x) {
        for (int y = 0; y < 64; ++y)
            ramp.setPixel(x, y, qRgb(x, x, x));
    }
    ASSERT_TRUE(ramp.save(picture));
    const QString raster = m_dir.filePath(QStringLiteral("page.ras"));
    RasterPage page = rgbPage(CUPS_CSPACE_SRGB, 300, 200);
    page.header.cupsBitsPerColor = 8;
    // A page that fills its sheet: CUPS's own step hands it on as it is.
    page.header.cupsPageSize[0] = 300;
    page.header.cupsPageSize[1] = 200;
    ASSERT_TRUE(writeRaster(raster, {page}));
    for (const QString& document : {this->ramp(), picture, raster}) {
        SCOPED_TRACE(document.toStdString());
        const int correctedJob = print(kQueue, document);
        const int plainJob = print(kQueue, document, {QStringLiteral("QuillmereGrayBalance=Off")});
        ASSERT_NE(correctedJob, 0);
        ASSERT_NE(plainJob, 0);
        const std::optional<RasterPage> corrected = received(correctedJob);
        const std::optional<RasterPage> plain = received(plainJob);
        ASSERT_TRUE(corrected && plain) << m_cups.log().toStdString();
        EXPECT_EQ(unsigned(plain->header.cupsColorSpace), unsigned(CUPS_CSPACE_SRGB));
        expectCorrected(*corrected, *plain, tables);
        if (document == raster) {
            EXPECT_TRUE(plain->pixels == page.pixels);
        }
    }

    ASSERT_TRUE(correctQueue({QStringLiteral("remove"), kQueue}).ok);
    EXPECT_EQ(ppdOf(kQueue), before);
}

INSTANTIATE_TEST_SUITE_P(Formats, DriverlessQueue,
                         ::testing::Values("image/pwg-raster", "image/urf"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param[6] == 'p' ? "PwgRaster" : "AppleRaster");
                         });

// A driverless queue printed through before and after it is bound: the
// printer must get, page for page, what CUPS's own steps give it without the
// filter (page size, resolution, placement on the sheet, every header field,
// the same refusals), the pixels through the tables of the balance in force.
class DriverlessQueueUnboundAndBound : public DriverlessQueue
{
protected:
    // Every page the printer received for a job; none when it received no
    // readable document.
    std::vector<RasterPage> pagesOf(int job) const
    {
        for (const QString& path : m_printer.documents()) {
            if (QFileInfo(path).fileName().startsWith(QString::number(job) + u'-')) {
                if (const auto pages = readRaster(path))
                    return *pages;
            }
        }
        return {};
    }

    // An sRGB raster page of `width` x `height` pixels at `dpi` on a sheet of
    // `sheet` points, its picture `left` and `bottom` points from the sheet's
    // corner, as a rasterizer that leaves the margins out writes it.
    static RasterPage placedPage(unsigned width, unsigned height, unsigned dpi, QSizeF sheet,
                                 float left = 0, float bottom = 0)
    {
        RasterPage page = rasterPage(CUPS_CSPACE_SRGB, 8, 3, width, height,
                                     [](unsigned x, unsigned y, unsigned c) {
                                         return std::uint8_t(x * 5 + y * 3 + c * 70);
                                     });
        cups_page_header2_t& h = page.header;
        h.HWResolution[0] = h.HWResolution[1] = dpi;
        h.cupsPageSize[0] = float(sheet.width());
        h.cupsPageSize[1] = float(sheet.height());
        h.PageSize[0] = unsigned(sheet.width());
        h.PageSize[1] = unsigned(sheet.height());
        h.cupsImagingBBox[0] = left;
        h.cupsImagingBBox[1] = bottom;
        h.cupsImagingBBox[2] = left + float(width) * 72 / float(dpi);
        h.cupsImagingBBox[3] = bottom + float(height) * 72 / float(dpi);
        return page;
    }

    // Prints a file on the queue, expecting CUPS's own step to refuse it:
    // true when the job stopped on that step's error ("Unsupported raster
    // data."), and was then cancelled, so that the queue goes on.
    bool refusedByCupsOwnStep(const QString& file) const
    {
        QProcess lp;
        lp.setProcessEnvironment(m_cups.environment());
        lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), kQueue, file});
        if (!lp.waitForFinished(20000) || lp.exitCode() != 0)
            return false;
        const QString job = QRegularExpression(QStringLiteral("request id is \\S+-(\\d+)"))
                                .match(QString::fromLocal8Bit(lp.readAllStandardOutput()))
                                .captured(1);
        const QString stopped = QStringLiteral("[Job %1] Job stopped due to filter errors").arg(job);
        const QDeadlineTimer deadline(60000);
        while (!m_cups.log().contains(stopped)) {
            if (deadline.hasExpired() || m_cups.waitForJobs(0))
                return false;
            QThread::msleep(200);
        }
        PrivateCups::run(QStringLiteral("cancel"), {job}, m_cups.environment());
        return m_cups.log().contains(QStringLiteral("[Job %1] Unsupported raster data.").arg(job)) &&
               m_cups.waitForJobs() && pagesOf(job.toInt()).empty();
    }

    QString rasterFile(const char* name, const std::vector<RasterPage>& pages) const
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(writeRaster(path, pages));
        return path;
    }
};

TEST_P(DriverlessQueueUnboundAndBound, ThePrinterGetsThePagesOfCupsOwnStepsCorrected)
{
    const ChannelTables tables = balanceFromTheEngine();
    ASSERT_TRUE(saveBalanceInForce(m_store, QStringLiteral("P900"),
                                   m_dir.filePath(QStringLiteral("Estudio.ton")), tables));

    const QString chart = m_dir.filePath(QStringLiteral("chart.png"));
    QImage picture(600, 300, QImage::Format_RGB32);
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y)
            picture.setPixel(x, y, qRgb(x * 255 / 599, y * 255 / 299, 128));
    }
    ASSERT_TRUE(picture.save(chart));
    const QSizeF a4(595.28, 841.89);
    const QSizeF a6(297.64, 419.53);
    RasterPage front = placedPage(400, 300, 300, a6, 18, 36);
    RasterPage back = placedPage(400, 300, 300, a6, 18, 36);
    front.header.Duplex = back.header.Duplex = CUPS_TRUE;
    front.header.Tumble = CUPS_TRUE;
    back.header.Tumble = CUPS_TRUE;
    const QStringList a6Draft{QStringLiteral("media=A6"), QStringLiteral("print-quality=3")};
    const struct
    {
        const char* name;
        QString file;
        QStringList options;
    } documents[] = {
        {"a PDF", ramp(), a6Draft},
        {"a picture", chart, a6Draft},
        {"a raster page on A4", rasterFile("a4.ras", {placedPage(640, 480, 360, a4)}), {}},
        {"a raster page inside its margins",
         rasterFile("margins.ras", {placedPage(500, 700, 300, a6, 36.5f, 20)}), {}},
        {"a two-sided raster job", rasterFile("duplex.ras", {front, back}), {}},
    };

    // A page taller than its sheet, which CUPS's own step refuses.
    const QString tooTall = rasterFile("tall.ras", {placedPage(100, 2000, 300, a6)});

    std::vector<std::vector<RasterPage>> unbound;
    for (const auto& d : documents) {
        SCOPED_TRACE(d.name);
        const int job = print(kQueue, d.file, d.options);
        ASSERT_NE(job, 0) << m_cups.log().toStdString();
        unbound.push_back(pagesOf(job));
        ASSERT_FALSE(unbound.back().empty()) << m_cups.log().toStdString();
    }
    EXPECT_TRUE(refusedByCupsOwnStep(tooTall)) << m_cups.log().toStdString();
    const ScriptRun added =
        correctQueue({QStringLiteral("add"), kQueue, QStringLiteral("--model"),
                      QStringLiteral("Estudio P900"), QStringLiteral(QUILLMERE_CORRECT)});
    ASSERT_TRUE(added.ok) << added.log.toStdString();

    for (std::size_t i = 0; i < std::size(documents); ++i) {
        SCOPED_TRACE(documents[i].name);
        const int job = print(kQueue, documents[i].file, documents[i].options);
        ASSERT_NE(job, 0) << m_cups.log().toStdString();
        const std::vector<RasterPage> bound = pagesOf(job);
        ASSERT_EQ(bound.size(), unbound[i].size()) << m_cups.log().toStdString();
        for (std::size_t p = 0; p < bound.size(); ++p) {
            SCOPED_TRACE(p);
            const RasterPage& plain = unbound[i][p];
            EXPECT_TRUE(sameHeader(bound[p].header, plain.header));
            EXPECT_EQ(unsigned(plain.header.cupsColorSpace), unsigned(CUPS_CSPACE_SRGB));
            expectCorrected(bound[p], plain, tables);
        }
    }
    EXPECT_TRUE(refusedByCupsOwnStep(tooTall)) << m_cups.log().toStdString();
    // The raster pages reached the printer on their whole sheet, as CUPS
    // places them, not as the rasterizer cut them.
    ASSERT_FALSE(unbound[3].empty());
    EXPECT_EQ(unbound[3][0].header.cupsWidth, 1240u);
    EXPECT_EQ(unbound[3][0].header.cupsHeight, 1748u);
}

// A driverless queue as version 0.1.0 set it up, the filter in place of
// CUPS's step from CUPS raster to the printer's raster, is set up as now when
// the package is installed over it.
TEST_P(DriverlessQueueUnboundAndBound, InstallingThePackageSetsUpAgainAQueueOfAnEarlierVersion)
{
    const QStringList add{QStringLiteral("add"), kQueue, QStringLiteral("--model"),
                          QStringLiteral("Estudio P900"), QStringLiteral(QUILLMERE_CORRECT)};
    ASSERT_TRUE(correctQueue(add).ok);
    const QByteArray now = ppdOf(kQueue);
    // The same PPD with the filter lines that version wrote.
    QByteArray earlier = now;
    const QByteArray type = GetParam();
    earlier.replace("\n*cupsFilter2: \"" + type + ' ' + type,
                    "\n*cupsFilter2: \"application/vnd.cups-raster " + type);
    ASSERT_NE(earlier, now);
    const QString earlierPpd = m_dir.filePath(QStringLiteral("earlier.ppd"));
    QFile file(earlierPpd);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    file.close();
    ASSERT_EQ(m_cups.addQueue(kQueue, {QStringLiteral("-P"), earlierPpd}), QString());
    ASSERT_EQ(ppdOf(kQueue), earlier);

    // The package's commands below a root of their own: the queue script,
    // and a folder preparation that does nothing here.
    QFile postinst(QStringLiteral(PACKAGE_POSTINST));
    ASSERT_TRUE(postinst.open(QIODevice::ReadOnly));
    QStringList commands;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("\\$\\{DPKG_ROOT:-\\}([^\"]+)\""))
             .globalMatch(QString::fromUtf8(postinst.readAll())))
        commands << m.captured(1);
    ASSERT_EQ(commands.size(), 2);
    const QString root = m_dir.filePath(QStringLiteral("root"));
    for (const QString& command : commands) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(root + command).path()));
        ASSERT_TRUE(QFile::copy(command.endsWith(QLatin1String("quillmere-correct-queue"))
                                    ? QStringLiteral(CORRECT_QUEUE_SCRIPT)
                                    : QStringLiteral("/bin/true"),
                                root + command));
    }
    QProcessEnvironment environment = m_cups.environment();
    environment.insert(QStringLiteral("DPKG_ROOT"), root);
    environment.insert(QStringLiteral("QUILLMERE_WORKDIR"), QStringLiteral(QUILL_WORKDIR));
    QProcess script;
    script.setProcessEnvironment(environment);
    script.start(QStringLiteral(PACKAGE_POSTINST),
                 {QStringLiteral("configure"), QStringLiteral("0.1.0")});
    ASSERT_TRUE(script.waitForFinished(30000));
    EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    EXPECT_EQ(ppdOf(kQueue), now);
}

INSTANTIATE_TEST_SUITE_P(Formats, DriverlessQueueUnboundAndBound,
                         ::testing::Values("image/pwg-raster", "image/urf"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param[6] == 'p' ? "PwgRaster" : "AppleRaster");
                         });

} // namespace
