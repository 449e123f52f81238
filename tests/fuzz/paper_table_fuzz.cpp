// Paper tables (".tct"), and what a gray balance does with a paper from one:
// the levels of its gray points, a balance state started on the paper, its
// lattices laid out and its patches chosen.

#include "engine/balance_state.h"
#include "engine/paper_table.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input_file.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Balancing is costly next to reading; a few papers show what a whole table would.
constexpr std::size_t kPapersBalanced = 3;

void balanceOn(const PaperRecord& paper)
{
    BalanceState state(paper);
    state.Load(nullptr, nullptr, BalanceMode::Adjust);
    for (const int k : BalanceState::MainPoints) {
        state.RegenerateLattice(k, StepChoice::Standard);
        // Main points and patches 17..73: every one is taken.
        static_cast<void>(state.SelectPatch(k, 1 + k * 4));
    }
    state.GetD65Tables();
    state.GetPointLevels();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInputFile input("Fuzz.tct");
    input.write(data, size);
    PaperTable table(input.folder());
    if (!table.Load("Fuzz"))
        return 0;
    const std::vector<PaperListEntry> papers = table.paperList();
    fuzzCheck(papers.size() == table.recordCount(), "one list entry per record");
    for (std::size_t i = 0; i < std::min(papers.size(), kPapersBalanced); ++i) {
        PaperRecord paper;
        std::array<std::uint8_t, PaperRecord::kEntryCount> levels{};
        fuzzCheck(table.FindRecord(papers[i].key, paper), "a listed paper is found");
        fuzzCheck(table.FindLevels(papers[i].key, levels), "a listed paper has levels");
        fuzzCheck(papers[i].name.size() < PaperRecord::kNameSize, "name fits its field");
        balanceOn(paper);
    }
    return 0;
}
