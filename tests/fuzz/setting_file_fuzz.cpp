// Setting files (".cmb"): the two file names and the comment, each kept
// within its field whatever the bytes.

#include "files/setting_file.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input_file.h"

#include <QFile>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInputFile input("fuzz.cmb");
    input.write(data, size);
    SettingFile file;
    if (!file.Read(QFile::decodeName(input.path().c_str())))
        return 0;
    fuzzCheck(file.grayBalanceName().size() <= qsizetype(SettingFile::kNameSize) &&
                  file.grayToneName().size() <= qsizetype(SettingFile::kNameSize) &&
                  file.comment().size() <= qsizetype(SettingFile::kCommentSize),
              "texts fit their fields");
    return 0;
}
