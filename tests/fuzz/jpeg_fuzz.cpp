// JPEG files (".jpg": test pictures). A picture that loads must hold the
// pixels its size promises.

#include "fuzz/fuzz_input_file.h"
#include "fuzz/loaded_picture_check.h"

#include <QFile>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInputFile input("fuzz.jpg");
    input.write(data, size);
    Picture picture;
    if (picture.loadJpeg(QFile::decodeName(input.path().c_str())) != Picture::Loaded)
        return 0;
    checkLoadedPicture(picture);
    return 0;
}
