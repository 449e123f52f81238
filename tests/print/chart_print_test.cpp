#include "chart_test_support.h"
#include "desktop/message_responder.h"
#include "platform/job_settings.h"
#include "print/chart_printer.h"
#include "print/page_metrics.h"
#include "print/reference_chart.h"
#include "render/reference_gray_image.h"
#include "support/answering_spooler.h"
#include "support/driver_trace.h"
#include "support/virtual_printers.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QString kDriver = QStringLiteral(QUILL_WORKDIR "/driver/x.ppd");
constexpr int kDpi = 144;
const DeviceMetrics::Margins kMargins{50, 50, 50, 100};

// The picture as an image, top row first, in red-green-blue order.
QImage imageOf(const Picture& picture)
{
    QImage image(picture.width(), picture.height(), QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint8_t* from =
            picture.pixels() + std::int64_t(picture.height() - 1 - y) * picture.stride();
        std::uint8_t* to = image.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    return image;
}

// Runs one of poppler's tools; its standard output, or nothing on failure.
std::optional<QByteArray> runTool(const QString& name, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// The images stored in a PDF, as poppler reads them, in the order drawn.
std::vector<QImage> imagesOfPdf(const QString& pdf, const QString& folder)
{
    std::vector<QImage> images;
    if (!runTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, folder + "/img"}))
        return images;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList({QStringLiteral("img-*.png")}, QDir::Files, QDir::Name))
        images.push_back(QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB888));
    return images;
}

// The encodings of a PDF's images as poppler lists them ("image", "jpeg", ...).
QStringList imageEncodings(const QString& pdf)
{
    QStringList encodings;
    const std::optional<QByteArray> list =
        runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!list)
        return encodings;
    // Two header lines, then one line per image; the encoding is the ninth column.
    const QStringList lines = QString::fromLatin1(*list).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(2))
        encodings << line.split(u' ', Qt::SkipEmptyParts).value(8);
    return encodings;
}

class ChartPrintTest : public ::testing::Test
{
protected:
    QStringList jobs() const
    {
        return QDir(output()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }
    QImage sheet(const QString& pdfName) const
    {
        QString png = pdfName;
        png.replace(QStringLiteral(".pdf"), QStringLiteral(".png"));
        return QImage(QDir(output()).filePath(png)).convertToFormat(QImage::Format_RGB32);
    }
    QString output() const { return m_dir.filePath(QStringLiteral("out")); }

    QTemporaryDir m_dir;
    WorkingFolder m_folder{QStringLiteral(QUILL_WORKDIR)};
    DriverTrace m_trace;
    MessageResponder m_messages;
    AnsweringSpooler m_spooler{
        {testPrinter(QStringLiteral("Lumen"), kDriver, kDpi, 2100, 2970, kMargins)}, output()};
    ChartPrinter m_printer{m_spooler};
};

} // namespace

TEST_F(ChartPrintTest, FourPointReferenceChartPrintsItsPatchesWhereTheTemplatePutsThem)
{
    const std::initializer_list<int> points = {4, 9, 14, 18};
    const PatchLattice lattice = latticeOf(points);
    auto chart = std::make_shared<ReferenceChart>();
    ASSERT_EQ(chart->build(lattice, selectionsOf(points)), PictureLoad::loaded());
    auto gray = std::make_shared<ReferenceGrayImage>(ReferenceGrayImage::Template::Plain);
    ASSERT_EQ(gray->build(nullptr, nullptr, nullptr), PictureLoad::loaded());
    Picture plain; // the template as shipped, to find the patches in
    ASSERT_EQ(plain.loadBmp(ReferenceChart::templateFileName()), PictureLoad::loaded());

    ChartRequest request(ChartType::FourPointReference, QStringLiteral("Lumen"), 2,
                         QStringLiteral("Lumen 7000"), QStringLiteral("Satinado"));
    request.resultImage = gray;
    request.patchChart = chart;
    ASSERT_EQ(m_printer.Print(nullptr, request), PrintOutcome::printed());
    EXPECT_TRUE(m_messages.ids().empty());

    ASSERT_EQ(jobs().size(), 1);
    QFile pdf(QDir(output()).filePath(jobs()[0]));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString pdfText = QString::fromLatin1(pdf.readAll());
    EXPECT_EQ(pdfText.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);

    JobSettings settings(VirtualSpooler::kJobSettingsSize);
    ASSERT_TRUE(m_spooler.readJobSettings(QStringLiteral("Lumen"), settings));
    const DeviceMetrics device = DeviceMetrics::fromSettings(settings, kMargins);
    const PageMetrics page = PageMetrics::measure(device);
    const QImage png = sheet(jobs()[0]);
    ASSERT_EQ(png.size(), QSize(device.physicalWidth, device.physicalHeight));
    const int top = page.points(100);
    const auto onSheet = [&](const QPoint& t) {
        return QPoint(device.offsetX + int((t.x() + 0.5) * page.pageWidth / plain.width()),
                      device.offsetY + top +
                          int((t.y() + 0.5) * (page.pageHeight - top) / plain.height()));
    };
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    for (int position = 0; position < 4; ++position) {
        const int point = std::data(points)[position];
        for (const int patch : {1, 6, 41, 46, 51, 86, 91}) {
            SCOPED_TRACE(testing::Message() << "position " << position << " patch " << patch);
            const std::optional<QPoint> at = insideOf(plain, position, patch, 3);
            ASSERT_TRUE(at);
            const auto bgr = patchBgr(lattice, point, patch);
            EXPECT_EQ(png.pixel(onSheet(*at)), qRgb(bgr[2], bgr[1], bgr[0]));
        }
        // The chart numbers: black on the 20 % chart only.
        const std::optional<QPoint> digit = insideOf(plain, position, 200 + 10 * position, 1);
        ASSERT_TRUE(digit);
        EXPECT_EQ(png.pixel(onSheet(*digit)), position == 0 ? black : white) << position;
        const std::optional<QPoint> green = insideOf(plain, position, 100, 3);
        ASSERT_TRUE(green);
        EXPECT_EQ(png.pixel(onSheet(*green)), qRgb(0, 255, 0)) << position;
    }
    // Outside the charts the sheet stays white; the page's corner is paper.
    EXPECT_EQ(png.pixel(onSheet(QPoint(2, 2))), white);
    EXPECT_EQ(png.pixel(device.offsetX - 1, device.offsetY - 1), white);
}

TEST_F(ChartPrintTest, TheJobsPdfHoldsTheComposedChartPixelForPixel)
{
    const std::initializer_list<int> points = {4, 9, 14, 18};
    auto chart = std::make_shared<ReferenceChart>();
    ASSERT_EQ(chart->build(latticeOf(points), selectionsOf(points)), PictureLoad::loaded());
    auto gray = std::make_shared<ReferenceGrayImage>(ReferenceGrayImage::Template::Plain);
    ASSERT_EQ(gray->build(nullptr, nullptr, nullptr), PictureLoad::loaded());
    ChartRequest request(ChartType::FourPointReference, QStringLiteral("Lumen"), 2,
                         QStringLiteral("Lumen 7000"), QStringLiteral("Satinado"));
    request.resultImage = gray;
    request.patchChart = chart;
    ASSERT_EQ(m_printer.Print(nullptr, request), PrintOutcome::printed());
    ASSERT_EQ(jobs().size(), 1);
    const QString pdf = QDir(output()).filePath(jobs()[0]);

    // Nothing is stored lossily: not the chart, not the gray picture, not the logo.
    const QStringList encodings = imageEncodings(pdf);
    ASSERT_FALSE(encodings.isEmpty()) << "pdfimages (poppler-utils) must be installed";
    EXPECT_FALSE(encodings.contains(QStringLiteral("jpeg"))) << encodings.join(u' ').toStdString();

    // The chart is drawn in bands of whole rows: stacked again, they are the
    // composed picture, byte for byte.
    QTemporaryDir extracted;
    ASSERT_TRUE(extracted.isValid());
    const QImage composed = imageOf(*chart);
    int row = 0;
    for (const QImage& image : imagesOfPdf(pdf, extracted.path())) {
        if (image.width() != composed.width() || row >= composed.height())
            continue;
        for (int y = 0; y < image.height() && row < composed.height(); ++y, ++row) {
            ASSERT_EQ(std::memcmp(image.constScanLine(y), composed.constScanLine(row),
                                  std::size_t(3 * composed.width())),
                      0)
                << "chart row " << row;
        }
    }
    EXPECT_EQ(row, composed.height());
}

TEST_F(ChartPrintTest, ChartTypesZeroAndElevenPrintAnEmptyPage)
{
    const PatchLattice lattice = latticeOf({4});
    auto chart = std::make_shared<ReferenceChart>();
    ASSERT_EQ(chart->build(lattice, selectionsOf({4})), PictureLoad::loaded());
    ChartRequest request(ChartType::FourPointReference, QStringLiteral("Lumen"), 2,
                         QStringLiteral("Lumen 7000"), QStringLiteral("Satinado"));
    request.patchChart = chart;
    for (const int type : {0, 11}) {
        request.chartType = static_cast<ChartType>(type);
        ASSERT_EQ(m_printer.Print(nullptr, request), PrintOutcome::printed()) << type;
    }
    ASSERT_EQ(jobs().size(), 2);
    for (const QString& job : jobs()) {
        const QImage png = sheet(job);
        ASSERT_FALSE(png.isNull());
        QImage white(png.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        EXPECT_EQ(png, white) << job.toStdString();
    }
}
