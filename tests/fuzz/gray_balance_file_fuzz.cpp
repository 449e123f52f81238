// Gray balance files (".ton") as the program takes them up: every field read,
// the stored points and choices loaded into a balance state as the four-point
// pages do, and a gray tone merged into the file as a save does.

#include "engine/balance_state.h"
#include "files/balance_file_content.h"
#include "files/gray_balance_file.h"
#include "fuzz/fuzz_input_file.h"

#include <QFile>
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
    state.GetCurrentTables();
    BalanceState::Selections selections{};
    state.GetSelections(selections, PointFilter::All);
    for (const int k : BalanceState::MainPoints) {
        if (selections[k] != 0)
            state.RegenerateLattice(k, 0);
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
    file.modelName();
    file.comment();
    file.headerDateText();
    file.values();
    file.pointSetByte();
    file.currentCurves();
    file.finalTables();
    file.mergedTonePath();
    loadIntoState(file);
    file.mergeTone(u"Neutro.gap", file.mergedTables());
    return 0;
}
