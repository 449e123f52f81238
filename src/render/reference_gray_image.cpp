/*
 * Turns a gray template into the printed grays. build loads the template bitmap chosen at
 * construction from the working folder. It then rewrites the blue, green and red bytes of each
 * pixel with the gray that grayOf derives from the pixel's red code and green percentage.
 * Depending on the code, grayOf picks a plain linear gray, a level-table lookup at half-percent or
 * whole-percent resolution, or a level shown only where a patch is in use. A missing table falls
 * back to the plain gray for codes 2 and 3, and to white for codes 4 and 5.
 */
#include "render/reference_gray_image.h"

#include "engine/rounding.h"

#include <QDir>

namespace {

constexpr int White = 255;

int plainGray(double x)
{
    // The linear gray without a correction: 0 % gives 255 and 100 % gives 0, and x = 50.5 gives
    // 255 - round(128.775) = 126.
    return 255 - roundHalfAway(x * 255 * 0.01);
}

int levelAt(const ReferenceGrayImage::LevelTable& levels, int index)
{
    // Only the low byte of an entry counts, so an entry of 0x1FF reads as 255.
    return levels[static_cast<std::size_t>(index)] & 0xFF;
}

// The level of gray point `percent` / 5 when that point carries a patch.
int markedLevel(int percent, const ReferenceGrayImage::LevelTable* levels,
                const ReferenceGrayImage::PatchNumbers* points)
{
    // Gray points lie every 5 % and percents between them fall to the point below by integer
    // division: percent 37 checks point 7 and, when it is in use, reads level 74.
    if (levels == nullptr || points == nullptr || (*points)[std::size_t(percent / 5)] == 0)
        return White;
    return levelAt(*levels, 2 * percent);
}

} // namespace

ReferenceGrayImage::ReferenceGrayImage(Template grayTemplate) : m_template(grayTemplate) {}

QString ReferenceGrayImage::templateFileName(Template grayTemplate)
{
    switch (grayTemplate) {
    case Template::PerPercent:
        return QStringLiteral("gscaleper.bmp");
    case Template::PerLevel:
        return QStringLiteral("gscale255.bmp");
    case Template::Plain:
        break;
    }
    return QStringLiteral("gscaledef.bmp");
}

int ReferenceGrayImage::grayOf(int code, int percent, bool leftPart, const LevelTable* levels,
                               const PatchNumbers* mainPoints,
                               const PatchNumbers* extraPoints) const
{
    // Code 0 is black whatever the percentage.
    if (code == 0)
        return 0;
    if (percent > 100) // outside the coding
        return White;
    // In the left part, percent 40 becomes x = 40.5, which code 2 looks up at level index 81.
    const double x = percent + (leftPart ? 0.5 : 0.0);
    switch (code) {
    case 1:
        return plainGray(x);
    case 2:
        return levels != nullptr ? levelAt(*levels, truncTowardZero(2 * x)) : plainGray(x);
    case 3:
        if (levels == nullptr)
            return plainGray(x);
        // Only the PerLevel template reads the half-percent entry; with the others, leftPart makes
        // no difference for code 3.
        return m_template == Template::PerLevel ? levelAt(*levels, truncTowardZero(2 * x))
                                     : levelAt(*levels, 2 * percent);
    case 4:
        return markedLevel(percent, levels, mainPoints);
    case 5:
        return markedLevel(percent, levels, extraPoints);
    default:
        return White;
    }
}

PictureLoad ReferenceGrayImage::build(const LevelTable* levels, const PatchNumbers* mainPoints,
                                      const PatchNumbers* extraPoints)
{
    const PictureLoad result = loadBmp(QDir::current().filePath(templateFileName(m_template)));
    if (!result.isLoaded())
        return result;
    // Pixel by pixel within each row: the padding at the end of a row holds
    // no pixel and is left alone.
    for (int row = 0; row < height(); ++row) {
        std::uint8_t* pixel = pixels() + std::int64_t(row) * stride();
        for (int column = 0; column < width(); ++column, pixel += 3) {
            const int code = pixel[2];
            const int percent = pixel[1];
            // The bound is in bytes of the row stride: with stride 300 and percent 40 it is 60 *
            // 300 / 100 = 180, so columns 0..59 are the left part.
            const bool leftPart =
                3 * std::int64_t(column) < std::int64_t(100 - percent) * stride() / 100;
            const auto gray = static_cast<std::uint8_t>(
                grayOf(code, percent, leftPart, levels, mainPoints, extraPoints));
            pixel[0] = pixel[1] = pixel[2] = gray;
        }
    }
    return result;
}
