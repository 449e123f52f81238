/*
 * Checks that the emblem takes its form's size (120×32 at first, 228×54 when Large) and draws at
 * that size, that the logo is 240×60, and that the Small emblem's corner pixel is transparent.
 */
#include "pages/common/product_emblem.h"

#include <gtest/gtest.h>

namespace {

TEST(ProductEmblem, TakesTheSizeOfItsForm)
{
    ProductEmblem emblem;
    EXPECT_EQ(emblem.size(), QSize(120, 32));
    emblem.setForm(Artwork::EmblemForm::Large);
    EXPECT_EQ(emblem.size(), QSize(228, 54));
    const QImage picture = emblem.grab().toImage();
    EXPECT_EQ(picture.size(), QSize(228, 54));
    EXPECT_EQ(Artwork::logo().size(), QSize(240, 60));
    EXPECT_EQ(Artwork::emblem(Artwork::EmblemForm::Small).pixelColor(0, 0).alpha(), 0)
        << "the window shows through around the emblem";
}

} // namespace
