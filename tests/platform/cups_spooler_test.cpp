#include "platform/cups_print_document.h"
#include "platform/cups_spooler.h"
#include "platform/job_settings.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
const QString kQueue = QStringLiteral("Lumen");

bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream(&file) << text;
    return true;
}

QString run(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// A CUPS server of the test's own: its configuration, spool and socket in a
// temporary folder, one queue "Lumen" of a supported model writing to a file.
class PrivateCupsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo(kCupsd).isExecutable())
            GTEST_SKIP() << "no cupsd at " << kCupsd.toStdString();
        // Filters may run as another user: they must reach the spool.
        QFile::setPermissions(m_root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                 QFileDevice::ExeOther);
        for (const char* folder : {"spool", "tmp", "cache", "state", "log", "ppd"}) {
            const QString path = m_root.filePath(QString::fromLatin1(folder));
            QDir().mkpath(path);
            QFile::setPermissions(path, QFileDevice::Permissions(0x7777));
        }
        const QString group = run(QStringLiteral("id"), {QStringLiteral("-gn")});
        ASSERT_TRUE(writeText(
            m_root.filePath(QStringLiteral("cupsd.conf")),
            QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nDefaultPaperSize A4\n"
                           "Browsing No\nDefaultAuthType None\n"
                           "<Location />\nOrder allow,deny\nAllow all\n"
                           "</Location>\n")
                .arg(socket())));
        ASSERT_TRUE(writeText(
            m_root.filePath(QStringLiteral("cups-files.conf")),
            QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                           "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                           "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                           "FileDevice Yes\nSandboxing Relaxed\nSystemGroup %2\n")
                .arg(m_root.path(), group.isEmpty() ? QStringLiteral("root") : group)));

        m_cupsd.start(kCupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                               m_root.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                               m_root.filePath(QStringLiteral("cups-files.conf"))});
        const QDeadlineTimer deadline(10000);
        while (!QFileInfo::exists(socket()) && !deadline.hasExpired() &&
               m_cupsd.state() != QProcess::NotRunning)
            QThread::msleep(50);
        if (!QFileInfo::exists(socket()))
            GTEST_SKIP() << "a private cupsd could not start here: "
                         << m_cupsd.readAllStandardError().toStdString() << log().toStdString();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), socket());
        const QString ppd = QStringLiteral(QUILL_TEST_FIXTURES "/cups/lumen7000.ppd");
        QProcess lpadmin;
        lpadmin.setProcessEnvironment(env);
        lpadmin.start(QStringLiteral("lpadmin"),
                      {QStringLiteral("-p"), kQueue, QStringLiteral("-E"), QStringLiteral("-v"),
                       QStringLiteral("file://") + output(), QStringLiteral("-P"), ppd});
        if (!lpadmin.waitForFinished(20000) || lpadmin.exitCode() != 0)
            GTEST_SKIP() << "the private cupsd refused a queue: "
                         << lpadmin.readAllStandardError().toStdString();
        run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kQueue}, env);
    }

    void TearDown() override
    {
        if (m_cupsd.state() == QProcess::NotRunning)
            return;
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
    }

    QString socket() const { return m_root.filePath(QStringLiteral("cups.sock")); }
    QString output() const { return m_root.filePath(QStringLiteral("out.prn")); }
    // Waits for the queue's file device to hold the printed PDF; its bytes.
    QByteArray printed() const
    {
        QByteArray bytes;
        const QDeadlineTimer deadline(30000);
        while (!bytes.endsWith("%%EOF\n") && !deadline.hasExpired()) {
            QThread::msleep(100);
            QFile file(output());
            if (file.open(QIODevice::ReadOnly))
                bytes = file.readAll();
        }
        return bytes;
    }

    // An attribute of a job as the server keeps it; empty when it has none.
    QString jobAttribute(int jobId, const char* name) const
    {
        const CupsDestination::Connection http = CupsDestination::connect(socket());
        if (!http)
            return {};
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(jobId);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                     cupsUser());
        ipp_t* response = cupsDoRequest(http.get(), request, "/");
        ipp_attribute_t* attr = ippFindAttribute(response, name, IPP_TAG_ZERO);
        const QString value = attr ? QString::fromUtf8(ippGetString(attr, 0, nullptr)) : QString();
        ippDelete(response);
        return value;
    }

    QString log() const
    {
        QFile file(m_root.filePath(QStringLiteral("log/error_log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    QTemporaryDir m_root;
    QProcess m_cupsd;
};

} // namespace

TEST_F(PrivateCupsTest, ReportsQueueWithModelPpdAndDeviceAndItsJobSettings)
{
    CupsSpooler spooler(socket(), m_root.path());
    const std::vector<PrinterInfo> printers = spooler.printers();
    ASSERT_EQ(printers.size(), 1u);
    EXPECT_EQ(printers[0].name, kQueue);
    EXPECT_EQ(printers[0].driverName, QStringLiteral("NALVO Lumen 7000"));
    EXPECT_EQ(printers[0].driverPath, m_root.filePath(QStringLiteral("ppd/Lumen.ppd")));
    EXPECT_TRUE(QFileInfo::exists(printers[0].driverPath));
    EXPECT_EQ(printers[0].port, QStringLiteral("file://") + output());
    EXPECT_EQ(spooler.defaultPrinter(), kQueue);

    ASSERT_EQ(spooler.jobSettingsSize(kQueue), CupsSpooler::kJobSettingsSize);
    EXPECT_EQ(spooler.jobSettingsSize(QStringLiteral("Nobody")), 0);
    JobSettings settings(CupsSpooler::kJobSettingsSize);
    ASSERT_TRUE(spooler.readJobSettings(kQueue, settings));
    EXPECT_EQ(settings.paperWidth(), 2100);
    EXPECT_EQ(settings.paperHeight(), 2970);
    EXPECT_EQ(settings.resolution(), 360);
    EXPECT_EQ(settings.orientation(), JobSettings::kPortrait);
}

TEST_F(PrivateCupsTest, AJobReachesTheQueueAsPdf)
{
    CupsSpooler spooler(socket(), m_root.path());
    JobSettings settings(CupsSpooler::kJobSettingsSize);
    ASSERT_TRUE(spooler.readJobSettings(kQueue, settings));
    EXPECT_FALSE(spooler.createDocument(QStringLiteral("Nobody"), settings));
    auto doc = spooler.createDocument(kQueue, settings);
    ASSERT_TRUE(doc);
    // The PPD's imageable area of A4 leaves 8.5 points (3 mm) all round.
    EXPECT_EQ(doc->metrics().physicalWidth, 2976);
    EXPECT_EQ(doc->metrics().offsetX, 42);
    ASSERT_TRUE(doc->begin(QStringLiteral("NALVO Quillmere")));
    ASSERT_TRUE(doc->printPage([](QPainter& p) { p.fillRect(0, 0, 360, 360, Qt::black); }));

    QByteArray printed;
    const QDeadlineTimer deadline(30000);
    while (!printed.startsWith("%PDF") && !deadline.hasExpired()) {
        QThread::msleep(100);
        QFile file(output());
        if (file.open(QIODevice::ReadOnly))
            printed = file.read(8);
    }
    EXPECT_TRUE(printed.startsWith("%PDF")) << log().toStdString();
}

TEST_F(PrivateCupsTest, OffersTheResolutionsOfTheQueuesPpd)
{
    CupsSpooler spooler(socket(), m_root.path());
    EXPECT_EQ(spooler.resolutions(kQueue), (std::vector<int>{360, 720}));
    EXPECT_TRUE(spooler.resolutions(QStringLiteral("Nobody")).empty());
}

TEST_F(PrivateCupsTest, TheMediaSettingReachesTheJobAsThePpdsMediaTypeChoice)
{
    // The PPD in the server's folder, or, where this user may not read that
    // folder, as the server hands it out.
    QTemporaryDir unreadable;
    const struct
    {
        const char* name;
        QString serverRoot;
        int media;
        const char* choice; // empty: the job carries no MediaType
    } cases[] = {
        {"its code sets cupsMediaType 3", m_root.path(), 3, "Glossy"},
        {"another choice", m_root.path(), 1, "Satin"},
        {"no choice of the PPD sets it", m_root.path(), 7, ""},
        {"the printer's own choice", m_root.path(), 0, ""},
        {"the PPD from the server", unreadable.path(), 3, "Glossy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CupsSpooler spooler(socket(), c.serverRoot);
        JobSettings settings(CupsSpooler::kJobSettingsSize);
        ASSERT_TRUE(spooler.readJobSettings(kQueue, settings));
        settings.setMedia(c.media);
        auto doc = spooler.createDocument(kQueue, settings);
        ASSERT_TRUE(doc);
        ASSERT_TRUE(doc->begin(QStringLiteral("NALVO Quillmere")));
        const int jobId = dynamic_cast<CupsPrintDocument&>(*doc).jobId();
        EXPECT_EQ(jobAttribute(jobId, "MediaType"), QString::fromLatin1(c.choice))
            << log().toStdString();
    }
}

TEST_F(PrivateCupsTest, TheJobsPdfStoresItsImagesLosslessly)
{
    CupsSpooler spooler(socket(), m_root.path());
    JobSettings settings(CupsSpooler::kJobSettingsSize);
    ASSERT_TRUE(spooler.readJobSettings(kQueue, settings));
    auto doc = spooler.createDocument(kQueue, settings);
    ASSERT_TRUE(doc);
    // Colour patches one level apart: the differences a photographer judges.
    QImage patches(64, 64, QImage::Format_RGB888);
    for (int y = 0; y < patches.height(); ++y)
        for (int x = 0; x < patches.width(); ++x)
            patches.setPixel(x, y, qRgb(120 + x / 8, 128 - y / 8, 100 + (x + y) / 16));
    ASSERT_TRUE(doc->begin(QStringLiteral("NALVO Quillmere")));
    ASSERT_TRUE(doc->printPage([&](QPainter& p) { p.drawImage(QRect(0, 0, 360, 360), patches); }));
    const QByteArray pdf = printed();
    ASSERT_TRUE(pdf.startsWith("%PDF")) << log().toStdString();

    QTemporaryDir extracted;
    ASSERT_TRUE(extracted.isValid());
    const QString job = extracted.filePath(QStringLiteral("job.pdf"));
    QFile file(job);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    ASSERT_FALSE(pdfimages.isEmpty()) << "pdfimages (poppler-utils) must be installed";
    ASSERT_EQ(QProcess::execute(pdfimages, {QStringLiteral("-png"), job,
                                            extracted.filePath(QStringLiteral("img"))}),
              0);
    const QImage stored = QImage(extracted.filePath(QStringLiteral("img-000.png")))
                              .convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(stored, patches);
}
