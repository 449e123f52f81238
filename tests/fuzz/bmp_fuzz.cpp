// Bitmap files (".bmp": chart templates, gray templates, test pictures). A
// picture that loads must hold the pixels its size promises.

#include "fuzz/fuzz_input_file.h"
#include "fuzz/loaded_picture_check.h"

#include <QFile>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInputFile input("fuzz.bmp");
    input.write(data, size);
    Picture picture;
    if (picture.loadBmp(QFile::decodeName(input.path().c_str())) != PictureLoad::loaded())
        return 0;
    checkLoadedPicture(picture);
    return 0;
}
