/*
 * Tests CupsSpooler against a private CUPS server that the fixture starts fresh for each test from
 * a PPD fixture. The first test checks what the spooler reports about the single queue: its
 * printer record, the default printer and the job settings read from it. The second test reads
 * those settings, opens a document on the queue, prints one page and waits for the server to write
 * the job out as a file. Both tests skip rather than fail when the server cannot be started.
 */
#include "platform/cups_spooler.h"
#include "platform/job_settings.h"
#include "support/private_cups.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QString kQueue = PrivateCups::kQueue;

// A CUPS server of the test's own with one queue "Lumen" of a supported
// model, whose PPD takes PDF as it is and writes it to a file.
class PrivateCupsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // start returns an empty string on success, or otherwise a reason, which becomes the skip
        // message.
        const QString problem =
            m_cups.start(QStringLiteral(QUILL_TEST_FIXTURES "/cups/lumen7000.ppd"));
        if (!problem.isEmpty())
            GTEST_SKIP() << problem.toStdString();
    }

    QString socket() const { return m_cups.socket(); }
    QString output() const { return m_cups.output(); }
    QString log() const { return m_cups.log(); }

    // Each test gets its own server, so no queue state carries over from one test to the next.
    PrivateCups m_cups;
};

} // namespace

TEST_F(PrivateCupsTest, ReportsQueueWithModelPpdAndDeviceAndItsJobSettings)
{
    CupsSpooler spooler(socket(), m_cups.root());
    const std::vector<PrinterInfo> printers = spooler.printers();
    ASSERT_EQ(printers.size(), 1u);
    EXPECT_EQ(printers[0].name, kQueue);
    EXPECT_EQ(printers[0].driverName, QStringLiteral("NALVO Lumen 7000"));
    EXPECT_EQ(printers[0].driverPath, m_cups.queuePpd());
    EXPECT_TRUE(QFileInfo::exists(printers[0].driverPath));
    EXPECT_EQ(printers[0].port, QStringLiteral("file://") + output());
    EXPECT_EQ(spooler.defaultPrinter(), kQueue);

    ASSERT_EQ(spooler.jobSettingsSize(kQueue), CupsSpooler::kJobSettingsSize);
    // An unknown queue reports a settings size of 0, not the fixed size.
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
    CupsSpooler spooler(socket(), m_cups.root());
    JobSettings settings(CupsSpooler::kJobSettingsSize);
    ASSERT_TRUE(spooler.readJobSettings(kQueue, settings));
    // Creating a document on an unknown queue yields a value that tests false.
    EXPECT_FALSE(spooler.createDocument(QStringLiteral("Nobody"), settings));
    auto doc = spooler.createDocument(kQueue, settings);
    ASSERT_TRUE(doc);
    // The PPD's imageable area of A4 leaves 8.5 points (3 mm) all round.
    EXPECT_EQ(doc->metrics().physicalWidth, 2976);
    EXPECT_EQ(doc->metrics().offsetX, 42);
    ASSERT_TRUE(doc->begin(QStringLiteral("NALVO Quillmere")));
    ASSERT_TRUE(doc->printPage([](QPainter& p) { p.fillRect(0, 0, 360, 360, Qt::black); }));

    QByteArray printed;
    // The server writes its output file after the call returns, and the file may be missing or
    // incomplete for a while. Polling every 100 ms for the first 8 bytes allows up to 30 s for the
    // PDF header to appear.
    const QDeadlineTimer deadline(30000);
    while (!printed.startsWith("%PDF") && !deadline.hasExpired()) {
        QThread::msleep(100);
        QFile file(output());
        if (file.open(QIODevice::ReadOnly))
            printed = file.read(8);
    }
    // On failure the server's log is printed to show why no PDF arrived.
    EXPECT_TRUE(printed.startsWith("%PDF")) << log().toStdString();
}
