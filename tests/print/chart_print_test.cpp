/*
 * Prints charts end to end through ChartPrinter into an AnsweringSpooler that writes each job as a
 * PDF, with a PNG rendering beside it, in a temporary folder. The tests read the job's settings
 * back to rebuild the same DeviceMetrics and PageMetrics the printer used, then compare sheet
 * pixels with what the templates, lattices and tables predict. Poppler's pdfimages is run on the
 * PDFs to check that images are stored losslessly and that they match the composed pictures.
 * Reference charts, the before/after proof, the ring-around and out-of-range chart types are
 * covered.
 */
#include "chart_test_support.h"
#include "desktop/message_responder.h"
#include "engine/rounding.h"
#include "platform/job_settings.h"
#include "print/chart_printer.h"
#include "print/page_metrics.h"
#include "print/proof_sheet.h"
#include "print/reference_chart.h"
#include "print/ring_around_sheet.h"
#include "render/reference_gray_image.h"
#include "support/answering_spooler.h"
#include "support/balance_in_force.h"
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
#include <set>

namespace {

const QString kDriver = QStringLiteral(QUILL_WORKDIR "/driver/x.ppd");
// The test printer prints at 144 dpi, so every sheet pixel expectation is at that resolution.
constexpr int kDpi = 144;
const DeviceMetrics::Margins kMargins{50, 50, 50, 100};

// The picture as an image, top row first, in red-green-blue order.
QImage imageOf(const Picture& picture)
{
    // Picture rows run bottom-up in blue-green-red order; the image is top-down red-green-blue,
    // for comparison with the extracted PNGs.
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
    // No path means the tool is not installed; callers then get nothing and their assertions
    // report the missing tool.
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    // A run that takes longer than a minute or exits non-zero is treated as a failure.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// The images stored in a PDF, as poppler reads them, in the order drawn.
std::vector<QImage> imagesOfPdf(const QString& pdf, const QString& folder)
{
    std::vector<QImage> images;
    // Images are written as img-*.png in the given folder; a failed run gives an empty list.
    if (!runTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, folder + "/img"}))
        return images;
    const QDir dir(folder);
    // Files are sorted by name to give the extraction order.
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
    // value(8) gives an empty string for a line with fewer columns, so a short line cannot throw.
    for (const QString& line : lines.mid(2))
        encodings << line.split(u' ', Qt::SkipEmptyParts).value(8);
    return encodings;
}

class ChartPrintTest : public ::testing::Test
{
protected:
    QStringList jobs() const
    {
        // Jobs are the PDFs in the output folder, sorted by name.
        return QDir(output()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }
    // The spooler writes a PNG beside each PDF under the same base name; it is converted to RGB32
    // so pixel() gives plain QRgb values.
    QImage sheet(const QString& pdfName) const
    {
        QString png = pdfName;
        png.replace(QStringLiteral(".pdf"), QStringLiteral(".png"));
        return QImage(QDir(output()).filePath(png)).convertToFormat(QImage::Format_RGB32);
    }
    QString output() const { return m_dir.filePath(QStringLiteral("out")); }

    // Declared before the spooler, because the spooler's initializer calls output(), which needs
    // this folder to exist.
    QTemporaryDir m_dir;
    WorkingFolder m_folder{QStringLiteral(QUILL_WORKDIR)};
    DriverTrace m_trace;
    MessageResponder m_messages;
    // One test printer at 144 dpi, with the page size and margins that the tests later read back
    // through job settings.
    AnsweringSpooler m_spooler{
        {testPrinter(QStringLiteral("Lumen"), kDriver, kDpi, 2100, 2970, kMargins)}, output()};
    // Depends on m_spooler, which is declared, and so constructed, before it.
    ChartPrinter m_printer{m_spooler};
};

} // namespace

TEST_F(ChartPrintTest, FourPointReferenceChartPrintsItsPatchesWhereTheTemplatePutsThem)
{
    // The four main gray points, one per chart position.
    const std::initializer_list<int> points = {4, 9, 14, 18};
    const PatchLattice lattice = latticeOf(points);
    auto chart = std::make_shared<ReferenceChart>();
    ASSERT_EQ(chart->build(lattice, selectionsOf(points)), PictureLoad::loaded());
    auto gray = std::make_shared<ReferenceGrayImage>(ReferenceGrayImage::Template::Plain);
    ASSERT_EQ(gray->build(nullptr, nullptr, nullptr), PictureLoad::loaded());
    // Patch positions are looked up in the template with insideOf.
    Picture plain; // the template as shipped, to find the patches in
    ASSERT_EQ(plain.loadBmp(ReferenceChart::templateFileName()), PictureLoad::loaded());

    ChartRequest request(ChartType::FourPointReference, QStringLiteral("Lumen"), 2,
                         QStringLiteral("Lumen 7000"), QStringLiteral("Satinado"));
    request.resultImage = gray;
    request.patchChart = chart;
    ASSERT_EQ(m_printer.Print(nullptr, request), PrintOutcome::printed());
    // No message was raised while printing.
    EXPECT_TRUE(m_messages.ids().empty());

    ASSERT_EQ(jobs().size(), 1);
    QFile pdf(QDir(output()).filePath(jobs()[0]));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString pdfText = QString::fromLatin1(pdf.readAll());
    // The negative lookahead skips /Pages, so exactly one page object means a one-page job.
    EXPECT_EQ(pdfText.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);

    JobSettings settings(VirtualSpooler::kJobSettingsSize);
    ASSERT_TRUE(m_spooler.readJobSettings(QStringLiteral("Lumen"), settings));
    // The device is rebuilt from the settings the job actually used, so the mapping below matches
    // the printer's.
    const DeviceMetrics device = DeviceMetrics::fromSettings(settings, kMargins);
    const PageMetrics page = PageMetrics::measure(device);
    const QImage png = sheet(jobs()[0]);
    ASSERT_EQ(png.size(), QSize(device.physicalWidth, device.physicalHeight));
    const int top = page.points(100);
    // Maps a template pixel's centre (+0.5) into sheet pixels: scaled to the page width and to the
    // height below the 100-point band, then moved by the device offsets.
    const auto onSheet = [&](const QPoint& t) {
        return QPoint(device.offsetX + int((t.x() + 0.5) * page.pageWidth / plain.width()),
                      device.offsetY + top +
                          int((t.y() + 0.5) * (page.pageHeight - top) / plain.height()));
    };
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    for (int position = 0; position < 4; ++position) {
        const int point = std::data(points)[position];
        // The patch numbers sampled in each chart; each must print the lattice colour for its
        // point exactly, converted from BGR to RGB.
        for (const int patch : {1, 6, 41, 46, 51, 86, 91}) {
            SCOPED_TRACE(testing::Message() << "position " << position << " patch " << patch);
            // A spot inside the patch; the last argument's meaning is insideOf's, taken from the
            // support code.
            const std::optional<QPoint> at = insideOf(plain, position, patch, 3);
            ASSERT_TRUE(at);
            const auto bgr = patchBgr(lattice, point, patch);
            EXPECT_EQ(png.pixel(onSheet(*at)), qRgb(bgr[2], bgr[1], bgr[0]));
        }
        // The chart numbers: black on the 20 % chart only.
        const std::optional<QPoint> digit = insideOf(plain, position, 200 + 10 * position, 1);
        ASSERT_TRUE(digit);
        EXPECT_EQ(png.pixel(onSheet(*digit)), position == 0 ? black : white) << position;
        // Region 100 keeps pure green on the sheet.
        const std::optional<QPoint> green = insideOf(plain, position, 100, 3);
        ASSERT_TRUE(green);
        EXPECT_EQ(png.pixel(onSheet(*green)), qRgb(0, 255, 0)) << position;
    }
    // Outside the charts the sheet stays white; the page's corner is paper.
    EXPECT_EQ(png.pixel(onSheet(QPoint(2, 2))), white);
    // The pixel just above and left of the printable area is bare paper.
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
    // An empty list means pdfimages did not run, not that the job has no images.
    ASSERT_FALSE(encodings.isEmpty()) << "pdfimages (poppler-utils) must be installed";
    EXPECT_FALSE(encodings.contains(QStringLiteral("jpeg"))) << encodings.join(u' ').toStdString();

    // The chart is drawn in bands of whole rows: stacked again, they are the
    // composed picture, byte for byte.
    QTemporaryDir extracted;
    ASSERT_TRUE(extracted.isValid());
    // The chart as composed, top row first, for comparison with the extracted bands.
    const QImage composed = imageOf(*chart);
    int row = 0;
    for (const QImage& image : imagesOfPdf(pdf, extracted.path())) {
        // Images of another width are the gray picture or the logo; once every row is matched,
        // further images are skipped.
        if (image.width() != composed.width() || row >= composed.height())
            continue;
        for (int y = 0; y < image.height() && row < composed.height(); ++y, ++row) {
            // Each band row is compared with the next composed row, 3 bytes per pixel, so bands
            // must follow in order and without gaps.
            ASSERT_EQ(std::memcmp(image.constScanLine(y), composed.constScanLine(row),
                                  std::size_t(3 * composed.width())),
                      0)
                << "chart row " << row;
        }
    }
    // The bands together give exactly the composed height.
    EXPECT_EQ(row, composed.height());
}

TEST_F(ChartPrintTest, ChartTypesZeroAndTenPrintAnEmptyPage)
{
    const PatchLattice lattice = latticeOf({4});
    auto chart = std::make_shared<ReferenceChart>();
    ASSERT_EQ(chart->build(lattice, selectionsOf({4})), PictureLoad::loaded());
    ChartRequest request(ChartType::FourPointReference, QStringLiteral("Lumen"), 2,
                         QStringLiteral("Lumen 7000"), QStringLiteral("Satinado"));
    request.patchChart = chart;
    // 0 and 10 are cast to ChartType without a named value; the printer still prints a page for
    // each.
    for (const int type : {0, 10}) {
        request.chartType = static_cast<ChartType>(type);
        ASSERT_EQ(m_printer.Print(nullptr, request), PrintOutcome::printed()) << type;
    }
    ASSERT_EQ(jobs().size(), 2);
    for (const QString& job : jobs()) {
        const QImage png = sheet(job);
        ASSERT_FALSE(png.isNull());
        // Every sheet pixel must be white: nothing, not even the paper margin, is drawn.
        QImage white(png.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        EXPECT_EQ(png, white) << job.toStdString();
    }
}

// The proof's left half prints the picture and ramp without any gray
// balance, its right half through the tables in force: every right-half
// pixel is the tables' image of its left-half twin, in the sheet's picture
// and in the job's PDF alike, and the ramp steps print 0 to 100 % gray.
TEST_F(ChartPrintTest, TheProofsRightHalfIsTheTablesImageOfItsLeftHalfPixelForPixel)
{
    // The tables differ per channel, so a swapped channel would show in the comparison.
    const ChannelTables tables = distinctTables();
    ChartRequest request(ChartType::BeforeAfterProof, QStringLiteral("Lumen"), 2,
                         QStringLiteral("Lumen 7000"), QStringLiteral("Satinado"));
    request.testPictureName = QStringLiteral("SamplePic.jpg");
    // Only the second proof slot gets tables; the first is left default and prints without
    // balance.
    request.proof[1] = {QStringLiteral("Mate.ton"), QStringLiteral("01/02/24 10:00"), tables};
    ASSERT_EQ(m_printer.Print(nullptr, request), PrintOutcome::printed());
    ASSERT_EQ(jobs().size(), 1);

    JobSettings settings(VirtualSpooler::kJobSettingsSize);
    ASSERT_TRUE(m_spooler.readJobSettings(QStringLiteral("Lumen"), settings));
    const DeviceMetrics device = DeviceMetrics::fromSettings(settings, kMargins);
    const PageMetrics page = PageMetrics::measure(device);
    Picture picture;
    ASSERT_EQ(picture.loadJpeg(QStringLiteral("IMG/SamplePic.jpg")), PictureLoad::loaded());
    // The proof's geometry is rebuilt from the same page and the picture's size, to find its
    // rectangles on the sheet.
    const ProofSheet proof(page, QSize(picture.width(), picture.height()));
    const QImage png = sheet(jobs()[0]);
    const QPoint origin(device.offsetX, device.offsetY);
    const auto throughTables = [&](QRgb pixel) {
        return qRgb(tables[0][qRed(pixel)], tables[1][qGreen(pixel)], tables[2][qBlue(pixel)]);
    };

    const QRect pictureRect = proof.pictureRect(0);
    // A picture over 200 pixels wide is large enough for the colour count below to mean something.
    ASSERT_GT(pictureRect.width(), 200);
    ASSERT_EQ(pictureRect.size(), proof.pictureRect(1).size());
    std::set<QRgb> colours;
    for (const auto& [left, right] : {std::pair{pictureRect, proof.pictureRect(1)},
                                      std::pair{proof.rampRect(0), proof.rampRect(1)}}) {
        // The right rectangle is the left one moved by this shift, so each pixel has exactly one
        // twin.
        const QPoint shift = right.topLeft() - left.topLeft();
        for (int y = left.top(); y <= left.bottom(); ++y) {
            for (int x = left.left(); x <= left.right(); ++x) {
                const QRgb before = png.pixel(origin + QPoint(x, y));
                colours.insert(before);
                ASSERT_EQ(png.pixel(origin + QPoint(x, y) + shift), throughTables(before))
                    << "at " << x << ", " << y;
            }
        }
    }
    // A blank or missing picture would give only a few colours; over 1000 shows the photo printed.
    EXPECT_GT(colours.size(), 1000u) << "the picture is not on the sheet";

    // 255 less 5 % steps of 255, halves rounded away from zero (50 % is 127).
    const int levels[ProofSheet::RampSteps] = {255, 242, 229, 217, 204, 191, 178,
                                               166, 153, 140, 127, 115, 102, 89,
                                               76,  64,  51,  38,  25,  13,  0};
    // 255 less round(255 × 0.05 × step), for example step 10 gives 127.5, rounded away from zero
    // to 128, and 255 - 128 = 127.
    for (int step = 0; step < ProofSheet::RampSteps; ++step) {
        const QRect box = proof.rampStep(0, step);
        EXPECT_EQ(ProofSheet::rampLevel(step), levels[step]);
        // A box's corners and centre are checked, so the whole step box carries one level.
        for (const QPoint& at : {box.topLeft(), box.center(), box.bottomRight()}) {
            EXPECT_EQ(png.pixel(origin + at), qRgb(levels[step], levels[step], levels[step]))
                << "step " << step;
        }
    }

    // The job itself stores both pictures losslessly, the right one the
    // tables' image of the left.
    QTemporaryDir extracted;
    ASSERT_TRUE(extracted.isValid());
    std::vector<QImage> pictures;
    for (const QImage& image : imagesOfPdf(QDir(output()).filePath(jobs()[0]), extracted.path())) {
        // Only images of the picture's size count; the logo and ramp are different sizes.
        if (image.size() == pictureRect.size())
            pictures.push_back(image);
    }
    // Exactly two: the left picture first, then the right one.
    ASSERT_EQ(pictures.size(), 2u) << "pdfimages (poppler-utils) must be installed";
    for (int y = 0; y < pictures[0].height(); ++y) {
        for (int x = 0; x < pictures[0].width(); ++x)
            ASSERT_EQ(pictures[1].pixel(x, y), throughTables(pictures[0].pixel(x, y)));
    }
}

// Each ring-around patch prints the centre's corrected gray moved one
// standard lattice step towards its hue, exactly: the program computes the
// colours and the queue leaves them alone.
TEST_F(ChartPrintTest, TheRingAroundPrintsTheCorrectedGrayAndItsSixNeighbours)
{
    const ChannelTables tables = distinctTables();
    struct
    {
        int point;
        int level;
        int step;
    } const points[] = {{4, 200, 300}, {9, 140, 260}, {14, 80, 220}, {18, 40, 180}};
    // Entries are stored at point - 1, and each detail step is a third of the standard step.
    PaperRecord paper;
    for (const auto& p : points) {
        GrayPointEntry entry;
        entry.setLevel(p.level);
        entry.setStandardStep(p.step);
        entry.setDetailStep(p.step / 3);
        ASSERT_TRUE(paper.setEntry(p.point - 1, entry));
    }
    ChartRequest request(ChartType::RingAround, QStringLiteral("Lumen"), 2,
                         QStringLiteral("Lumen 7000"), QStringLiteral("Satinado"));
    request.ringAround = RingAround::make(paper, tables);
    ASSERT_EQ(m_printer.Print(nullptr, request), PrintOutcome::printed());
    ASSERT_EQ(jobs().size(), 1);

    JobSettings settings(VirtualSpooler::kJobSettingsSize);
    ASSERT_TRUE(m_spooler.readJobSettings(QStringLiteral("Lumen"), settings));
    const DeviceMetrics device = DeviceMetrics::fromSettings(settings, kMargins);
    const PageMetrics page = PageMetrics::measure(device);
    const RingAroundSheet ring(page);
    // 15 mm at 144 dpi is 85.04 pixels, rounded half away from zero to 85; the patch diameter must
    // reach that.
    EXPECT_GE(2 * ring.innerRadius(), roundHalfAway(15 / 25.4 * kDpi)) << "patches under 15 mm";
    const QImage png = sheet(jobs()[0]);

    // Red, green and blue steps of numbers 0 to 6: the centre, then green,
    // cyan, blue, magenta, red and yellow.
    const int offsets[RingAround::PatchCount][3] = {
        {0, 0, 0}, {-1, 2, -1}, {-2, 1, 1}, {-1, -1, 2}, {1, -2, 1}, {2, -1, -1}, {1, 1, -2}};
    for (int p = 0; p < RingAround::PointCount; ++p) {
        const int level = points[p].level;
        // For point 4: 300 × 0.01 × 55 / 256 = 0.645, the size of one step in channel units.
        const double f = points[p].step * 0.01 * (255 - level) / 256.0;
        // Each offset row sums to zero, so every patch keeps the centre's overall level and only
        // shifts its hue.
        for (int n = 0; n < RingAround::PatchCount; ++n) {
            SCOPED_TRACE(testing::Message() << "point " << points[p].point << " number " << n);
            int expected[3];
            // The centre is the table's value at the point's level, and each patch adds offset ×
            // f, rounded half away from zero and clamped to 0..255.
            for (int c = 0; c < 3; ++c)
                expected[c] =
                    std::clamp(roundHalfAway(tables[c][level] + offsets[n][c] * f), 0, 255);
            // Sampled half an inner radius below the patch centre, still inside the patch.
            const QPoint at = ring.patchCentre(p, n) + QPoint(0, ring.innerRadius() / 2);
            EXPECT_EQ(png.pixel(QPoint(device.offsetX, device.offsetY) + at),
                      qRgb(expected[0], expected[1], expected[2]));
        }
    }
}
