// JPEG files (".jpg": test pictures). A picture that loads must hold the
// pixels its size promises, and no file, loaded or refused, may take much
// more memory than the picture cap (the decoder's own buffers count).

#include "fuzz/fuzz_input_file.h"
#include "fuzz/loaded_picture_check.h"
#include "platform/process_memory.h"

#include <QFile>
#include <cstdint>

namespace {

// The decoder's line buffers and input buffer, and a sanitizer's shadow of
// what the load takes, come on top of the cap.
constexpr long long MemorySlack = Picture::MaxImageBytes / 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInputFile input("fuzz.jpg");
    input.write(data, size);
    const bool measurable = ProcessMemory::resetPeak();
    const long long before = ProcessMemory::peakResidentBytes();
    Picture picture;
    const PictureLoad result = picture.loadJpeg(QFile::decodeName(input.path().c_str()));
    fuzzCheck(!measurable || ProcessMemory::peakResidentBytes() - before <=
                                 Picture::MaxImageBytes + MemorySlack,
              "a load takes no more memory than about the picture cap");
    if (result != PictureLoad::loaded())
        return 0;
    checkLoadedPicture(picture);
    return 0;
}
