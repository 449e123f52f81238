/*
 * Tests of the CupsRasterCopier, which reads a CUPS raster stream from one file descriptor and
 * writes it to another, handing the pixels of some pages to a function that may change them. Each
 * test builds an input stream with the raster_files helpers, runs the copier through copyFile on
 * files in a temporary directory, and reads the output back with readRaster to compare headers and
 * pixels. The Result carries the outcome, the count of pages and of changed pages, and a problem
 * text. Cases cover which pages change, headers that contradict themselves, block seams, truncated
 * streams and malformed or randomly damaged headers.
 */
#include "platform/cups_raster_copier.h"
#include "support/raster_files.h"

#include <QTemporaryDir>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

// Turns every byte into its complement: easy to check, and never the identity.
void invert(std::span<std::uint8_t> pixels)
{
    // Each byte is taken by reference, so the span the copier hands over is changed in place; the
    // tests apply the same function to a copy of the input pixels to get the expected output.
    for (std::uint8_t& p : pixels)
        p = std::uint8_t(255 - p);
}

// Each test gets its own temporary directory, so in.ras and out.ras never carry over between
// tests.
class CupsRasterCopierTest : public ::testing::Test
{
protected:
    QString in() const { return m_dir.filePath(QStringLiteral("in.ras")); }
    QString out() const { return m_dir.filePath(QStringLiteral("out.ras")); }

    // Opens the input read-only and the output created or truncated with mode 0644, runs one copy
    // and closes both descriptors before returning. The default change is invert; passing {} gives
    // an empty function, under which the pixels come out unchanged.
    CupsRasterCopier::Result copyFile(const QString& from,
                                      const CupsRasterCopier::RgbPixels& change = invert)
    {
        const int input = ::open(QFile::encodeName(from).constData(), O_RDONLY);
        const int output =
            ::open(QFile::encodeName(out()).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const CupsRasterCopier::Result result = CupsRasterCopier(input, output).copy(change);
        ::close(input);
        ::close(output);
        return result;
    }

    // Gives an empty array when the file cannot be opened.
    QByteArray bytesOf(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The ASSERTs here record a fatal failure but only return from this helper, not from the
    // calling test.
    void writeBytes(const QString& path, const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir m_dir;
};

// corrected tells whether the copier is expected to pass this page's pixels through the function.
struct PageCase
{
    const char* name;
    RasterPage page;
    bool corrected;
};

// Pages of every kind in one stream, compressed and not: only 8-bit chunky
// RGB and sRGB pixels change, and every header goes through as it came.
TEST_F(CupsRasterCopierTest, ChangesOnlyEightBitRgbPagesAndKeepsEveryHeader)
{
    // Each byte depends on column, line and channel, so pages and channels differ from each other;
    // the uint8_t cast wraps the sum at 256.
    const auto bytes = [](unsigned x, unsigned y, unsigned c) {
        return std::uint8_t(x * 13 + y * 3 + c);
    };
    // An RGB page with banded colour order; bits per pixel must drop to 8 so the header stays
    // consistent, and the page is expected to pass unchanged.
    RasterPage banded = rgbPage(CUPS_CSPACE_RGB);
    banded.header.cupsColorOrder = CUPS_ORDER_BANDED;
    banded.header.cupsBitsPerPixel = 8; // a band holds one colour
    // Exactly two cases are marked corrected, which is why rgbPages must be 2 below.
    const std::vector<PageCase> cases = {
        {"sRGB", rgbPage(CUPS_CSPACE_SRGB), true},
        {"RGB", rgbPage(CUPS_CSPACE_RGB, 1, 1), true},
        {"CMYK", rasterPage(CUPS_CSPACE_CMYK, 8, 4, 17, 5, bytes), false},
        {"gray", rasterPage(CUPS_CSPACE_SW, 8, 1, 17, 5, bytes), false},
        {"RGB 16 bits", rasterPage(CUPS_CSPACE_SRGB, 16, 3, 17, 5, bytes), false},
        {"banded RGB", banded, false},
        {"Adobe RGB", rgbPage(CUPS_CSPACE_ADOBERGB), false},
    };
    std::vector<RasterPage> pages;
    for (const PageCase& c : cases)
        pages.push_back(c.page);

    // The same pages are written uncompressed and compressed, and both streams must give the same
    // result.
    for (const cups_mode_t mode : {CUPS_RASTER_WRITE, CUPS_RASTER_WRITE_COMPRESSED}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(writeRaster(in(), pages, mode));
        const CupsRasterCopier::Result result = copyFile(in());
        EXPECT_EQ(result.outcome, CupsRasterCopier::Outcome::Copied) << result.problem.toStdString();
        // pages counts every page copied, rgbPages only those passed to the function.
        EXPECT_EQ(result.pages, int(cases.size()));
        EXPECT_EQ(result.rgbPages, 2);

        const auto copied = readRaster(out());
        ASSERT_TRUE(copied.has_value());
        ASSERT_EQ(copied->size(), cases.size());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].name);
            // The copier must leave every header field as it was, for changed and unchanged pages
            // alike.
            EXPECT_TRUE(sameHeader((*copied)[i].header, cases[i].page.header));
            std::vector<std::uint8_t> expected = cases[i].page.pixels;
            if (cases[i].corrected)
                invert(expected);
            EXPECT_EQ((*copied)[i].pixels, expected);
        }
    }
}

// A page whose header contradicts itself is damaged, whatever kind of page it
// claims to be; pages of other kinds whose numbers agree are copied whole,
// planar ones (their lines once per colour) among them.
TEST_F(CupsRasterCopierTest, PagesWhoseHeaderContradictsItselfAreDamaged)
{
    const auto bytes = [](unsigned x, unsigned y, unsigned c) {
        return std::uint8_t(x * 11 + y * 5 + c);
    };
    // Takes the page by value, changes its header, then refills the pixels to bytes per line times
    // height so the stream holds exactly what the header claims and only the header's inner
    // contradiction is left. For example rgbPage() is 40 pixels of 24 bits, 120 bytes a line; +3
    // gives 123.
    const auto withHeader = [](RasterPage page,
                               const std::function<void(cups_page_header2_t&)>& change) {
        change(page.header);
        page.pixels.assign(std::size_t(page.header.cupsBytesPerLine) * page.header.cupsHeight,
                           0x5a);
        return page;
    };
    // A 9 by 3 CMYK page in planar order: each line holds one colour, 9 bytes at 8 bits, and
    // appears once per colour, so the pixels take 9 * 3 * 4 = 108 bytes.
    RasterPage planar = rasterPage(CUPS_CSPACE_CMYK, 8, 4, 9, 3, bytes);
    planar.header.cupsColorOrder = CUPS_ORDER_PLANAR;
    planar.header.cupsBitsPerPixel = 8;
    planar.header.cupsBytesPerLine = 9;
    planar.pixels.resize(9 * 3 * 4);
    RasterPage oneBitRgb = rasterPage(CUPS_CSPACE_RGB, 1, 4, 10, 2, bytes); // padded to four fields
    const struct
    {
        const char* name;
        RasterPage page;
        const char* problem; // nullptr: copied
    } cases[] = {
        {"a line longer than its pixels",
         withHeader(rgbPage(), [](cups_page_header2_t& h) { h.cupsBytesPerLine += 3; }),
         "123 bytes per line where 40 pixels of 24 bits take 120"},
        {"a line shorter than its pixels",
         withHeader(rgbPage(), [](cups_page_header2_t& h) { h.cupsBytesPerLine = 60; }),
         "60 bytes per line where 40 pixels of 24 bits take 120"},
        {"width 0", withHeader(rgbPage(), [](cups_page_header2_t& h) { h.cupsWidth = 0; }),
         "its width is 0"},
        {"bits per pixel of another depth",
         withHeader(rgbPage(),
                    [](cups_page_header2_t& h) {
                        // 80 bytes per line agrees with 40 pixels of 16 bits, so the only
                        // contradiction left is 16 bits per pixel against three colours of 8 bits.
                        h.cupsBitsPerPixel = 16;
                        h.cupsBytesPerLine = 80;
                    }),
         "16 bits per pixel do not fit 8 bits per colour"},
        {"bits per colour of no depth",
         withHeader(rgbPage(), [](cups_page_header2_t& h) { h.cupsBitsPerColor = 3; }),
         "3 bits per colour"},
        {"CMYK with three colours a pixel",
         withHeader(rasterPage(CUPS_CSPACE_CMYK, 8, 4, 9, 3, bytes),
                    [](cups_page_header2_t& h) {
                        // 27 bytes per line agrees with 9 pixels of 24 bits, leaving only the
                        // count of colours at odds with CMYK's four.
                        h.cupsBitsPerPixel = 24;
                        h.cupsBytesPerLine = 27;
                    }),
         "24 bits per pixel do not fit 8 bits per colour"},
        {"16-bit RGB", rasterPage(CUPS_CSPACE_SRGB, 16, 3, 17, 5, bytes), nullptr},
        {"CMYK", rasterPage(CUPS_CSPACE_CMYK, 8, 4, 9, 3, bytes), nullptr},
        {"planar CMYK", planar, nullptr},
        {"1-bit RGB", oneBitRgb, nullptr},
        {"1-bit black", rasterPage(CUPS_CSPACE_K, 1, 1, 13, 4, bytes), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is the second page after a good one, so the first page must be read and
        // written before the damage is met, and the message must name page 2.
        ASSERT_TRUE(writeRaster(in(), {rgbPage(), c.page}));
        const CupsRasterCopier::Result result = copyFile(in());
        if (c.problem) {
            EXPECT_EQ(result.outcome, CupsRasterCopier::Outcome::Damaged);
            EXPECT_TRUE(result.problem.startsWith(
                QStringLiteral("The header of page 2 of the raster input is damaged: ")))
                << result.problem.toStdString();
            EXPECT_TRUE(result.problem.contains(QString::fromLatin1(c.problem)))
                << result.problem.toStdString();
            // Damaged cases skip the checks for copied pages.
            continue;
        }
        EXPECT_EQ(result.outcome, CupsRasterCopier::Outcome::Copied)
            << result.problem.toStdString();
        EXPECT_EQ(result.pages, 2);
        const auto copied = readRaster(out());
        ASSERT_TRUE(copied && copied->size() == 2);
        EXPECT_TRUE(sameHeader((*copied)[1].header, c.page.header));
        // Only the length of the pixels is compared, since no case here is an 8-bit chunky RGB
        // page.
        EXPECT_EQ((*copied)[1].pixels.size(), c.page.pixels.size());
    }
}

// Pages larger than one block of the copier: pixels keep their channels across
// the blocks' seams, and without a function nothing changes.
TEST_F(CupsRasterCopierTest, LargePagesKeepTheirChannelsAcrossBlocks)
{
    // At 24 bits a pixel a line is 3063 bytes and the page 3063 * 257 = 787191 bytes.
    const RasterPage page = rgbPage(CUPS_CSPACE_RGB, 1021, 257);
    ASSERT_TRUE(writeRaster(in(), {page}));
    // Zeroes every third byte counted from the span's start, so the output matches only if every
    // span the copier hands over begins on a pixel's first channel.
    const auto redOnly = [](std::span<std::uint8_t> pixels) {
        for (std::size_t i = 0; i < pixels.size(); i += 3)
            pixels[i] = 0;
    };
    ASSERT_EQ(copyFile(in(), redOnly).outcome, CupsRasterCopier::Outcome::Copied);
    auto copied = readRaster(out());
    ASSERT_TRUE(copied.has_value());
    std::vector<std::uint8_t> expected = page.pixels;
    redOnly(expected);
    EXPECT_TRUE((*copied)[0].pixels == expected);

    // An empty function must leave every pixel as it was.
    ASSERT_EQ(copyFile(in(), {}).outcome, CupsRasterCopier::Outcome::Copied);
    copied = readRaster(out());
    ASSERT_TRUE(copied.has_value());
    EXPECT_TRUE((*copied)[0].pixels == page.pixels);
}

// Cut anywhere but between two pages, an uncompressed stream is damaged; cut
// between them it is a shorter stream of whole pages. Cuts every few bytes,
// and on both sides of every edge between sync word, headers and pixels.
TEST_F(CupsRasterCopierTest, EveryCutOfAnUncompressedStreamInsideAPageIsReportedDamaged)
{
    const RasterPage first = rgbPage(CUPS_CSPACE_SRGB, 5, 3);
    ASSERT_TRUE(writeRaster(in(), {first, rgbPage(CUPS_CSPACE_RGB, 4, 2)}));
    const QByteArray whole = bytesOf(in());
    // The first page ends after the 4-byte sync word, its header and its 5 * 3 * 3 = 45 bytes of
    // pixels.
    const qsizetype firstEnd = 4 + qsizetype(sizeof(cups_page_header2_t) + first.pixels.size());
    const QString cut = m_dir.filePath(QStringLiteral("cut.ras"));
    const qsizetype header = qsizetype(sizeof(cups_page_header2_t));
    std::vector<qsizetype> cuts;
    // Cut 0, an empty file, is among the cuts and must also count as damaged.
    for (qsizetype size = 0; size < whole.size(); size += 7)
        cuts.push_back(size);
    // One byte before, at and after each edge: end of the sync word, end of the first header, end
    // of the first page, end of the second header.
    for (const qsizetype edge : {qsizetype(4), 4 + header, firstEnd, firstEnd + header})
        cuts.insert(cuts.end(), {edge - 1, edge, edge + 1});
    // The whole stream but its last byte.
    cuts.push_back(whole.size() - 1);
    for (const qsizetype size : cuts) {
        SCOPED_TRACE(size);
        writeBytes(cut, whole.left(size));
        const CupsRasterCopier::Result result = copyFile(cut);
        // Only the cut exactly at the end of the first page is a whole stream, of one page.
        if (size == firstEnd) {
            EXPECT_EQ(result.outcome, CupsRasterCopier::Outcome::Copied);
            EXPECT_EQ(result.pages, 1);
            continue;
        }
        ASSERT_EQ(result.outcome, CupsRasterCopier::Outcome::Damaged);
        EXPECT_FALSE(result.problem.isEmpty());
    }
    // Bytes after the last page that do not form a page header also make the stream damaged.
    writeBytes(cut, whole + QByteArray("RaS3 and then some bytes that are no page header"));
    EXPECT_EQ(copyFile(cut).outcome, CupsRasterCopier::Outcome::Damaged);
}

// The library reads compressed streams ahead, so a cut right after a whole
// page may look like the end; what must never happen is a page more than
// there was, or a crash.
TEST_F(CupsRasterCopierTest, CutsOfACompressedStreamNeverGiveMorePagesThanWhole)
{
    ASSERT_TRUE(writeRaster(in(), {rgbPage(CUPS_CSPACE_SRGB, 5, 3), rgbPage(CUPS_CSPACE_RGB, 4, 2)},
                            CUPS_RASTER_WRITE_COMPRESSED));
    const QByteArray whole = bytesOf(in());
    const QString cut = m_dir.filePath(QStringLiteral("cut.ras"));
    for (qsizetype size = 0; size < whole.size(); size += 3) {
        SCOPED_TRACE(size);
        writeBytes(cut, whole.left(size));
        const CupsRasterCopier::Result result = copyFile(cut);
        // Whatever the cut, the output file stays writable, so a write failure would mean the
        // copier misreported damage.
        ASSERT_NE(result.outcome, CupsRasterCopier::Outcome::WriteFailed);
        if (result.outcome == CupsRasterCopier::Outcome::Copied) {
            // A cut stream may be copied as long as it yields fewer than its two pages.
            EXPECT_LT(result.pages, 2);
        }
    }
}

// Page headers with numbers no raster interpreter writes, and random damage
// anywhere in the first header: each stream is refused or copied, never
// crashes, and never makes the copier take memory in proportion to the
// numbers it claims.
TEST_F(CupsRasterCopierTest, MalformedHeadersAreRefusedWithoutCrashing)
{
    ASSERT_TRUE(writeRaster(in(), {rgbPage(CUPS_CSPACE_SRGB, 6, 4)}));
    const QByteArray whole = bytesOf(in());
    // Header fields start after the 4-byte sync word.
    const auto field = [](std::size_t offset) { return qsizetype(4 + offset); };
    // Overwrites the four bytes of one header field in a copy of the whole stream, leaving the
    // pixels as written.
    const auto withField = [&](std::size_t offset, quint32 value) {
        QByteArray bytes = whole;
        std::memcpy(bytes.data() + field(offset), &value, sizeof value);
        return bytes;
    };
    const struct
    {
        const char* name;
        QByteArray bytes;
    } malformed[] = {
        {"no bytes per line", withField(offsetof(cups_page_header2_t, cupsBytesPerLine), 0)},
        {"lines too long", withField(offsetof(cups_page_header2_t, cupsBytesPerLine), 0xFFFFFFF0)},
        {"width without pixels", withField(offsetof(cups_page_header2_t, cupsWidth), 0xFFFFFFFF)},
        {"four billion lines", withField(offsetof(cups_page_header2_t, cupsHeight), 0xFFFFFFFF)},
        {"no lines", withField(offsetof(cups_page_header2_t, cupsHeight), 0)},
        {"bits per colour 0", withField(offsetof(cups_page_header2_t, cupsBitsPerColor), 0)},
        {"bits per pixel 255", withField(offsetof(cups_page_header2_t, cupsBitsPerPixel), 255)},
        {"unknown colour space", withField(offsetof(cups_page_header2_t, cupsColorSpace), 9999)},
        {"unknown colour order", withField(offsetof(cups_page_header2_t, cupsColorOrder), 77)},
        {"bad sync word", QByteArray("XXXX") + whole.mid(4)},
    };
    const QString bad = m_dir.filePath(QStringLiteral("bad.ras"));
    for (const auto& m : malformed) {
        SCOPED_TRACE(m.name);
        writeBytes(bad, m.bytes);
        const CupsRasterCopier::Result result = copyFile(bad);
        EXPECT_NE(result.outcome, CupsRasterCopier::Outcome::WriteFailed);
        if (result.outcome == CupsRasterCopier::Outcome::Copied) {
            // Only numbers the pixels do not depend on may pass.
            EXPECT_EQ(result.rgbPages, 0) << "a malformed page was corrected";
        }
    }

    // A fixed seed makes every run damage the same bytes, so a failing round can be repeated.
    std::mt19937 random(19);
    // Offsets cover only the sync word and the first header.
    std::uniform_int_distribution<qsizetype> offset(0, qsizetype(4 + sizeof(cups_page_header2_t)) - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 600; ++round) {
        QByteArray bytes = whole;
        // Each round changes one to four bytes, cycling with the round number.
        for (int flips = 0; flips < 1 + round % 4; ++flips)
            bytes[offset(random)] = char(byte(random));
        writeBytes(bad, bytes);
        const CupsRasterCopier::Result result = copyFile(bad);
        // The first round that fails stops the test and reports its number.
        ASSERT_NE(result.outcome, CupsRasterCopier::Outcome::WriteFailed) << round;
    }
}

} // namespace
