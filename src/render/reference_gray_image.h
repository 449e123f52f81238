#pragma once

// The gray-scale result picture printed on the charts: a template from the
// working folder whose pixels are codes, turned into grays through the
// current correction. In a template pixel the red byte is the code and the
// green byte the gray percentage 0..100 it stands for. The corrections come
// in as plain tables; where they come from is the calling page's business.

#include "render/picture.h"

#include <array>
#include <cstdint>

class ReferenceGrayImage : public Picture
{
public:
    // A level per half percent of gray, 0 (white) to 200 (100 % gray); only
    // the low byte of each entry is used.
    using LevelTable = std::array<std::uint16_t, 201>;
    // Patch numbers per gray point index 0..20; 0 is "not in use".
    using PatchNumbers = std::array<int, 21>;

    // The templates of the working folder.
    enum class Template
    {
        PerPercent, // "gscaleper.bmp": the result chart of a gray balance
        PerLevel,   // "gscale255.bmp": a ramp whose grays the curves alone make
        Plain,      // "gscaledef.bmp": the grays printed without a correction
    };

    explicit ReferenceGrayImage(Template grayTemplate);

    static QString templateFileName(Template grayTemplate);

    // Loads the template from the working folder and replaces every code by
    // its gray. Each input may be missing (nullptr). Loaded, or the template
    // load's failure.
    PictureLoad build(const LevelTable* levels, const PatchNumbers* mainPoints,
                      const PatchNumbers* extraPoints);

    // The gray of one template pixel: `code` and `percent` from the pixel,
    // `leftPart` when the pixel lies in the left (100 - percent) % of its
    // row, which shifts it half a percent darker.
    int grayOf(int code, int percent, bool leftPart, const LevelTable* levels,
               const PatchNumbers* mainPoints, const PatchNumbers* extraPoints) const;

private:
    Template m_template;
};
