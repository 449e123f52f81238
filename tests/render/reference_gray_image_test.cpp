/*
 * Tests how ReferenceGrayImage turns coded template pixels into gray bytes, and tests copyRegion.
 * grayOf maps a code, a percent, a left/right flag and optional level table and patch numbers to
 * one byte. build loads the bitmap named by templateFileName from the working folder and writes
 * that byte into all three bytes of each pixel, reading the code from the third byte and the
 * percent from the second. The build tests therefore switch the working folder before they run.
 */
#include "render/copy_region.h"
#include "render/reference_gray_image.h"
#include "picture_files.h"
#include "strings/string_ids.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using LevelTable = ReferenceGrayImage::LevelTable;
using PatchNumbers = ReferenceGrayImage::PatchNumbers;
using Template = ReferenceGrayImage::Template;

// A correction that makes every half-percent step recognisable: entry i is
// 1000 + i, of which only the low byte counts.
LevelTable countingLevels()
{
    LevelTable levels{};
    // The entry index is twice the percent, plus one for the half step, so 30 % reads entry 60
    // (1060, low byte 36) or 61.
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = std::uint16_t(1000 + i);
    return levels;
}

// The byte grayOf returns when it reads entry i through countingLevels, e.g. low(90) = 1090 & 0xFF
// = 66.
int low(int i)
{
    return (1000 + i) & 0xFF;
}

TEST(ReferenceGrayImage, CodeTable)
{
    const LevelTable levels = countingLevels();
    // Zero-initialised, so every point but the one set below counts as unused, and code 4 at 70 %
    // gives white.
    PatchNumbers main{};
    main[9] = 46; // 45 % is a main point in use
    PatchNumbers extra{};
    extra[3] = 12; // 15 % is an extra point in use
    struct Case
    {
        const char* name;
        Template grayTemplate;
        int code;
        int percent;
        bool left;
        bool withLevels;
        int expected;
    };
    // At 30 % plain gray is 178 on the right and 177 on the left, one darker. Codes 2 and 3 read
    // the level table instead, and unknown codes or percents beyond the coding give white, except
    // code 0, which stays black.
    const Case cases[] = {
        {"code 0 is black", Template::PerPercent, 0, 50, true, true, 0},
        {"plain gray, left part", Template::PerPercent, 1, 30, true, true, 177},
        {"plain gray, right part", Template::PerPercent, 1, 30, false, true, 178},
        {"plain white", Template::PerPercent, 1, 0, false, true, 255},
        {"plain black", Template::PerPercent, 1, 100, false, true, 0},
        {"code 2 takes the half step", Template::PerPercent, 2, 30, true, true, low(61)},
        {"code 2 on the whole step", Template::Plain, 2, 30, false, true, low(60)},
        {"code 2 without levels is plain", Template::PerPercent, 2, 30, true, false, 177},
        {"code 3, ramp template: half step", Template::PerLevel, 3, 30, true, true, low(61)},
        {"code 3, other templates: whole step", Template::PerPercent, 3, 30, true, true, low(60)},
        {"code 3, plain template", Template::Plain, 3, 30, true, true, low(60)},
        {"code 3 without levels is plain", Template::PerLevel, 3, 30, false, false, 178},
        {"code 4 at a main point in use", Template::PerPercent, 4, 45, true, true, low(90)},
        {"code 4 at an unused point", Template::PerPercent, 4, 70, true, true, 255},
        {"code 4 without levels", Template::PerPercent, 4, 45, true, false, 255},
        {"code 5 at an extra point in use", Template::PerPercent, 5, 15, false, true, low(30)},
        {"code 5 at a main point", Template::PerPercent, 5, 45, false, true, 255},
        {"unknown code", Template::PerPercent, 9, 30, true, true, 255},
        {"percent beyond the coding", Template::PerLevel, 3, 101, true, true, 255},
        {"code 0 beyond the coding", Template::PerPercent, 0, 250, true, true, 0},
        {"100 % through levels", Template::PerLevel, 3, 100, false, true, low(200)},
    };
    // A fresh image per case, because the template decides whether code 3 takes the half step.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReferenceGrayImage image(c.grayTemplate);
        EXPECT_EQ(image.grayOf(c.code, c.percent, c.left, c.withLevels ? &levels : nullptr, &main,
                               &extra),
                  c.expected);
    }
    // With the main or extra table null, codes 4 and 5 give white even where the other table marks
    // the point in use.
    const ReferenceGrayImage image(Template::PerPercent);
    EXPECT_EQ(image.grayOf(4, 45, true, &levels, nullptr, &extra), 255);
    EXPECT_EQ(image.grayOf(5, 15, true, &levels, &main, nullptr), 255);
}

TEST(ReferenceGrayImage, TemplateNames)
{
    EXPECT_EQ(ReferenceGrayImage::templateFileName(Template::PerPercent), "gscaleper.bmp");
    EXPECT_EQ(ReferenceGrayImage::templateFileName(Template::PerLevel), "gscale255.bmp");
    EXPECT_EQ(ReferenceGrayImage::templateFileName(Template::Plain), "gscaledef.bmp");
}

// Runs a test with the working folder switched to a fresh folder.
class InWorkingFolder : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(QDir::setCurrent(folder.path())); }
    void TearDown() override { QDir::setCurrent(previous); }

    QTemporaryDir folder;
    // Captured at construction, before SetUp changes the folder, so TearDown can return to it.
    QString previous = QDir::currentPath();
};

TEST_F(InWorkingFolder, BuildDecidesTheHalfStepByThePositionInTheRow)
{
    // Ten pixels of code 1 at 30 %: the row is 32 bytes with its padding,
    // and the left 70 % of it (bytes 0..21, pixels 0..7) is half a step darker.
    BmpLayout bmp;
    bmp.width = 10;
    bmp.height = 1;
    for (int x = 0; x < 10; ++x)
        bmp.pixels.insert(bmp.pixels.end(), {0, 30, 1});
    // Arbitrary padding values; 713 checks that build leaves them as they were.
    bmp.pixels.insert(bmp.pixels.end(), {0xAB, 0xCD});
    // The Plain template's file name, which build looks for in the working folder.
    ASSERT_TRUE(writeFile("gscaledef.bmp", bmpBytes(bmp)));

    ReferenceGrayImage image(Template::Plain);
    ASSERT_EQ(image.build(nullptr, nullptr, nullptr), PictureLoad::loaded());
    for (int x = 0; x < 10; ++x) {
        SCOPED_TRACE(x);
        const int expected = x <= 7 ? 177 : 178;
        EXPECT_EQ(image.pixels()[3 * x], expected);
        EXPECT_EQ(image.pixels()[3 * x + 1], expected);
        EXPECT_EQ(image.pixels()[3 * x + 2], expected);
    }
    EXPECT_EQ(image.pixels()[30], 0xAB) << "padding is no pixel";
    EXPECT_EQ(image.pixels()[31], 0xCD);
}

TEST_F(InWorkingFolder, BuildPassesOnTheTemplateLoadMessage)
{
    ReferenceGrayImage image(Template::PerPercent);
    // No template file yet, so loadBmp's open failure comes back unchanged.
    EXPECT_EQ(image.build(nullptr, nullptr, nullptr), PictureLoad::failed(Str::CannotOpenFile));
    EXPECT_TRUE(image.isNull());
    // "BM" passes the magic check, but the header is far too short, so the read failure is passed
    // on.
    ASSERT_TRUE(writeFile("gscale255.bmp", "BMnot really"));
    EXPECT_EQ(ReferenceGrayImage(Template::PerLevel).build(nullptr, nullptr, nullptr),
              PictureLoad::failed(Str::CannotReadFile));
}

// The shipped templates, as the build made them.
TEST(ShippedGrayTemplates, MainPointMarkersShowOnlyForPointsInUse)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QUILL_WORKDIR));
    Picture coded;
    // The raw template, kept to find the marker cells by their code and percent bytes.
    ASSERT_EQ(coded.loadBmp("gscaleper.bmp"), PictureLoad::loaded());
    const LevelTable levels = countingLevels();
    PatchNumbers main{};
    ReferenceGrayImage unused(Template::PerPercent);
    // One all-zero table serves as both main and extra, so the 45 % point is unused here.
    ASSERT_EQ(unused.build(&levels, &main, &main), PictureLoad::loaded());
    main[9] = 46;
    ReferenceGrayImage used(Template::PerPercent);
    ASSERT_EQ(used.build(&levels, &main, &main), PictureLoad::loaded());
    // The other shipped templates only have to load and convert.
    for (Template other : {Template::PerLevel, Template::Plain}) {
        ReferenceGrayImage image(other);
        EXPECT_EQ(image.build(nullptr, nullptr, nullptr), PictureLoad::loaded())
            << ReferenceGrayImage::templateFileName(other).toStdString();
    }
    QDir::setCurrent(previous);

    int markers = 0;
    for (std::int64_t o = 0; o + 2 < coded.size(); o += 3) {
        if (coded.pixels()[o + 2] != 4 || coded.pixels()[o + 1] != 45)
            continue;
        ++markers;
        // Offsets match across the images because build keeps the template's layout.
        ASSERT_EQ(unused.pixels()[o], 255);
        ASSERT_EQ(used.pixels()[o], low(90));
    }
    EXPECT_GT(markers, 100) << "the 45 % marker is a visible cell";
}

TEST(CopyRegion, StretchesTheSourceRectangleOntoTheDestination)
{
    QImage source(20, 10, QImage::Format_RGB32);
    source.fill(Qt::white);
    source.setPixel(5, 5, qRgb(200, 0, 0));
    QImage page(100, 100, QImage::Format_RGB32);
    page.fill(Qt::black);
    QPainter painter(&page);
    // A null source image or an empty source rectangle draws nothing and returns false.
    EXPECT_FALSE(copyRegion(painter, QRect(0, 0, 10, 10), QImage(), QRect(0, 0, 5, 5)));
    EXPECT_FALSE(copyRegion(painter, QRect(0, 0, 10, 10), source, QRect()));
    // Each source pixel becomes a 4 x 4 block. Source pixel (5, 5) covers destination (10..13,
    // 10..13), and (45, 25) reads source (13, 8), which is white.
    ASSERT_TRUE(copyRegion(painter, QRect(10, 10, 40, 40), source, QRect(5, 5, 10, 10)));
    painter.end();
    EXPECT_EQ(page.pixel(9, 9), qRgb(0, 0, 0));
    EXPECT_GT(qRed(page.pixel(11, 11)), 150);
    EXPECT_EQ(qGreen(page.pixel(11, 11)), 0);
    EXPECT_EQ(page.pixel(45, 25), qRgb(255, 255, 255));
    // The source has rows 5..9 only, so destination rows 30 and below stay black; likewise source
    // columns stop at 14, so destination column 50 is untouched.
    EXPECT_EQ(page.pixel(45, 45), qRgb(0, 0, 0)) << "rows below the source are not drawn";
    EXPECT_EQ(page.pixel(50, 25), qRgb(0, 0, 0));
}

} // namespace
