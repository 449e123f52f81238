#pragma once

// The balance state the spin-click benchmarks start from: a paper with a
// plausible gray point table, loaded for adjusting with the lattices of the
// main points made, as the four-point page has it before the first click.
// What is measured on it is left to each benchmark.

#include "engine/balance_state.h"

class AdjustingBalance
{
public:
    AdjustingBalance()
    {
        m_state.Load(nullptr, nullptr, BalanceMode::Adjust);
        for (int k : BalanceState::MainPoints)
            m_state.RegenerateLattice(k, StepChoice::Standard);
    }
    // The state refers to the paper held here.
    AdjustingBalance(const AdjustingBalance&) = delete;
    AdjustingBalance& operator=(const AdjustingBalance&) = delete;

    BalanceState& state() { return m_state; }

private:
    static PaperRecord benchPaper()
    {
        PaperRecord paper;
        for (int e = 0; e < PaperRecord::kEntryCount; ++e) {
            GrayPointEntry entry;
            const int level = 240 - 12 * e;
            entry.setLevel(level);
            entry.setStandardStep(400);
            entry.setDetailStep(160);
            entry.setDefaultColour(level - 2, level + 2, level);
            static_cast<void>(paper.setEntry(e, entry)); // every index below kEntryCount is taken
        }
        return paper;
    }

    PaperRecord m_paper = benchPaper();
    BalanceState m_state{m_paper};
};
