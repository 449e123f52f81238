// Gray tone files (".gap"): every field read, and the tables merged into a
// gray balance file as a save does.

#include "files/gray_balance_file.h"
#include "files/gray_tone_file.h"
#include "fuzz/fuzz_input_file.h"

#include <QFile>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInputFile input("fuzz.gap");
    input.write(data, size);
    GrayToneFile tone;
    if (!tone.Read(QFile::decodeName(input.path().c_str())))
        return 0;
    ChannelTables tables{};
    for (int ch = 0; ch < kChannelCount; ++ch) {
        RecordPoints points{};
        tone.channelFlag(ch);
        tone.points(ch, points);
        tone.table(ch, tables[ch]);
    }
    tone.comment();
    GrayBalanceFile balance;
    balance.mergeTone(u"fuzz.gap", tables);
    return 0;
}
