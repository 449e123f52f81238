/*
 * Tests the virtual spooler, which serves a fixed list of printers and writes each job to an
 * output folder as a numbered PDF plus a PNG picture of the sheet. A job goes through settingsOf,
 * createDocument, begin and printPage. Settings are read from the printer and the document derives
 * pixel metrics from them. begin fixes the job's number, and printPage draws through the caller's
 * function and writes both files. The fixture gives every test a fresh temporary folder and two
 * printers on A4 at 72 dpi.
 */
#include "desktop/virtual_print_document.h"
#include "desktop/virtual_spooler.h"
#include "platform/job_settings.h"
#include "support/virtual_printers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class VirtualSpoolerTest : public ::testing::Test
{
protected:
    // Declared first because the output path below is built from it, and members are initialised
    // in declaration order. The out folder itself is not created here.
    QTemporaryDir m_dir;
    QString m_output = m_dir.filePath(QStringLiteral("out"));
    // A4 at 72 dpi: 595 x 841 pixels; margins 5, 5, 5, 10 mm = 14, 14, 14, 28 pixels.
    VirtualSpooler m_spooler{{testPrinter(QStringLiteral("Lumen A"), QStringLiteral("/d/a.ppd")),
                              testPrinter(QStringLiteral("Lumen B"), QStringLiteral("/d/b.ppd"))},
                             m_output};

    // Sizes the buffer for the named printer before reading. The EXPECT reports a failed read but
    // the record is still returned.
    JobSettings settingsOf(const QString& printer)
    {
        JobSettings settings(m_spooler.jobSettingsSize(printer));
        EXPECT_TRUE(m_spooler.readJobSettings(printer, settings));
        return settings;
    }

    QStringList outputFiles() const { return QDir(m_output).entryList(QDir::Files, QDir::Name); }
};

// A black square at the origin, and a stroke far outside the printable area
// that the clip must swallow.
void drawMarks(QPainter& painter)
{
    painter.fillRect(0, 0, 20, 20, Qt::black);
    painter.fillRect(-14, 700, 5, 5, Qt::black);
}

// Counts page objects, where [^s] keeps the /Pages tree node out of the count.
int pdfPageCount(const QByteArray& pdf)
{
    return static_cast<int>(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

} // namespace

TEST_F(VirtualSpoolerTest, ReportsItsPrintersTheFirstAsDefault)
{
    const std::vector<PrinterInfo> printers = m_spooler.printers();
    ASSERT_EQ(printers.size(), 2u);
    EXPECT_EQ(printers[1].driverPath, QStringLiteral("/d/b.ppd"));
    EXPECT_EQ(m_spooler.defaultPrinter(), QStringLiteral("Lumen A"));
    // Lookup by name ignores case, and an unknown printer has a job settings size of zero.
    EXPECT_EQ(m_spooler.printer(QStringLiteral("lumen b"))->name, QStringLiteral("Lumen B"));
    EXPECT_FALSE(m_spooler.printer(QStringLiteral("Lumen C")));
    EXPECT_EQ(m_spooler.jobSettingsSize(QStringLiteral("Lumen C")), 0);
}

TEST_F(VirtualSpoolerTest, JobSettingsCarryThePrintersPage)
{
    const JobSettings s = settingsOf(QStringLiteral("Lumen A"));
    EXPECT_EQ(s.size(), VirtualSpooler::kJobSettingsSize);
    EXPECT_EQ(s.orientation(), JobSettings::kPortrait);
    EXPECT_EQ(s.resolution(), 72);
    EXPECT_EQ(s.paperWidth(), 2100);
    EXPECT_EQ(s.paperHeight(), 2970);
    EXPECT_TRUE(s.has(JobSettings::MediaField));

    // A 32-byte buffer is smaller than the spooler's record, so reading into it fails.
    JobSettings tooSmall(32);
    EXPECT_FALSE(m_spooler.readJobSettings(QStringLiteral("Lumen A"), tooSmall));
}

TEST_F(VirtualSpoolerTest, AJobIsOnePagePdfAndAPictureOfTheSheet)
{
    auto doc = m_spooler.createDocument(QStringLiteral("Lumen A"), settingsOf("Lumen A"));
    ASSERT_TRUE(doc);
    const DeviceMetrics m = doc->metrics();
    // 210 and 297 mm at 72 dpi are 595.3 and 841.9 pixels, with the fraction dropped. Likewise 5
    // and 10 mm become 14 and 28.
    EXPECT_EQ(m.physicalWidth, 595);
    EXPECT_EQ(m.offsetY, 14);
    EXPECT_EQ(m.printableHeight, 841 - 14 - 28);
    ASSERT_TRUE(doc->begin(QStringLiteral("NALVO Quillmere")));
    ASSERT_TRUE(doc->printPage(drawMarks));

    // Both files share one stem: the job number in four digits, then the printer name with its
    // space turned into an underscore.
    ASSERT_EQ(outputFiles(), QStringList({QStringLiteral("job-0001-Lumen_A.pdf"),
                                          QStringLiteral("job-0001-Lumen_A.png")}));
    QFile pdf(QDir(m_output).filePath(QStringLiteral("job-0001-Lumen_A.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(pdfPageCount(bytes), 1);

    const QImage png(QDir(m_output).filePath(QStringLiteral("job-0001-Lumen_A.png")));
    ASSERT_EQ(png.size(), QSize(595, 841));
    // The origin is the printable area's corner, 14 pixels in from the edges.
    EXPECT_EQ(png.pixel(13, 13), qRgb(255, 255, 255));
    EXPECT_EQ(png.pixel(14, 14), qRgb(0, 0, 0));
    // The square covers printable pixels 0 to 19, which are sheet pixels 14 to 33. The stroke at x
    // −14, y 700 falls on sheet pixels 0 to 4 across and 714 to 718 down, inside the left margin
    // where the clip removes it.
    EXPECT_EQ(png.pixel(33, 33), qRgb(0, 0, 0));
    EXPECT_EQ(png.pixel(34, 34), qRgb(255, 255, 255));
    EXPECT_EQ(png.pixel(2, 716), qRgb(255, 255, 255)); // clipped away
}

TEST_F(VirtualSpoolerTest, JobsNeverTakeEachOthersNames)
{
    // The folder is made by hand here so that earlier jobs' files can be planted first.
    QDir().mkpath(m_output);
    // Files left by earlier jobs, and a stray picture without its PDF.
    for (const char* name : {"job-0007-Lumen_A.pdf", "job-0008-Lumen_A.png", "notes.txt"}) {
        QFile f(QDir(m_output).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Numbers follow the highest one found in either a PDF or a PNG name. The stray 0008 picture
    // therefore makes the first new job 0009.
    auto first = m_spooler.createDocument(QStringLiteral("Lumen A"), settingsOf("Lumen A"));
    auto second = m_spooler.createDocument(QStringLiteral("Lumen A"), settingsOf("Lumen A"));
    auto third = m_spooler.createDocument(QStringLiteral("Lumen B"), settingsOf("Lumen B"));
    // All three are started before any is printed.
    ASSERT_TRUE(first->begin(QStringLiteral("one")));
    ASSERT_TRUE(second->begin(QStringLiteral("two")));
    ASSERT_TRUE(third->begin(QStringLiteral("three")));
    EXPECT_TRUE(third->printPage(drawMarks));
    EXPECT_TRUE(second->printPage(drawMarks));
    // Printing in reverse order does not change the numbers, which begin already fixed. The first
    // job begun is 0009, and three jobs with two files each make six.
    EXPECT_TRUE(first->printPage(drawMarks));
    EXPECT_EQ(static_cast<VirtualPrintDocument*>(first.get())->stem(),
              QDir(m_output).filePath(QStringLiteral("job-0009-Lumen_A")));
    EXPECT_EQ(outputFiles().filter(QRegularExpression(QStringLiteral("^job-00(09|10|11)-"))).size(),
              6);
}

TEST_F(VirtualSpoolerTest, AbandonedOrRefusedJobsLeaveNothingBehind)
{
    {
        auto doc = m_spooler.createDocument(QStringLiteral("Lumen A"), settingsOf("Lumen A"));
        ASSERT_TRUE(doc->begin(QStringLiteral("abandoned")));
        // A second begin on the same document is refused.
        EXPECT_FALSE(doc->begin(QStringLiteral("twice")));
    }
    // A job begun but never printed leaves no file once its document is destroyed.
    EXPECT_TRUE(outputFiles().isEmpty());

    // An output "folder" that is a file: the job cannot start.
    QFile blocker(m_dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // The output path names an existing file, so no output folder can be made there.
    VirtualSpooler blocked({testPrinter(QStringLiteral("P"), QStringLiteral("/d/p.ppd"))},
                           blocker.fileName());
    JobSettings s(VirtualSpooler::kJobSettingsSize);
    ASSERT_TRUE(blocked.readJobSettings(QStringLiteral("P"), s));
    auto doc = blocked.createDocument(QStringLiteral("P"), s);
    ASSERT_TRUE(doc);
    EXPECT_FALSE(doc->begin(QStringLiteral("x")));
    // After a failed begin, printPage fails too.
    EXPECT_FALSE(doc->printPage(drawMarks));
}

TEST_F(VirtualSpoolerTest, NoDocumentForUnknownPrinterOrSettingsWithoutAPage)
{
    EXPECT_FALSE(m_spooler.createDocument(QStringLiteral("Nobody"), settingsOf("Lumen A")));
    // A resolution alone is not enough: without a paper size there is no page, and so no document.
    JobSettings noPaper(VirtualSpooler::kJobSettingsSize);
    noPaper.setResolution(360);
    EXPECT_FALSE(m_spooler.createDocument(QStringLiteral("Lumen A"), noPaper));
}

TEST(VirtualSpoolerFile, MadeFromAPrintersFileServingItsGoodLines)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("printers")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The second line's resolution of 0 is refused, so only the first printer is served.
    file.write("Good | NALVO Lumen 7000 | d.ppd | p | 360 | 210x297 | 3,3,3,3\n"
               "Bad | NALVO Lumen 7000 | d.ppd | p | 0 | 210x297 | 3,3,3,3\n");
    file.close();
    const auto spooler = VirtualSpooler::fromFile(file.fileName(), dir.path());
    ASSERT_EQ(spooler->printers().size(), 1u);
    EXPECT_EQ(spooler->printers()[0].name, QStringLiteral("Good"));
    // A missing file still gives a spooler, just one without printers.
    EXPECT_TRUE(VirtualSpooler::fromFile(dir.filePath(QStringLiteral("none")), dir.path())
                    ->printers()
                    .empty());
}

// The picture shows what the printer prints, so the sheet correction goes into
// it, told the printer's driver name; the PDF stays the job as sent.
TEST_F(VirtualSpoolerTest, TheSheetCorrectionChangesThePictureButNotThePdf)
{
    // Each call prints one job, so the first gets 0001 and the second 0002.
    const auto printOnce = [&] {
        auto doc = m_spooler.createDocument(QStringLiteral("Lumen A"),
                                            settingsOf(QStringLiteral("Lumen A")));
        EXPECT_TRUE(doc && doc->begin(QStringLiteral("hoja")) && doc->printPage(drawMarks));
    };
    printOnce();
    QStringList drivers;
    // The correction is set between the two jobs, so only the second picture goes through it. It
    // is called once, with the printer's driver name.
    m_spooler.setSheetCorrection([&drivers](const QString& driverName, QImage& sheet) {
        drivers << driverName;
        sheet.invertPixels();
    });
    printOnce();
    EXPECT_EQ(drivers, QStringList{QStringLiteral("NALVO Lumen 7000")});

    const QDir out(m_output);
    QImage drawn(out.filePath(QStringLiteral("job-0001-Lumen_A.png")));
    const QImage corrected(out.filePath(QStringLiteral("job-0002-Lumen_A.png")));
    ASSERT_FALSE(drawn.isNull());
    // Inverting the uncorrected picture by hand must give the corrected one. Both are converted to
    // one format so that only pixels are compared.
    drawn.invertPixels();
    EXPECT_EQ(corrected.convertToFormat(QImage::Format_RGB32),
              drawn.convertToFormat(QImage::Format_RGB32));

    QFile first(out.filePath(QStringLiteral("job-0001-Lumen_A.pdf")));
    QFile second(out.filePath(QStringLiteral("job-0002-Lumen_A.pdf")));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    // Only the creation date may tell the two PDFs apart.
    const QRegularExpression date(QStringLiteral("/CreationDate \\([^)]*\\)"));
    // The PDFs are compared with their creation dates removed, which shows the correction did not
    // touch them.
    EXPECT_EQ(QString::fromLatin1(first.readAll()).remove(date),
              QString::fromLatin1(second.readAll()).remove(date));
}
