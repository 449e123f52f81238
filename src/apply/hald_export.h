#pragma once

// The correction as a HaldCLUT picture: a 3D lookup table laid out as a
// square PNG that photo editors apply as a "film simulation" or LUT. At level
// N the cube has N * N points a side and the picture N * N * N pixels a
// side; its pixels, read left to right and top to bottom, walk the cube with
// red changing fastest, then green, then blue, each holding the three curves
// at that point's levels as the command corrects 16-bit samples, so the only
// loss is the reader's interpolation between points.

#include "apply/picture_correction.h"

#include <cstdio>
#include <string>

class HaldExport
{
public:
    static constexpr int kDefaultLevel = 8;
    static constexpr int kSmallestLevel = 2;
    // A 4096-pixel square of 16-bit samples; readers stop here.
    static constexpr int kLargestLevel = 16;

    // Writes the picture to `out`, a stream at the start of an empty file;
    // empty on success, otherwise the reason.
    static std::string write(const PictureCorrection& correction, int level, std::FILE* out);
};
