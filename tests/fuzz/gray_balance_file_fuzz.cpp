// Gray balance files (".ton") as the program takes them up: every field read,
// the stored points and choices loaded into a balance state as the four-point
// pages do, and a gray tone merged into the file as a save does. Whatever the
// bytes, each text fits its field, the state's tables stay within 0..255 and
// a merge gives final = current - tone, held to 0..255.

#include "engine/balance_state.h"
#include "files/balance_file_content.h"
#include "files/gray_balance_file.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input_file.h"

#include <QFile>
#include <algorithm>
#include <cstdint>

namespace {

// Loads the file into a balance state as the pages do, and builds the
// lattices of its main points from what it read.
void loadIntoState(const GrayBalanceFile& file)
{
    for (int ch = 0; ch < BalanceState::ChannelCount; ++ch) {
        RecordPoints record{};
        file.points(ch, true, record);
    }
    const PaperRecord paper;
    BalanceState state(paper);
    BalanceFileContent::load(file, state, BalanceMode::Adjust);
    for (const CurveTable& table : state.GetCurrentTables()) {
        fuzzCheck(std::all_of(table.begin(), table.end(), [](int v) { return v >= 0 && v <= 255; }),
                  "the state's tables stay within 0..255");
    }
    BalanceState::Selections selections{};
    state.GetSelections(selections, PointFilter::All);
    for (const int k : BalanceState::MainPoints) {
        if (selections[k] != 0)
            state.RegenerateLattice(k, StepChoice::Standard);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInputFile input("fuzz.ton");
    input.write(data, size);
    GrayBalanceFile file;
    if (!file.Read(QFile::decodeName(input.path().c_str())))
        return 0;
    fuzzCheck(file.modelName().size() <= 32 && file.comment().size() <= 128 &&
                  file.values().paperName.size() <= 64 && file.mergedTonePath().size() <= 256,
              "each text fits its field");
    file.headerDateText();
    file.pointSetByte();
    file.finalTables();
    loadIntoState(file);

    // Merging the file's own stored tone, as a save of the same tone does.
    const ChannelTables current = file.currentCurves();
    const ChannelTables tone = file.mergedTables();
    file.mergeTone(u"Neutro.gap", tone);
    const ChannelTables finals = file.finalTables();
    for (int c = 0; c < kChannelCount; ++c) {
        for (int x = 0; x < 256; ++x) {
            fuzzCheck(finals[c][x] == std::max(0, current[c][x] - tone[c][x]),
                      "final = current - tone, held at 0");
        }
    }
    fuzzCheck(file.currentCurves() == current && file.mergedTables() == tone,
              "a merge keeps the current curves and stores the tone");
    return 0;
}
