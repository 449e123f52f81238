/*
 * Tests CupsSpooler against a CUPS server of the test's own, started from the fixture PPD, and
 * skips when no such server can be had. The spooler's view of the queue comes first: driver name
 * and PPD, file device, default and the job settings the PPD gives. Then documents are created,
 * begun and printed; what reaches the file device is read back, and the options a job carries,
 * resolution and media type, are fetched from the server over IPP by job id. The last test pulls
 * the images out of the printed PDF to compare them with what was drawn.
 */
#include "desktop/cups_print_document.h"
#include "desktop/cups_spooler.h"
#include "desktop/job_settings_dialog.h"
#include "platform/job_settings.h"
#include "support/private_cups.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kQueue = PrivateCups::kQueue;

// A CUPS server of the test's own with one queue "Lumen" of a supported
// model, whose PPD takes PDF as it is and writes it to a file.
class PrivateCupsTest : public ::testing::Test
{
protected:
    // start returns an empty string on success and a description otherwise, which the assertion
    // then prints.
    void SetUp() override
    {
        if (!PrivateCups::unavailable().isEmpty())
            GTEST_SKIP() << PrivateCups::unavailable().toStdString();
        ASSERT_EQ(m_cups.start(QStringLiteral(QUILL_TEST_FIXTURES "/cups/lumen7000.ppd")),
                  QString());
    }

    QString socket() const { return m_cups.socket(); }
    QString output() const { return m_cups.output(); }
    QString log() const { return m_cups.log(); }

    // Waits for the queue's file device to hold the printed PDF; its bytes.
    QByteArray printed() const
    {
        QByteArray bytes;
        const QDeadlineTimer deadline(30000);
        // Polls every 100 ms for up to 30 s, rereading the whole file until it ends with the PDF
        // end mark, so a file still being written is not taken; after the deadline it returns what
        // it last read.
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
        // A Get-Job-Attributes request for the job's URI as the current user; cupsDoRequest frees
        // the request itself, so only the response is deleted.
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

    PrivateCups m_cups;
};

} // namespace

TEST_F(PrivateCupsTest, ReportsQueueWithModelPpdAndDeviceAndItsJobSettings)
{
    // The server root is where the spooler looks for the queue's PPD on disk; the media test also
    // hands it a folder without one.
    CupsSpooler spooler(socket(), m_cups.root());
    const std::vector<PrinterInfo> printers = spooler.printers();
    ASSERT_EQ(printers.size(), 1u);
    EXPECT_EQ(printers[0].name, kQueue);
    EXPECT_EQ(printers[0].driverName, QStringLiteral("NALVO Lumen 7000"));
    EXPECT_EQ(printers[0].driverPath, m_cups.queuePpd());
    EXPECT_TRUE(QFileInfo::exists(printers[0].driverPath));
    EXPECT_EQ(printers[0].port, QStringLiteral("file://") + output());
    EXPECT_EQ(spooler.defaultPrinter(), kQueue);

    // A known queue gives the fixed size, an unknown one 0.
    ASSERT_EQ(spooler.jobSettingsSize(kQueue), CupsSpooler::kJobSettingsSize);
    EXPECT_EQ(spooler.jobSettingsSize(QStringLiteral("Nobody")), 0);
    JobSettings settings(CupsSpooler::kJobSettingsSize);
    ASSERT_TRUE(spooler.readJobSettings(kQueue, settings));
    // A4 as 210 by 297 mm in tenths of a millimetre, and 360 dpi, which the resolution test also
    // finds preselected.
    EXPECT_EQ(settings.paperWidth(), 2100);
    EXPECT_EQ(settings.paperHeight(), 2970);
    EXPECT_EQ(settings.resolution(), 360);
    EXPECT_EQ(settings.orientation(), JobSettings::kPortrait);
}

// A queue an administrator bound to a model (the queue script writes the
// binding into its PPD) is offered under that model, as enrolled.
TEST_F(PrivateCupsTest, AQueueBoundToAModelIsOfferedUnderItAsEnrolled)
{
    QFile fixture(QStringLiteral(QUILL_TEST_FIXTURES "/cups/lumen7000.ppd"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QByteArray bound = fixture.readAll();
    // The NickName becomes another driver's, so the expected bound model name and enrolled flag
    // must come from the QuillmereModel line appended below.
    bound.replace("*NickName: \"NALVO Lumen 7000\"", "*NickName: \"Estudio P900 - IPP Everywhere\"");
    bound += "*QuillmereModel: \"Estudio P900\"\n";
    QTemporaryDir dir;
    const QString ppd = dir.filePath(QStringLiteral("p900.ppd"));
    QFile file(ppd);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bound) == bound.size());
    file.close();
    // Adds a second queue with that PPD and a device that discards its output; an empty string
    // means it was added.
    ASSERT_EQ(m_cups.addQueue(QStringLiteral("P900"), {QStringLiteral("-v"),
                                                       QStringLiteral("file:///dev/null"),
                                                       QStringLiteral("-P"), ppd}),
              QString());

    const std::vector<PrinterInfo> printers = CupsSpooler(socket(), m_cups.root()).printers();
    ASSERT_EQ(printers.size(), 2u);
    for (const PrinterInfo& printer : printers) {
        SCOPED_TRACE(printer.name.toStdString());
        const bool p900 = printer.name == QStringLiteral("P900");
        EXPECT_EQ(printer.enrolled, p900);
        EXPECT_EQ(printer.driverName, p900 ? QStringLiteral("Estudio P900")
                                           : QStringLiteral("NALVO Lumen 7000"));
    }
}

TEST_F(PrivateCupsTest, AJobReachesTheQueueAsPdf)
{
    CupsSpooler spooler(socket(), m_cups.root());
    JobSettings settings(CupsSpooler::kJobSettingsSize);
    ASSERT_TRUE(spooler.readJobSettings(kQueue, settings));
    // No document is made for a queue the server does not have.
    EXPECT_FALSE(spooler.createDocument(QStringLiteral("Nobody"), settings));
    auto doc = spooler.createDocument(kQueue, settings);
    ASSERT_TRUE(doc);
    // The PPD's imageable area of A4 leaves 8.5 points (3 mm) all round.
    EXPECT_EQ(doc->metrics().physicalWidth, 2976);
    EXPECT_EQ(doc->metrics().offsetX, 42);
    ASSERT_TRUE(doc->begin(QStringLiteral("NALVO Quillmere")));
    // A black square of 360 pixels, one inch at the queue's 360 dpi.
    ASSERT_TRUE(doc->printPage([](QPainter& p) { p.fillRect(0, 0, 360, 360, Qt::black); }));

    QByteArray printed;
    const QDeadlineTimer deadline(30000);
    // Only the first eight bytes matter here; the loop stops at the PDF signature or after 30 s,
    // and the server log is shown on failure.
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
    CupsSpooler spooler(socket(), m_cups.root());
    EXPECT_EQ(spooler.resolutions(kQueue), (std::vector<int>{360, 720}));
    EXPECT_TRUE(spooler.resolutions(QStringLiteral("Nobody")).empty());
}

// The Resolution choice picked in the properties dialog reaches the job by
// its name, in place of printer-resolution; the queue's default before.
TEST_F(PrivateCupsTest, TheResolutionPickedReachesTheJobAsThePpdsChoice)
{
    CupsSpooler spooler(socket(), m_cups.root());
    JobSettings settings(CupsSpooler::kJobSettingsSize);
    ASSERT_TRUE(spooler.readJobSettings(kQueue, settings));
    // Once begin succeeds the job has an id the server knows, and the Resolution option it carries
    // is asked for; an empty string when either step fails.
    const auto resolutionOfJob = [&](const JobSettings& s) {
        auto doc = spooler.createDocument(kQueue, s);
        if (!doc || !doc->begin(QStringLiteral("NALVO Quillmere")))
            return QString();
        return jobAttribute(dynamic_cast<CupsPrintDocument&>(*doc).jobId(), "Resolution");
    };
    EXPECT_EQ(resolutionOfJob(settings), QStringLiteral("360dpi")) << log().toStdString();

    // The zero-delay timer fires once an event loop runs, which here is the modal dialog
    // editJobSettings opens; it checks the preselected 360 dpi, picks 720 and accepts.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<JobSettingsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->resolutionBox()->currentText(), QStringLiteral("360 dpi"));
        dialog->resolutionBox()->setCurrentIndex(
            dialog->resolutionBox()->findText(QStringLiteral("720 dpi")));
        dialog->accept();
    });
    ASSERT_TRUE(spooler.editJobSettings(nullptr, kQueue, settings));
    // Accepting writes the choice back into settings, and the next job carries it under the PPD's
    // own name for it.
    EXPECT_EQ(settings.resolution(), 720);
    EXPECT_EQ(resolutionOfJob(settings), QStringLiteral("720dpi")) << log().toStdString();
}

TEST_F(PrivateCupsTest, TheMediaSettingReachesTheJobAsThePpdsMediaTypeChoice)
{
    // The PPD in the server's folder, or, where this user may not read that
    // folder, as the server hands it out.
    QTemporaryDir unreadable;
    // Each media code with the MediaType choice the PPD gives it: no choice sets 7, and 0 leaves
    // it to the printer, so neither of those jobs carries the option.
    const struct
    {
        const char* name;
        QString serverRoot;
        int media;
        const char* choice; // empty: the job carries no MediaType
    } cases[] = {
        {"its code sets cupsMediaType 3", m_cups.root(), 3, "Glossy"},
        {"another choice", m_cups.root(), 1, "Satin"},
        {"no choice of the PPD sets it", m_cups.root(), 7, ""},
        {"the printer's own choice", m_cups.root(), 0, ""},
        {"the PPD from the server", unreadable.path(), 3, "Glossy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case's root is an empty temporary folder with no PPD in it, so the spooler has
        // to get the PPD from the server.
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
    CupsSpooler spooler(socket(), m_cups.root());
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
    // printed() waits for the end mark, so the whole document is in hand before it is parsed.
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
    // -png writes each image as a PNG named from the prefix, the first as img-000.png.
    ASSERT_EQ(QProcess::execute(pdfimages, {QStringLiteral("-png"), job,
                                            extracted.filePath(QStringLiteral("img"))}),
              0);
    const QImage stored = QImage(extracted.filePath(QStringLiteral("img-000.png")))
                              .convertToFormat(QImage::Format_RGB888);
    // Any lossy coding would move some level by at least one and break this exact comparison.
    EXPECT_EQ(stored, patches);
}
