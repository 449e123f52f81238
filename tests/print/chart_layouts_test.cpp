/*
 * Draws each chart type through ChartLayouts onto a RecordingDevice and checks the recorded draw
 * calls: where texts and images land, their sizes, colours and clips. The fixture's draw()
 * measures a PageMetrics from a DeviceMetrics, sets the chart type on the shared request and
 * returns the recorded calls; textsOf, imagesOf, coveredIn and blockOf reduce those calls to
 * values a test can compare. Other tests call ChartPictures, ChartText and GrayStripRenderer
 * directly and compare them with what the layouts draw. The last test checks the label positions
 * against the template bitmap loaded from the working folder.
 */
#include "chart_test_support.h"
#include "render/gray_strip_renderer.h"
#include "render/offscreen_canvas.h"
#include "render/reference_gray_image.h"
#include "print/chart_request.h"
#include "print/chart_layouts.h"
#include "print/chart_pictures.h"
#include "print/chart_text.h"
#include "print/page_metrics.h"
#include "print/reference_chart.h"
#include "recording_device.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Fixed print time returned by the layouts' clock, so every printed-date text is known in advance.
const QDateTime kPrinted(QDate(2024, 3, 5), QTime(14, 7));

// A4 at 720 dpi as a driver reports it: s = 10, W = 3967 and the chart's
// left edge L = 5700 - 3967 = 1733.
const DeviceMetrics kA4{720, 5953, 8400, 5700, 8100, 100, 100};

// One text as the layout placed it: its top-left corner, its size in pixels.
struct Placed
{
    // Truncated to int from the baseline point; top is the baseline's y less the font's ascent, so
    // expectations give top-left corners.
    int x;
    int top;
    QString text;
    int pixelSize = 0;
    QColor colour = Qt::black;
    // Unclipped texts are compared against a default-constructed, null rectangle.
    QRectF clip;
};

// Keeps only text calls, in the order they were drawn, so tests can index them by position.
std::vector<Placed> textsOf(const std::vector<DrawCall>& calls)
{
    std::vector<Placed> texts;
    for (const DrawCall& call : calls) {
        if (call.kind != DrawCall::Kind::Text)
            continue;
        // The ascent comes from the recorded font, so a different font face changes every top
        // value; the fixture uses Arial for this reason.
        const int ascent = QFontMetrics(call.font).ascent();
        texts.push_back({int(call.baseline.x()), int(call.baseline.y()) - ascent, call.text,
                         call.font.pixelSize(), call.colour, call.clip});
    }
    return texts;
}

// Copies the image calls in drawing order; a test that reads [0] relies on the logo being drawn
// first.
std::vector<DrawCall> imagesOf(const std::vector<DrawCall>& calls)
{
    std::vector<DrawCall> images;
    for (const DrawCall& call : calls) {
        if (call.kind == DrawCall::Kind::Image)
            images.push_back(call);
    }
    return images;
}

// The area covered by the image calls from `first` on that lie in `area`.
QRectF coveredIn(const std::vector<DrawCall>& images, const QRectF& area)
{
    // Starts null, so the result stays null when no image lies in the area.
    QRectF covered;
    for (const DrawCall& call : images) {
        // Only calls whose rectangle lies wholly inside the area count. The union is a bounding
        // rectangle, so equality with the area checks the outer extent, not that every pixel is
        // covered.
        if (area.contains(call.rect))
            covered = covered.united(call.rect);
    }
    return covered;
}

ChartRequest requestInArial()
{
    // Empty printer and paper names and zero for the third argument, so only the fields a test
    // sets afterwards produce texts.
    ChartRequest request(ChartType::FourPointResult, QString(), 0, QString(), QString());
    request.fontFace = QStringLiteral("Arial");
    return request;
}

class ChartLayoutsTest : public ::testing::Test
{
protected:
    // chartType is a plain int cast to ChartType, so tests can also pass numbers with no named
    // value.
    std::vector<DrawCall> draw(int chartType, const DeviceMetrics& device = kA4)
    {
        const PageMetrics page = PageMetrics::measure(device);
        RecordingDevice recorder(page.pageWidth, page.pageHeight, device.dpi);
        {
            QPainter painter(&recorder);
            // m_request keeps its fields between calls; tests that need a clean request reassign
            // it, as the loop in FileBlocksOfEveryKindOfSheet does.
            m_request.chartType = static_cast<ChartType>(chartType);
            m_layouts.draw(painter, page, m_request);
        }
        return recorder.calls();
    }

    // The texts below the header, as (top, text) pairs.
    static std::vector<std::pair<int, QString>> blockOf(const std::vector<DrawCall>& calls)
    {
        std::vector<std::pair<int, QString>> block;
        for (const Placed& t : textsOf(calls)) {
            // 720 is the first file-block line; the header's printer and paper lines sit at 320 to
            // 600 and are left out.
            if (t.top >= 720)
                block.emplace_back(t.top, t.text);
        }
        return block;
    }

    // The clock lambda returns kPrinted, so the layouts print this fixed time instead of the
    // current one.
    ChartLayouts m_layouts{[] { return kPrinted; }};
    ChartRequest m_request = requestInArial();
    // Value lines are indented by two spaces, so the expected date carries the same prefix.
    const QString m_date = QStringLiteral("  ") + ChartLayouts::printDate(kPrinted);
};

} // namespace

TEST_F(ChartLayoutsTest, LogoAndHeaderAt720Dpi)
{
    m_request.printerName = QStringLiteral("Lumen 7000");
    m_request.paperName = QStringLiteral("Mate");
    // Type 7 draws the logo and header but no file block, so the first four texts are the
    // header's.
    const std::vector<DrawCall> calls = draw(7);

    // The 240 x 60 logo shrunk to 96 x 24 points.
    ASSERT_FALSE(imagesOf(calls).empty());
    // 96 points at s = 10 give 960 device pixels, and 24 points give 240; the logo's own pixel
    // size stays 240 by 60.
    EXPECT_EQ(imagesOf(calls)[0].rect, QRectF(0, 0, 960, 240));
    EXPECT_EQ(imagesOf(calls)[0].imageSize, QSize(240, 60));

    const std::vector<Placed> texts = textsOf(calls);
    ASSERT_GE(texts.size(), 4u);
    // Size 500 tenths of a point at the screen's 96 dpi: 66.7 pixels.
    const QRectF column(0, 400, 1700, 80);
    const Placed expected[] = {
        {0, 320, QStringLiteral("Impresora :"), 67, Qt::black, {}},
        {0, 400, QStringLiteral("  Lumen 7000"), 67, Qt::black, column},
        {0, 520, QStringLiteral("Papel :"), 67, Qt::black, {}},
        {0, 600, QStringLiteral("  Mate"), 67, Qt::black, column.translated(0, 200)},
    };
    // Texts are compared field by field in drawing order, and SCOPED_TRACE names the expectation
    // that failed.
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].text.toStdString());
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].x, expected[i].x);
        EXPECT_EQ(texts[i].top, expected[i].top);
        EXPECT_EQ(texts[i].pixelSize, expected[i].pixelSize);
        EXPECT_EQ(texts[i].colour, expected[i].colour);
        EXPECT_EQ(texts[i].clip, expected[i].clip);
    }

    // With an empty paper name neither the "Papel :" label nor its value is drawn.
    m_request.paperName.clear();
    for (const Placed& t : textsOf(draw(7)))
        EXPECT_NE(t.text, QStringLiteral("Papel :"));
}

TEST_F(ChartLayoutsTest, FileBlocksOfEveryKindOfSheet)
{
    // Two comment lines, to show that the lines after them do not move with the line count.
    const QString balanceComment = QStringLiteral("Brillo\nSegunda línea");
    const QString toneComment = QStringLiteral("Sepia suave");
    using Block = std::vector<std::pair<int, QString>>;
    // A label's value sits 80 below it and the next label 120 below that. The date label at 1440
    // is 440 below the first comment line; the tone block's one-line comment gives the same 440
    // (2240 to 2680), so the comment reserves a fixed height.
    const Block balance = {
        {720, QStringLiteral("Nombre Archivo :")},
        {800, QStringLiteral("  Gris.ton")},
        {920, QStringLiteral("Comentario :")},
        {1000, QStringLiteral("  Brillo")},
        {1080, QStringLiteral("  Segunda línea")},
        {1440, QStringLiteral("Tipo de Grises :")},
        {1520, QStringLiteral("  Mostrar Grises")},
        {1640, QStringLiteral("Fecha Creación Archivo :")},
        {1720, QStringLiteral("  01/02/24 10:00")},
    };
    // The printed date follows 120 below the creation date's value; in type 6 it keeps this
    // position even when no file is shown.
    const Block printed = {{1840, QStringLiteral("Imprimir fecha :")}, {1920, m_date}};
    // Concatenates partial blocks so that each case can leave groups out without moving the groups
    // that remain.
    const auto join = [](std::initializer_list<Block> parts) {
        Block all;
        for (const Block& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // The tone sheet draws the balance block under a different first label and keeps every other
    // line and position.
    Block toneSheet = balance;
    toneSheet[0].second = QStringLiteral("Balance de Grises :");
    // The tone block starts at 1960, 240 below the balance block's last line; its date label is
    // again 440 below the first comment line.
    const Block tone = {
        {1960, QStringLiteral("Tono de Grises :")},
        {2040, QStringLiteral("  Sepia.gap")},
        {2160, QStringLiteral("Comentario :")},
        {2240, QStringLiteral("  Sepia suave")},
        {2680, QStringLiteral("Fecha Creación Archivo :")},
        {2760, QStringLiteral("  02/02/24 11:00")},
    };
    const Block tonePrinted = {{2880, QStringLiteral("Imprimir fecha :")}, {2960, m_date}};
    // The red "Realineación" line shares the tone block's 2040 row; it follows the printed date at
    // 1920.
    const Block realign = {{2040, QStringLiteral("Realineación")}};

    // why names the case; the four flags select which request fields are filled before drawing.
    const struct
    {
        const char* why;
        int chartType;
        bool balanceFile;
        bool grayType;
        bool toneFile;
        bool toneDate;
        Block expected;
    } cases[] = {
        {"four-point result", 1, true, true, false, false, join({balance, printed})},
        {"curve editor without gray type", 4, true, false, false, false,
         join({Block(balance.begin(), balance.begin() + 5), Block(balance.end() - 2, balance.end()),
               printed})},
        {"main window without a file", 6, false, false, false, false, printed},
        {"realignment result", 3, false, false, false, false, join({printed, realign})},
        {"gray tone sheet", 5, true, true, true, true, join({toneSheet, tone, tonePrinted})},
        {"gray tone sheet, tone without date", 5, false, false, true, false,
         join({Block(tone.begin(), tone.end() - 2), tonePrinted})},
        {"gray tone sheet, no files", 5, false, false, false, false, tonePrinted},
        {"four-point reference",
         7,
         true,
         true,
         true,
         true,
         {{720, QStringLiteral("Imprimir fecha :")}, {800, m_date}}},
        {"realignment reference",
         9,
         true,
         true,
         true,
         true,
         {{720, QStringLiteral("Imprimir fecha :")},
          {800, m_date},
          {920, QStringLiteral("Realineación")}}},
    };
    // The request is rebuilt for every case, so fields set by an earlier case cannot leak into a
    // later one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        m_request = requestInArial();
        if (c.balanceFile) {
            m_request.balanceFileName = QStringLiteral("Gris.ton");
            m_request.balanceComment = ChartRequest::commentLines(balanceComment);
            m_request.balanceDate = QStringLiteral("01/02/24 10:00");
        }
        if (c.grayType)
            m_request.grayTypeText = QStringLiteral("Mostrar Grises");
        if (c.toneFile) {
            m_request.toneFileName = QStringLiteral("Sepia.gap");
            m_request.toneComment = ChartRequest::commentLines(toneComment);
        }
        if (c.toneDate)
            m_request.toneDate = QStringLiteral("02/02/24 11:00");
        // For types 7 and 9 every file field is set, yet only the printed date (and the red line
        // for 9) appears, moved up to 720.
        const std::vector<DrawCall> calls = draw(c.chartType);
        EXPECT_EQ(blockOf(calls), c.expected);
        // Only file names are clipped to the text column; only "Realineación" is red.
        for (const Placed& t : textsOf(calls)) {
            const bool fileName =
                t.text.endsWith(QLatin1String(".ton")) || t.text.endsWith(QLatin1String(".gap"));
            // A text is clipped exactly when it is a file name or sits at 400, the header's value
            // line. Labels, comments and dates draw unclipped.
            EXPECT_EQ(t.clip.isNull(), !fileName && t.top != 400) << t.text.toStdString();
            EXPECT_EQ(t.colour, t.text == QStringLiteral("Realineación") ? QColor(200, 0, 0)
                                                                         : QColor(Qt::black));
        }
    }
}

TEST_F(ChartLayoutsTest, PrintDateFollowsTheSpanishShortDateOrder)
{
    // Day, month and two-digit year joined by slashes, then 24-hour hours and minutes, each
    // zero-padded to two digits.
    EXPECT_EQ(ChartLayouts::printDate(kPrinted), QStringLiteral("05/03/24 14:07"));
    EXPECT_EQ(ChartLayouts::printDate(QDateTime(QDate(2009, 12, 31), QTime(0, 5))),
              QStringLiteral("31/12/09 00:05"));
}

TEST_F(ChartLayoutsTest, CommentLinesAreCutAt127CharactersAndAllPrinted)
{
    const QString longLine(300, QLatin1Char('x'));
    // A character outside the basic plane straddling the cut is left out whole.
    const QString pair = QString(126, QLatin1Char('y')) + QString::fromUtf8("\xF0\x9F\x98\x80") +
                         QStringLiteral("z");
    // The string holds a 300-character line, the surrogate-pair line, an empty line and a short
    // line.
    const QString comment = longLine + QLatin1Char('\n') + pair + QStringLiteral("\n\ncola");
    m_request.balanceFileName = QStringLiteral("Gris.ton");
    m_request.balanceComment = ChartRequest::commentLines(comment);
    // Type 2 draws the balance block; entries 0 to 2 are the file-name label, the file name and
    // "Comentario :", so the comment lines start at index 3.
    const std::vector<std::pair<int, QString>> block = blockOf(draw(2));
    // Takes exactly four lines, 80 pixels apart from 1000, so a fifth drawn line would go
    // unnoticed here.
    const std::vector<std::pair<int, QString>> lines(block.begin() + 3, block.begin() + 7);
    const std::vector<std::pair<int, QString>> expected = {
        {1000, QStringLiteral("  ") + longLine.left(127)},
        {1080, QStringLiteral("  ") + pair.left(126)},
        {1160, QStringLiteral("  ")},
        {1240, QStringLiteral("  cola")},
    };
    // The 300-character line keeps 127 characters. In the pair line the pair starts at index 126
    // and would end past the limit, so only the 126 'y' characters remain. The empty line still
    // prints as the two-space indent.
    EXPECT_EQ(lines, expected);

    const struct
    {
        QString line;
        int count;
        QString cut;
    } cuts[] = {
        {QStringLiteral("abc"), 127, QStringLiteral("abc")},
        {QStringLiteral("abcdef"), 3, QStringLiteral("abc")},
        {QString(), 3, QString()},
        {QStringLiteral("ab") + QString::fromUtf8("\xF0\x9F\x98\x80"), 3, QStringLiteral("ab")},
    };
    // cut returns shorter lines unchanged and an empty string for an empty line, and it drops a
    // surrogate pair that would be split at the limit.
    for (const auto& c : cuts)
        EXPECT_EQ(ChartText::cut(c.line, c.count), c.cut) << c.line.toStdString();
}

TEST_F(ChartLayoutsTest, PictureRectanglesAt720Dpi)
{
    const PageMetrics page = PageMetrics::measure(kA4);
    // Only ChartPictures is tested here, so nothing is drawn; the painter just gives the pictures
    // a device.
    RecordingDevice recorder(page.pageWidth, page.pageHeight, 720);
    QPainter painter(&recorder);
    const struct
    {
        int chartType;
        QRect testPicture;
    } cases[] = {
        // Result sheets end at the middle of the page (4200 - 2 x 100).
        {1, {1733, 4000 - 1800, 3967, 1800}},
        {5, {1733, 4000 - 1800, 3967, 1800}},
        // The main window's sheet: 20 points in from the sides, from 216 points down.
        {6, {200, 2160, 5700 - 400, 8100 - 2160}},
    };
    // Width, left edge, result and strip rectangles are the same for every type; only the test
    // picture differs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chartType);
        const ChartPictures pictures(painter, page, static_cast<ChartType>(c.chartType));
        EXPECT_EQ(pictures.width(), 3967);
        EXPECT_EQ(pictures.left(), 1733);
        // The printable height less the 128 the rectangles leave above, halved: 3972 / 2 = 1986,
        // and the strip band is 3972 / 10 = 397 high.
        EXPECT_EQ(pictures.resultRect(), QRect(1733, 0, 3967, 3972 / 2));
        EXPECT_EQ(pictures.stripBand(), QRect(1733, 0, 3967, 3972 / 10));
        EXPECT_EQ(pictures.testPictureRect(), c.testPicture);
    }
    // The graph is 1600 wide, and its height keeps the size's proportions; it ends at the middle,
    // 4000.
    const ChartPictures tone(painter, page, ChartType::GrayTone);
    // The tone page's 400 x 100 graph: 160 points wide, standing on the middle.
    EXPECT_EQ(tone.graphRect(QSize(400, 100)), QRect(0, 3600, 1600, 400));
    // 1600 x 180 / 510 = 564.7, which is truncated to 564, so the graph spans 3436 to 4000.
    EXPECT_EQ(tone.graphRect(QSize(510, 180)), QRect(0, 4000 - 564, 1600, 564));
    // An empty size gives a null rectangle, which the layouts can treat as no graph.
    EXPECT_TRUE(tone.graphRect(QSize()).isNull());
    // The reference chart spans the full 5700 width from 1000 down to the printable bottom at
    // 8100.
    EXPECT_EQ(ChartPictures(painter, page, ChartType::ExtraPointReference).referenceRect(), QRect(0, 1000, 5700, 7100));

    // A page narrower than W + 170 points keeps the text column free: the
    // pictures start at 170 points and run past the right edge.
    DeviceMetrics narrow = kA4;
    // With 4000 available, 4000 - 3967 = 33 would overlap the text column, so the left edge is
    // held at 1700.
    narrow.printableWidth = 4000;
    const ChartPictures squeezed(painter, PageMetrics::measure(narrow), ChartType::FourPointResult);
    EXPECT_EQ(squeezed.left(), 1700);
    EXPECT_EQ(squeezed.resultRect().right() + 1, 1700 + 3967);

    const struct
    {
        QSize picture;
        QSize rect;
        QRect source;
    } fits[] = {
        // Tall: the top rows in the rectangle's proportions, round(1800 x 1000 / 3967).
        {{1000, 2000}, {3967, 1800}, {0, 0, 1000, 454}},
        // Flatter than the rectangle: the whole picture, stretched.
        {{1000, 300}, {3967, 1800}, {0, 0, 1000, 300}},
        {{0, 0}, {3967, 1800}, {}},
    };
    // fittedSource takes the top rows when the picture is taller than the rectangle's proportions,
    // otherwise the whole picture; an empty picture gives a null source.
    for (const auto& f : fits)
        EXPECT_EQ(ChartPictures::fittedSource(f.picture, f.rect), f.source);
}

TEST_F(ChartLayoutsTest, PicturesAreDrawnWhereTheirTypesPlaceThem)
{
    // The test picture and templates are looked up relative to this folder.
    const WorkingFolder folder(QStringLiteral(QUILL_WORKDIR));
    auto result = std::make_shared<ReferenceGrayImage>(ReferenceGrayImage::Template::Plain);
    // The result picture is built from its plain template with no tables.
    ASSERT_EQ(result->build(nullptr, nullptr, nullptr), PictureLoad::loaded());
    OffscreenCanvas canvas;
    ASSERT_TRUE(canvas.create());
    // The red square only makes the graph's drawing non-empty; its content is not checked.
    canvas.begin(QRect(0, 0, 400, 100))->fillRect(10, 10, 50, 50, Qt::red);
    QImage screen(400, 100, QImage::Format_RGB32);
    QPainter onScreen(&screen);
    // Presenting onto an image keeps canvas.drawing() meaningful; the layouts draw that drawing as
    // the graph.
    canvas.present(onScreen, screen.rect());
    m_request.resultImage = result;
    m_request.graph = canvas.drawing();
    m_request.testPictureName = QStringLiteral("SamplePic.jpg");

    // These rectangles are the ChartPictures values from PictureRectanglesAt720Dpi, so the two
    // tests must change together.
    const QRectF resultRect(1733, 0, 3967, 1986);
    const QRectF testRect(1733, 2200, 3967, 1800);
    const QRectF graphRect(0, 3600, 1600, 400);
    const QRectF mainWindowRect(200, 2160, 5300, 5940);
    // Type 8 draws none of these pictures, because it needs patchChart, which this test leaves
    // unset.
    const struct
    {
        int chartType;
        bool result;
        bool test;
        bool graph;
        bool mainWindow;
    } cases[] = {
        {1, true, true, true, false},    {5, true, true, true, false},
        {6, true, false, false, true},   {7, true, false, false, false},
        {8, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chartType);
        const std::vector<DrawCall> images = imagesOf(draw(c.chartType));
        // Each kind of picture is checked on its own by taking only the images inside its
        // rectangle.
        EXPECT_EQ(coveredIn(images, resultRect) == resultRect, c.result);
        EXPECT_EQ(coveredIn(images, testRect) == testRect, c.test);
        EXPECT_EQ(coveredIn(images, graphRect) == graphRect, c.graph);
        EXPECT_EQ(coveredIn(images, mainWindowRect) == mainWindowRect, c.mainWindow);
    }

    // A test picture that is not a ".jpg" file, or missing, is left out.
    for (const char* name : {"SamplePic.png", "Missing.jpg"}) {
        // Only a ".jpg" file that exists is drawn; other names leave the test rectangle empty
        // rather than failing the print.
        m_request.testPictureName = QString::fromUtf8(name);
        EXPECT_TRUE(coveredIn(imagesOf(draw(1)), testRect).isNull()) << name;
    }
}

TEST_F(ChartLayoutsTest, GrayStripsAreDrawnBelowTheHeaderBandOfTheResultPicture)
{
    GrayStripRenderer strips;
    GrayStripRenderer::PaperLevels levels{};
    // Levels 240, 228, 216 and down, 12 apart, so each strip gets a different gray.
    for (int k = 0; k < int(levels.size()); ++k)
        levels[k] = std::uint8_t(240 - 12 * k);
    strips.fillFromLevels(levels);
    m_request.grayStrips = strips;

    // The strips are drawn alone at the result picture's strip band, 397 pixels high across the
    // chart width, to get the exact call sequence the layouts should emit.
    RecordingDevice alone(5700, 8100, 720);
    {
        QPainter painter(&alone);
        strips.drawPrint(painter, 1733, 0, 1733 + 3967, 3972 / 10);
    }
    ASSERT_FALSE(alone.calls().empty());
    for (const int chartType : {1, 2, 3, 4, 5, 6, 7, 9}) {
        SCOPED_TRACE(chartType);
        const std::vector<DrawCall> calls = draw(chartType);
        // std::search needs the whole sequence of calls, unbroken, inside the chart's calls, so
        // any change to the strips' calls or their coordinates fails here.
        const bool found = std::search(calls.begin(), calls.end(), alone.calls().begin(),
                                       alone.calls().end()) != calls.end();
        // Types 1 to 6 draw the strips; types 7 and 9 do not.
        EXPECT_EQ(found, chartType <= 6);
    }
}

TEST_F(ChartLayoutsTest, ReferenceChartFillsThePageBelowTheTextsAndCarriesItsLabels)
{
    const WorkingFolder folder(QStringLiteral(QUILL_WORKDIR));
    // Each case builds a chart from the given points and step choice and lists the labels expected
    // on it.
    const struct
    {
        const char* why;
        std::initializer_list<int> points;
        StepChoice stepChoice;
        // Texts darkest first: percentage then step, colour.
        std::vector<std::pair<QString, QColor>> labels;
    } cases[] = {
        {"four main points",
         {4, 9, 14, 18},
         StepChoice::Standard,
         {{QStringLiteral("90%"), Qt::white},
          {QStringLiteral("Estándar"), Qt::white},
          {QStringLiteral("70%"), Qt::white},
          {QStringLiteral("Estándar"), Qt::white},
          {QStringLiteral("45%"), Qt::white},
          {QStringLiteral("Estándar"), Qt::white},
          {QStringLiteral("20%"), Qt::black},
          {QStringLiteral("Estándar"), Qt::black}}},
        {"two light extra points",
         {3, 6},
         StepChoice::Detail,
         {{QStringLiteral("30%"), Qt::black},
          {QStringLiteral("Detalles"), Qt::black},
          {QStringLiteral("15%"), Qt::black},
          {QStringLiteral("Detalles"), Qt::black}}},
        {"one point below 10 %",
         {1},
         StepChoice::Detail,
         {{QStringLiteral(" 5%"), Qt::black}, {QStringLiteral("Detalles"), Qt::black}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const PatchLattice lattice = latticeOf(c.points, c.stepChoice);
        auto chart = std::make_shared<ReferenceChart>();
        // build fails the test unless the lattice and the selections load as a picture.
        ASSERT_EQ(chart->build(lattice, selectionsOf(c.points)), PictureLoad::loaded());
        m_request.patchChart = chart;
        // Type 8 draws the patch chart below the texts.
        const std::vector<DrawCall> calls = draw(8);

        const QRectF chartRect(0, 1000, 5700, 7100);
        EXPECT_EQ(coveredIn(imagesOf(calls), chartRect), chartRect);

        std::vector<Placed> labels;
        for (const Placed& t : textsOf(calls)) {
            // Labels are the texts from the chart's top at 1000 down; the printed date above is
            // skipped.
            if (t.top >= 1000)
                labels.push_back(t);
        }
        ASSERT_EQ(labels.size(), c.labels.size());
        // Template coordinates are scaled to the 5700 x 7100 chart rectangle, then moved down by
        // 1000.
        const double sx = 5700.0 / chart->width();
        const double sy = 7100.0 / chart->height();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(i);
            const int g = int(i / 2);
            const bool percent = i % 2 == 0;
            // g % 2 picks the right column of charts and g / 2 the lower row; the step text sits
            // 20 left of and 60 below its percentage.
            const int x = percent ? (g % 2 ? 1368 : 655) : (g % 2 ? 1348 : 635);
            const int y = percent ? (g / 2 ? 1599 : 750) : (g / 2 ? 1659 : 810);
            EXPECT_EQ(labels[i].text, c.labels[i].first);
            EXPECT_EQ(labels[i].colour, c.labels[i].second);
            EXPECT_EQ(labels[i].x, int(sx * x));
            EXPECT_EQ(labels[i].top, int(sy * y + 1000));
            // round(144 x s) and round(88 x s) tenths of a point at 96 dpi.
            EXPECT_EQ(labels[i].pixelSize, percent ? 192 : 117);
        }
    }
}

// The label texts land on the centre-colour swatch of their own chart in the
// shipped template, so they are always readable in their colour.
TEST_F(ChartLayoutsTest, LabelsLieOnTheSwatchOfTheirChartInTheShippedTemplate)
{
    Picture picture;
    // The template is read directly, not through the chart, so its pixel values can be tested.
    ASSERT_EQ(picture.loadBmp(QStringLiteral(QUILL_WORKDIR "/kamein.bmp")), PictureLoad::loaded());
    // Rows are stored bottom-up with three bytes per pixel; the pair is the bytes at offsets 1 and
    // 2.
    const auto codedAt = [&](int x, int y) {
        const std::uint8_t* p =
            picture.pixels() + std::int64_t(picture.height() - 1 - y) * picture.stride() + 3 * x;
        return std::pair<int, int>(p[1], p[2]);
    };
    // On the fixed page the labels are widest against the template.
    for (const DeviceMetrics& device : {kA4, DeviceMetrics{360, 4680, 6840, 4600, 6700, 40, 40}}) {
        // The template is scaled to the page width and to the height below a 100-point top band; a
        // 360-dpi page is checked as well as A4.
        const PageMetrics page = PageMetrics::measure(device);
        const double top = page.points(100);
        const double sx = page.pageWidth / double(picture.width());
        const double sy = (page.pageHeight - top) / picture.height();
        // The widest percentage, "100%", and both step names are checked, so every label shorter
        // than these is covered.
        for (int g = 0; g < 4; ++g) {
            const struct
            {
                int x;
                int y;
                int tenths;
                QString text;
            } labels[] = {
                {g % 2 ? 1368 : 655, g / 2 ? 1599 : 750, 144, QStringLiteral("100%")},
                {g % 2 ? 1348 : 635, g / 2 ? 1659 : 810, 88, QStringLiteral("Estándar")},
                {g % 2 ? 1348 : 635, g / 2 ? 1659 : 810, 88, QStringLiteral("Detalles")},
            };
            for (const auto& label : labels) {
                SCOPED_TRACE(testing::Message()
                             << device.dpi << " g " << g << " " << label.text.toStdString());
                const QFontMetrics metrics(
                    ChartText::font(QStringLiteral("Arial"), page.points(label.tenths)));
                // Measured at the same point size the layouts use, so the box matches the printed
                // text.
                const QRect box = metrics.boundingRect(label.text);
                // The text's box in the template's pixels.
                const int x0 = label.x;
                const int y0 = label.y;
                // The text's pixel size is divided by the page-per-template scale, and one pixel
                // is added on each side for truncation.
                const int x1 = int(x0 + box.width() / sx) + 1;
                const int y1 = int(y0 + metrics.height() / sy) + 1;
                // Every template pixel under the text's box must carry the pair for chart g, 3 - g
                // with 46.
                for (int y = y0; y <= y1; ++y) {
                    for (int x = x0; x <= x1; ++x)
                        ASSERT_EQ(codedAt(x, y), std::make_pair(3 - g, 46)) << x << "," << y;
                }
            }
        }
    }
}
