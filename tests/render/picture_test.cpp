#include "picture_files.h"
#include "platform/process_memory.h"
#include "render/picture.h"
#include "render/test_image_view.h"
#include "strings/string_ids.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// jpeglib.h expects FILE and size_t to be declared before it.
#include <jpeglib.h>

// The library's warnings, the arithmetic ones only after jpeglib.h has told
// whether arithmetic coding is there.
#include <jerror.h>

namespace {

// A load refused with the message the page shows.
constexpr PictureLoad refused(int message)
{
    return PictureLoad::failed(message);
}

// A 3 x 2 picture, 24-bit: every byte tells where it came from.
BmpLayout smallColourBmp()
{
    BmpLayout bmp;
    bmp.width = 3;
    bmp.height = 2;
    for (int row = 0; row < 2; ++row) { // stored bottom row first
        for (int i = 0; i < 9; ++i)
            bmp.pixels.push_back(std::uint8_t(10 * row + i + 1));
        bmp.pixels.insert(bmp.pixels.end(), 3, 0); // padding to 12 bytes
    }
    return bmp;
}

class PictureFileTest : public ::testing::Test
{
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }

    QTemporaryDir folder;
    Picture picture;
};

TEST_F(PictureFileTest, Loads24BitPicturesWhereverTheirPixelsStart)
{
    BmpLayout plain = smallColourBmp();
    BmpLayout largeHeader = smallColourBmp();
    largeHeader.infoSize = 124; // pixels start at 138, not 54
    for (const BmpLayout& bmp : {plain, largeHeader}) {
        SCOPED_TRACE(bmp.infoSize);
        ASSERT_EQ(picture.loadBmp(write("good.bmp", bmpBytes(bmp))), PictureLoad::loaded());
        EXPECT_EQ(picture.width(), 3);
        EXPECT_EQ(picture.height(), 2);
        EXPECT_EQ(picture.stride(), 12);
        ASSERT_EQ(picture.size(), 24);
        EXPECT_TRUE(std::equal(bmp.pixels.begin(), bmp.pixels.end(), picture.pixels()));
    }
}

TEST_F(PictureFileTest, Loads8BitPicturesThroughTheirPalette)
{
    BmpLayout bmp;
    bmp.width = 5;
    bmp.height = 1;
    bmp.bitsPerPixel = 8;
    bmp.colorsUsed = 3;
    bmp.palette = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0};
    bmp.pixels = {2, 0, 1, 2, 200, 0, 0, 0}; // 200: no such entry
    ASSERT_EQ(picture.loadBmp(write("palette.bmp", bmpBytes(bmp))), PictureLoad::loaded());
    const std::vector<std::uint8_t> expected = {7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0};
    ASSERT_EQ(picture.size(), 16); // one byte of padding
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), picture.pixels()));
}

TEST_F(PictureFileTest, HostileBitmapsGiveTheirMessageAndNoPicture)
{
    struct Case
    {
        const char* name;
        void (*spoil)(BmpLayout&);
        PictureLoad expected;
    };
    const Case cases[] = {
        {"not BM", [](BmpLayout& s) { s.magic = "PK"; }, refused(Str::NotABitmap)},
        {"zero width", [](BmpLayout& s) { s.width = 0; }, refused(Str::NotABitmap)},
        {"negative width", [](BmpLayout& s) { s.width = -3; }, refused(Str::NotABitmap)},
        {"zero height", [](BmpLayout& s) { s.height = 0; }, refused(Str::NotABitmap)},
        {"negative height", [](BmpLayout& s) { s.height = -2; }, refused(Str::NotABitmap)},
        {"zero bits", [](BmpLayout& s) { s.bitsPerPixel = 0; }, refused(Str::NotABitmap)},
        {"absurd bits", [](BmpLayout& s) { s.bitsPerPixel = 65535; }, refused(Str::NotABitmap)},
        {"32 bits", [](BmpLayout& s) { s.bitsPerPixel = 32; }, refused(Str::NotABitmap)},
        {"no planes", [](BmpLayout& s) { s.planes = 0; }, refused(Str::NotABitmap)},
        {"compressed", [](BmpLayout& s) { s.compression = 1; }, refused(Str::NotABitmap)},
        {"short header size", [](BmpLayout& s) { s.infoSize = 12; }, refused(Str::NotABitmap)},
        {"pixels inside the header", [](BmpLayout& s) { s.dataOffset = 20; },
         refused(Str::NotABitmap)},
        {"palette of 1000 colours",
         [](BmpLayout& s) {
             s.bitsPerPixel = 8;
             s.colorsUsed = 1000;
         },
         refused(Str::NotABitmap)},
        {"size overflows 32 bits",
         [](BmpLayout& s) {
             s.width = 0x7FFFFFFF;
             s.height = 0x7FFFFFFF;
         },
         refused(Str::OutOfMemory)},
        {"a gigapixel", [](BmpLayout& s) { s.width = s.height = 40000; },
         refused(Str::OutOfMemory)},
        {"more pixels than the file holds", [](BmpLayout& s) { s.width = s.height = 8000; },
         refused(Str::CannotReadFile)},
        {"one byte short", [](BmpLayout& s) { s.pixels.pop_back(); }, refused(Str::CannotReadFile)},
        {"pixels beyond the end", [](BmpLayout& s) { s.dataOffset = 1 << 30; },
         refused(Str::CannotReadFile)},
        {"palette cut off",
         [](BmpLayout& s) {
             s.bitsPerPixel = 8;
             s.pixels.clear();
             s.dataOffset = 54 + 1024;
         },
         refused(Str::CannotReadFile)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BmpLayout bmp = smallColourBmp();
        c.spoil(bmp);
        QByteArray bytes = bmpBytes(bmp);
        if (bmp.dataOffset == 54 + 1024)
            bytes.truncate(54 + 100);
        EXPECT_EQ(picture.loadBmp(write("hostile.bmp", bytes)), c.expected);
        EXPECT_TRUE(picture.isNull());
        EXPECT_EQ(picture.width(), 0);
    }
}

TEST_F(PictureFileTest, ShortOrMissingFilesCannotBeReadOrOpened)
{
    const QByteArray good = bmpBytes(smallColourBmp());
    EXPECT_EQ(picture.loadBmp(folder.filePath("missing.bmp")), refused(Str::CannotOpenFile));
    EXPECT_EQ(picture.loadBmp(write("empty.bmp", {})), refused(Str::CannotReadFile));
    EXPECT_EQ(picture.loadBmp(write("cut.bmp", good.left(10))), refused(Str::CannotReadFile));
    EXPECT_EQ(picture.loadBmp(write("cut.bmp", good.left(30))), refused(Str::CannotReadFile));
}

TEST_F(PictureFileTest, JpegColourAndGrayPicturesComeOutUpright)
{
    // Top half red, bottom half blue; the gray one white over black.
    const auto colour = [](int, int y, int c) { return c == (y < 8 ? 0 : 2) ? 255 : 0; };
    const auto gray = [](int, int y, int) { return y < 8 ? 255 : 0; };
    ASSERT_EQ(picture.loadJpeg(write("c.jpg", jpegBytes(16, 16, 3, colour))),
              PictureLoad::loaded());
    const auto near = [](int value, int expected) { return std::abs(value - expected) <= 12; };
    const std::uint8_t* bottom = picture.pixels(); // stored first
    const std::uint8_t* top = picture.pixels() + 15 * picture.stride();
    EXPECT_TRUE(near(bottom[0], 255) && near(bottom[1], 0) && near(bottom[2], 0)) << "blue";
    EXPECT_TRUE(near(top[0], 0) && near(top[1], 0) && near(top[2], 255)) << "red";

    ASSERT_EQ(picture.loadJpeg(write("g.jpg", jpegBytes(16, 16, 1, gray))), PictureLoad::loaded());
    const std::uint8_t* grayTop = picture.pixels() + 15 * picture.stride();
    EXPECT_TRUE(near(picture.pixels()[0], 0));
    EXPECT_TRUE(near(grayTop[0], 255) && grayTop[0] == grayTop[1] && grayTop[1] == grayTop[2]);
}

TEST_F(PictureFileTest, CmykJpegLeavesItsRowsBlack)
{
    // A bright picture of the same size first: its bytes must not show through.
    const auto white = [](int, int, int) { return 255; };
    ASSERT_EQ(picture.loadJpeg(write("white.jpg", jpegBytes(8, 4, 3, white))),
              PictureLoad::loaded());
    const auto cmyk = [](int x, int, int) { return 40 + x; };
    ASSERT_EQ(picture.loadJpeg(write("cmyk.jpg", jpegBytes(8, 4, 4, cmyk))), PictureLoad::loaded());
    ASSERT_EQ(picture.size(), 4 * 24);
    EXPECT_TRUE(std::all_of(picture.pixels(), picture.pixels() + picture.size(),
                            [](std::uint8_t b) { return b == 0; }));
}

TEST_F(PictureFileTest, BrokenJpegsFailWithoutACrash)
{
    const auto noise = [](int x, int y, int c) { return (x * 37 + y * 11 + c * 101) % 256; };
    const QByteArray good = jpegBytes(64, 64, 3, noise);
    struct Case
    {
        const char* name;
        QByteArray bytes;
        PictureLoad expected;
    };
    const Case cases[] = {
        {"cut in the pixel data", good.left(good.size() / 2), PictureLoad::failedQuietly()},
        {"cut in the header", good.left(40), refused(Str::CannotReadPicture)},
        {"not a JPEG", bmpBytes(smallColourBmp()), refused(Str::CannotReadPicture)},
        {"empty", QByteArray(), refused(Str::CannotReadPicture)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(picture.loadJpeg(write("broken.jpg", c.bytes)), c.expected);
        EXPECT_TRUE(picture.isNull());
    }
    EXPECT_EQ(picture.loadJpeg(folder.filePath("missing.jpg")), refused(Str::CannotReadPicture));
}

// The busy 32 x 32 colour picture of the JPEG coding and damage tests.
QByteArray busyJpeg(JpegCoding coding = {})
{
    const auto busy = [](int x, int y, int c) { return (x * 37 + y * 11 + c * 101) % 256; };
    return jpegBytes(32, 32, 3, busy, coding);
}

// Where the coded data of a file's first scan begins: after its SOS segment.
qsizetype scanDataStart(const QByteArray& jpeg)
{
    const qsizetype scan = jpeg.indexOf("\xFF\xDA");
    return scan + 2 + (std::uint8_t(jpeg[scan + 2]) << 8 | std::uint8_t(jpeg[scan + 3]));
}

// The damage of one test: what it does to the good file's bytes.
using Damage = std::function<QByteArray(const QByteArray&)>;

// Where oneByteFor looks first: in the headers, or at the end of the coded
// data, where a change leaves most of the picture decoded.
enum class Near
{
    Start,
    End
};

// A change of one byte, the nearest to the start of the file or to its end,
// after which the library reads the picture to its end with `warning` as
// its only complaint; an empty file when there is none.
Damage oneByteFor(int warning, Near near = Near::End)
{
    return [=](const QByteArray& good) {
        for (qsizetype i = 0; i < good.size(); ++i) {
            const qsizetype at = near == Near::Start ? i : good.size() - 1 - i;
            for (int flip : {0xFF, 0x80, 0x10, 0x01}) {
                QByteArray damaged = good;
                damaged[at] = char(damaged[at] ^ flip);
                const LibraryReading reading = readWithLibrary(damaged);
                if (reading.finished && reading.warnings == std::set<int>{warning})
                    return damaged;
            }
        }
        return QByteArray();
    };
}

// `count` bytes in the middle of the scan data set to zero.
Damage zeroedInTheMiddle(int count)
{
    return [=](const QByteArray& good) {
        const qsizetype start = scanDataStart(good);
        QByteArray damaged = good;
        damaged.replace((start + good.size() - 2 - count) / 2, count, QByteArray(count, '\0'));
        return damaged;
    };
}

// `count` bytes of the scan data changed at places and to values of a fixed
// pseudo-random sequence (never to 0xFF, which would start a marker).
Damage scrambled(int count)
{
    return [=](const QByteArray& good) {
        const qsizetype start = scanDataStart(good);
        const qsizetype length = good.size() - 2 - start;
        QByteArray damaged = good;
        std::uint32_t state = 12345;
        for (int i = 0; i < count; ++i) {
            state = state * 1103515245u + 12345u;
            damaged[start + qsizetype(state >> 8) % length] = char((state >> 4) % 255);
        }
        return damaged;
    };
}

TEST_F(PictureFileTest, EveryCodingOfAJpegGivesTheSamePixels)
{
    ASSERT_EQ(picture.loadJpeg(write("baseline.jpg", busyJpeg())), PictureLoad::loaded());
    const std::vector<std::uint8_t> baseline(picture.pixels(), picture.pixels() + picture.size());
    struct Case
    {
        const char* name;
        JpegCoding coding;
    };
    const Case cases[] = {
        {"arithmetic", {.arithmetic = true}},
        {"progressive", {.progressive = true}},
        {"progressive arithmetic", {.arithmetic = true, .progressive = true}},
        {"restart markers", {.restartRows = 1}},
        {"arithmetic with restart markers", {.arithmetic = true, .restartRows = 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(picture.loadJpeg(write("coded.jpg", busyJpeg(c.coding))), PictureLoad::loaded());
        EXPECT_TRUE(std::equal(baseline.begin(), baseline.end(), picture.pixels(),
                               picture.pixels() + picture.size()));
    }
}

TEST_F(PictureFileTest, DamagedJpegsAreRefusedWhateverTheLibraryCallsTheDamage)
{
    const JpegCoding baseline;
    const JpegCoding arithmetic{.arithmetic = true};
    const JpegCoding progressive{.progressive = true};
    struct Case
    {
        const char* name;
        JpegCoding coding;
        Damage damage;
        PictureLoad expected;
    };
    const Case cases[] = {
        {"64 zero bytes, arithmetic", arithmetic, zeroedInTheMiddle(64),
         PictureLoad::failedQuietly()},
        {"8 bytes changed", baseline, scrambled(8), PictureLoad::failedQuietly()},
        {"8 bytes changed, arithmetic", arithmetic, scrambled(8), PictureLoad::failedQuietly()},
        {"bad Huffman code", progressive, oneByteFor(JWRN_HUFF_BAD_CODE),
         PictureLoad::failedQuietly()},
        {"bad arithmetic code", arithmetic, oneByteFor(JWRN_ARITH_BAD_CODE),
         PictureLoad::failedQuietly()},
        {"stray bytes before a marker", baseline, oneByteFor(JWRN_EXTRANEOUS_DATA),
         PictureLoad::failedQuietly()},
        {"stray bytes before a marker, arithmetic", arithmetic, oneByteFor(JWRN_EXTRANEOUS_DATA),
         PictureLoad::failedQuietly()},
        {"a segment cut short", baseline, oneByteFor(JWRN_HIT_MARKER),
         PictureLoad::failedQuietly()},
        {"an inconsistent progression", progressive,
         oneByteFor(JWRN_BOGUS_PROGRESSION, Near::Start), PictureLoad::failedQuietly()},
        {"scan parameters of no sequential file", baseline,
         oneByteFor(JWRN_NOT_SEQUENTIAL, Near::Start), PictureLoad::failedQuietly()},
        // A label the pixels do not depend on: the picture is whole.
        {"an unknown JFIF revision", baseline, oneByteFor(JWRN_JFIF_MAJOR, Near::Start),
         PictureLoad::loaded()},
    };
    ASSERT_EQ(picture.loadJpeg(write("good.jpg", busyJpeg())), PictureLoad::loaded());
    const std::vector<std::uint8_t> good(picture.pixels(), picture.pixels() + picture.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray damaged = c.damage(busyJpeg(c.coding));
        // Left to carry on, the library would hand the picture over whole.
        const LibraryReading reading = readWithLibrary(damaged);
        ASSERT_TRUE(reading.finished && !reading.warnings.empty());
        EXPECT_EQ(picture.loadJpeg(write("damaged.jpg", damaged)), c.expected);
        if (c.expected == PictureLoad::loaded()) {
            EXPECT_TRUE(std::equal(good.begin(), good.end(), picture.pixels(),
                                   picture.pixels() + picture.size()));
        } else {
            EXPECT_TRUE(picture.isNull());
        }
    }
}

TEST_F(PictureFileTest, ProgressiveJpegsTakeNoMoreMemoryThanThePictureCap)
{
    // A progressive file is decoded through a coefficient buffer of the whole
    // picture, 6 bytes a pixel for these, on top of the 3 bytes a pixel of
    // the picture itself: 5400 x 5400 needs 262 MB in all, 5600 x 5600
    // 282 MB, 9200 x 9200 762 MB, against a cap of 268 MB.
    const QByteArray huge = flatProgressiveJpeg(9200, 9200);
    struct Case
    {
        const char* name;
        QByteArray bytes;
        PictureLoad expected;
    };
    const Case cases[] = {
        {"9200 x 9200", huge, refused(Str::OutOfMemory)},
        {"the first half of it", huge.left(huge.size() / 2), refused(Str::OutOfMemory)},
        {"5600 x 5600", flatProgressiveJpeg(5600, 5600), refused(Str::OutOfMemory)},
        {"5400 x 5400", flatProgressiveJpeg(5400, 5400), PictureLoad::loaded()},
    };
    // The decoder's line buffers and input buffer, and a sanitizer's shadow
    // of what the load takes, come on top of the cap; the 762 MB of a
    // coefficient buffer beside the pixels do not fit in it.
    constexpr long long Slack = Picture::MaxImageBytes / 4;
    const bool measurable = ProcessMemory::resetPeak();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write("progressive.jpg", c.bytes);
        ProcessMemory::resetPeak();
        const long long before = ProcessMemory::peakResidentBytes();
        EXPECT_EQ(picture.loadJpeg(path), c.expected);
        if (measurable) {
            EXPECT_LE(ProcessMemory::peakResidentBytes() - before, Picture::MaxImageBytes + Slack);
        }
        if (c.expected == PictureLoad::loaded()) {
            EXPECT_EQ(picture.pixels()[picture.size() / 2], 128); // mid gray
        }
    }
    if (!measurable)
        GTEST_SKIP() << "the system does not let the peak memory be measured";
}

TEST_F(PictureFileTest, LoadByKindGoesByTheEndingOfTheName)
{
    write("chart.BMP", bmpBytes(smallColourBmp()));
    write("photo.Jpg", jpegBytes(8, 8, 1, [](int, int, int) { return 128; }));
    write("photo.png", jpegBytes(8, 8, 1, [](int, int, int) { return 128; }));
    struct Case
    {
        const char* name;
        Picture::Kind kind;
        PictureLoad expected;
    };
    const Case cases[] = {
        {"chart.BMP", Picture::Kind::Bmp, PictureLoad::loaded()},
        {"photo.Jpg", Picture::Kind::Jpeg, PictureLoad::loaded()},
        {"photo.Jpg", Picture::Kind::Bmp, PictureLoad::failedQuietly()},
        {"chart.BMP", Picture::Kind::Jpeg, PictureLoad::failedQuietly()},
        {"photo.png", Picture::Kind::Jpeg, PictureLoad::failedQuietly()},
        {"gone.bmp", Picture::Kind::Bmp, refused(Str::CannotOpenFile)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(picture.loadByKind(folder.path(), c.name, c.kind), c.expected);
        EXPECT_EQ(picture.name(),
                  c.expected == PictureLoad::loaded() ? QString(c.name) : QString());
        EXPECT_EQ(picture.isNull(), c.expected != PictureLoad::loaded());
    }
}

// A picture whose every pixel has its own colour: red = column, green = row.
Picture patternPicture(QTemporaryDir& folder, int width, int height)
{
    BmpLayout bmp;
    bmp.width = width;
    bmp.height = height;
    const int stride = int(Picture::strideFor(width));
    bmp.pixels.assign(std::size_t(stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        const int stored = height - 1 - y;
        for (int x = 0; x < width; ++x) {
            bmp.pixels[std::size_t(stored * stride + 3 * x + 1)] = std::uint8_t(y % 256);
            bmp.pixels[std::size_t(stored * stride + 3 * x + 2)] = std::uint8_t(x % 256);
        }
    }
    const QString path = folder.filePath("pattern.bmp");
    writeFile(path, bmpBytes(bmp));
    Picture picture;
    EXPECT_EQ(picture.loadBmp(path), PictureLoad::loaded());
    return picture;
}

QImage blankScreen(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    return image;
}

TEST_F(PictureFileTest, DrawsBandsWithoutSeamsOneToOne)
{
    const Picture tall = patternPicture(folder, 400, 5000); // stride 1200
    ASSERT_EQ(tall.stride(), 1200);
    EXPECT_EQ(Picture::bandRows(tall.stride()), 4166);
    QImage screen = blankScreen(400, 5000);
    QPainter painter(&screen);
    tall.draw(painter, QRect(0, 0, 400, 5000), QRect(0, 0, 400, 5000));
    painter.end();
    for (int y : {0, 4165, 4166, 4167, 4999}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(screen.pixel(7, y), qRgb(7, y % 256, 0));
        EXPECT_EQ(screen.pixel(399, y), qRgb(399 % 256, y % 256, 0));
    }
}

TEST_F(PictureFileTest, DrawKeepsTheAspectRatioAtTheDestinationWidth)
{
    const Picture wide = patternPicture(folder, 40, 20);
    QImage screen = blankScreen(100, 100);
    QPainter painter(&screen);
    // Twice the width: 40 rows high, although the rectangle is 90 high.
    wide.draw(painter, QRect(10, 5, 80, 90), QRect(0, 0, 40, 20));
    // Half a picture to the right of its edge: only the part inside is drawn.
    wide.draw(painter, QRect(0, 60, 40, 20), QRect(20, 0, 40, 20));
    painter.end();
    EXPECT_EQ(qRed(screen.pixel(10, 5)), 0);
    EXPECT_EQ(qGreen(screen.pixel(89, 44)), 19);
    EXPECT_EQ(screen.pixel(50, 45), qRgb(1, 2, 3)) << "nothing below the aspect height";
    EXPECT_EQ(screen.pixel(19, 60), qRgb(39, 0, 0));
    EXPECT_EQ(screen.pixel(20, 60), qRgb(1, 2, 3)) << "nothing beyond the picture";
}

TEST_F(PictureFileTest, TestImageViewFitsThePictureToTheViewWidth)
{
    QDir(folder.path()).mkdir("IMG");
    const auto split = [](int, int y, int) { return y < 100 ? 0 : 255; }; // black over white
    writeFile(folder.filePath("IMG/test.jpg"), jpegBytes(200, 300, 1, split));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    TestImageView view(QRect(10, 10, 100, 50));
    QImage screen = blankScreen(130, 130);
    QPainter painter(&screen);
    EXPECT_FALSE(view.show(painter, QPoint(0, 0))) << "nothing loaded yet";
    EXPECT_EQ(view.loadTestImage("test.jpg"), PictureLoad::loaded());
    EXPECT_EQ(view.loadTestImage("absent.jpg"), refused(Str::CannotReadPicture));
    EXPECT_FALSE(view.show(painter, QPoint(0, 0))) << "a failed load leaves nothing to show";
    ASSERT_EQ(view.loadTestImage("test.jpg"), PictureLoad::loaded());
    // 100 of the 300 rows fill the view: from row 50 on, half black, half white.
    EXPECT_TRUE(view.show(painter, QPoint(0, 50)));
    painter.end();
    QDir::setCurrent(previous);
    EXPECT_LT(qGreen(screen.pixel(50, 20)), 16);
    EXPECT_GT(qGreen(screen.pixel(50, 50)), 240);
    EXPECT_EQ(screen.pixel(50, 61), qRgb(1, 2, 3));
}

} // namespace
