// JPEG files (".jpg": test pictures). A picture that loads must hold the
// pixels its size promises.

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input_file.h"
#include "render/picture.h"

#include <QFile>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInputFile input("fuzz.jpg");
    input.write(data, size);
    Picture picture;
    if (picture.loadJpeg(QFile::decodeName(input.path().c_str())) != Picture::Loaded)
        return 0;
    fuzzCheck(picture.width() > 0 && picture.height() > 0, "a loaded picture has pixels");
    fuzzCheck(picture.stride() == Picture::strideFor(picture.width()) &&
                  picture.size() == std::int64_t(picture.stride()) * picture.height(),
              "rows of 24-bit pixels, padded to four bytes");
    return 0;
}
