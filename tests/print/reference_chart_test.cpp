/*
 * Tests ReferenceChart, which reads a template bitmap from the working folder and composes a chart
 * from a PatchLattice and a list of selections. A template that is missing or unreadable makes
 * build return the matching PictureLoad failure and leaves the chart null with no labels. A
 * readable template yields pixels and a list of labels. The last test walks every pixel of the
 * shipped template and checks the position and code each one carries, as codedAt reads them.
 */
#include "chart_test_support.h"
#include "print/reference_chart.h"
#include "strings/string_ids.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

const QString kTemplate = QStringLiteral(QUILL_WORKDIR "/kamein.bmp");

// Position and code of a template pixel, top row 0.
struct Coded
{
    int position;
    int code;
};

// Bitmap rows are stored bottom-up, so top row y lives at stored row height - 1 - y; with height
// 4, y = 0 reads stored row 3. Pixels are three bytes wide, and the int64 cast makes the row
// offset a 64-bit product.
Coded codedAt(const Picture& picture, int x, int y)
{
    const std::uint8_t* p =
        picture.pixels() + std::int64_t(picture.height() - 1 - y) * picture.stride() + 3 * x;
    return {p[1], p[2]};
}

} // namespace

TEST(ReferenceChart, TemplateThatCannotBeReadIsReportedAndNothingComposed)
{
    QTemporaryDir dir;
    const WorkingFolder folder(dir.path());
    // A valid 2 by 2 template, which the cases below leave out, cut short or give a wrong
    // signature.
    const QByteArray good = bitmapBytes(2, 2, {{0, 3, 46}, {0, 3, 46}, {0, 3, 46}, {0, 3, 46}});
    const struct
    {
        const char* why;
        QByteArray bytes; // empty: no file at all
        PictureLoad result;
    } cases[] = {
        {"missing", {}, PictureLoad::failed(Str::CannotOpenFile)},
        {"not a bitmap", QByteArray("PK") + good.mid(2), PictureLoad::failed(Str::NotABitmap)},
        {"truncated pixels", good.left(good.size() - 4), PictureLoad::failed(Str::CannotReadFile)},
        {"truncated header", good.left(10), PictureLoad::failed(Str::CannotReadFile)},
    };
    const PatchLattice lattice = latticeOf({4, 9, 14, 18});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Removing the file first keeps a file written by the previous case from leaking into the
        // missing-file case.
        QFile::remove(ReferenceChart::templateFileName());
        if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(writeBytes(ReferenceChart::templateFileName(), c.bytes));
        }
        ReferenceChart chart;
        EXPECT_EQ(chart.build(lattice, selectionsOf({4, 9, 14, 18})), c.result);
        // A failed build must leave no half-composed picture and no labels behind.
        EXPECT_TRUE(chart.isNull());
        EXPECT_TRUE(chart.labels().empty());
    }
}

TEST(ReferenceChart, BuildComposesTheTemplateAndListsTheLabelsDarkestFirst)
{
    QTemporaryDir dir;
    const WorkingFolder folder(dir.path());
    ASSERT_TRUE(writeBytes(ReferenceChart::templateFileName(),
                           bitmapBytes(2, 1, {{0, 3, 46}, {0, 2, 46}})));
    // The lattice starts with 4, 9 and 14; 17 then gets a centre and a Standard generation, while
    // build is given 4, 9, 14 and 18.
    PatchLattice lattice = latticeOf({4, 9, 14}, StepChoice::Detail);
    lattice.SetCentre(17, 60, 60, 60);
    lattice.Generate(17, 60, 200, StepChoice::Standard);
    ReferenceChart chart;
    ASSERT_EQ(chart.build(lattice, selectionsOf({4, 9, 14, 18})), PictureLoad::loaded());
    const std::uint8_t* p = chart.pixels();
    EXPECT_EQ((std::array<std::uint8_t, 3>{p[0], p[1], p[2]}),
              (std::array<std::uint8_t, 3>{60, 60, 60}));
    // The second template pixel must take patch 46 of selection 14, exactly as patchBgr reads it
    // from the lattice.
    EXPECT_EQ((std::array<std::uint8_t, 3>{p[3], p[4], p[5]}), patchBgr(lattice, 14, 46));

    // One label per selection, with percents falling from 90 to 20; only the first is Standard.
    const std::vector<std::pair<int, StepChoice>> expected = {{90, StepChoice::Standard},
                                                              {70, StepChoice::Detail},
                                                              {45, StepChoice::Detail},
                                                              {20, StepChoice::Detail}};
    ASSERT_EQ(chart.labels().size(), expected.size());
    for (std::size_t g = 0; g < expected.size(); ++g) {
        EXPECT_EQ(chart.labels()[g].percent, expected[g].first) << g;
        EXPECT_EQ(chart.labels()[g].stepChoice, expected[g].second) << g;
    }
}

// The shipped template: every chart position holds the 91 patches, the six
// hue markers, its own chart numbers and the centre-colour swatch, and
// nothing else but frames and white.
TEST(ReferenceChart, ShippedTemplateCodesFourCompleteCharts)
{
    Picture picture;
    ASSERT_EQ(picture.loadBmp(kTemplate), PictureLoad::loaded());
    std::array<std::set<int>, 4> codes;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Coded c = codedAt(picture, x, y);
            // A position byte of 255 marks frame or white, and its code byte must then be 255 too;
            // any other position must name one of the four charts.
            if (c.position == 255) {
                ASSERT_EQ(c.code, 255) << x << "," << y;
                continue;
            }
            ASSERT_LT(c.position, 4) << x << "," << y;
            codes[c.position].insert(c.code);
        }
    }
    for (int position = 0; position < 4; ++position) {
        SCOPED_TRACE(position);
        // Each chart must hold code 0 and its own chart number, 200 for position 0 up to 230 for
        // position 3, plus codes 1 to 91 and 100 to 105, and no other code.
        std::set<int> expected = {0, 200 + 10 * position};
        for (int code = 1; code <= 91; ++code)
            expected.insert(code);
        for (int code = 100; code <= 105; ++code)
            expected.insert(code);
        EXPECT_EQ(codes[position], expected);
    }
}
