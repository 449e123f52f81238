// Gray tone files (".gap"): every field read, and the tables merged into a
// gray balance file as a save does. Whatever the bytes, the comment fits its
// field and the merge gives final = current - tone, held to 0..255.

#include "files/gray_balance_file.h"
#include "files/gray_tone_file.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input_file.h"

#include <QFile>
#include <algorithm>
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
        fuzzCheck(tone.points(ch, points) && tone.table(ch, tables[ch]), "every channel reads");
    }
    fuzzCheck(tone.comment().size() <= 128, "the comment fits its field");

    // Into a balance whose current curves run straight, 0 to 255.
    CurveTables straight{};
    for (CurveTable& table : straight) {
        for (int x = 0; x < 256; ++x)
            table[x] = std::int16_t(x);
    }
    GrayBalanceFile balance;
    balance.setCurrentCurves(straight);
    balance.mergeTone(u"fuzz.gap", tables);
    const ChannelTables finals = balance.finalTables();
    for (int c = 0; c < kChannelCount; ++c) {
        for (int x = 0; x < 256; ++x)
            fuzzCheck(finals[c][x] == std::max(0, x - tables[c][x]), "final = current - tone");
    }
    return 0;
}
