#pragma once

// The promise of every picture reader: a picture that loads holds the pixels
// its size promises, in rows of 24-bit pixels padded to four bytes.

#include "fuzz/fuzz_check.h"
#include "render/picture.h"

#include <cstdint>

inline void checkLoadedPicture(const Picture& picture)
{
    fuzzCheck(picture.width() > 0 && picture.height() > 0, "a loaded picture has pixels");
    fuzzCheck(picture.stride() == Picture::strideFor(picture.width()) &&
                  picture.size() == std::int64_t(picture.stride()) * picture.height(),
              "rows of 24-bit pixels, padded to four bytes");
}
