/*
 * Checks what the curve editor's OffsetScale and the gray-tone AmountScale derive through the
 * shared CurveScale interface: graph size, margin, zero line and band, plus the tone scale's fixed
 * CMY mode and one-sided band. In CMY mode mirrorY reflects about the zero line, 2 × 90 - 10 =
 * 170, and wrapY matches it only while that fits the height.
 */
#include "engine/amount_scale.h"
#include "engine/offset_scale.h"

#include <gtest/gtest.h>

TEST(CurveScale, DerivesTheGraphGeometryFromItsParameters)
{
    struct Case
    {
        const char* name;
        // A reference, so the scales must outlive the cases array.
        const CurveScale& scale;
        int width, margin, zeroLine, height, band;
    };
    const OffsetScale editor(CurveMode::Rgb);
    const AmountScale tone;
    const Case cases[] = {
        {"curve editor", editor, 510, 10, 90, 180, 80},
        {"gray tone", tone, 400, 10, 90, 100, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.scale.width(), c.width);
        EXPECT_EQ(c.scale.margin(), c.margin);
        EXPECT_EQ(c.scale.zeroLine(), c.zeroLine);
        EXPECT_EQ(c.scale.height(), c.height);
        EXPECT_EQ(c.scale.band(), c.band);
    }
    EXPECT_EQ(tone.curveMode(), CurveMode::Cmy);
    EXPECT_EQ(tone.bandStyle(), CurveScale::BandStyle::OneSided);
}

TEST(CurveScale, CmyModeMirrorsAboutTheZeroLineAndWrapsWithinTheHeight)
{
    const OffsetScale rgb(CurveMode::Rgb);
    const OffsetScale cmy(CurveMode::Cmy);
    const AmountScale tone;
    EXPECT_EQ(rgb.mirrorY(10), 10);
    EXPECT_EQ(rgb.wrapY(10), 10);
    EXPECT_EQ(cmy.mirrorY(10), 170);
    EXPECT_EQ(cmy.wrapY(10), 170);
    // On the one-sided graph the two differ: 2 x 90 against a height of 100.
    EXPECT_EQ(tone.mirrorY(10), 170);
    EXPECT_EQ(tone.wrapY(10), 90);
}
