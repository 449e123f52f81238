#pragma once

// The colour patches that the reference charts print around each gray point:
// 91 patches in a hexagon, the centre being the colour now believed to print
// neutral and the others shifted from it by whole steps across the gray axis.
// It generates, stores and hands out colours; curves, files and printing are
// left to its users.

#include "engine/lattice_offset.h"

#include <array>
#include <cstdint>

// How far apart a gray point's patches lie: the paper's standard step, or
// its finer detail step. Kept as one byte in the slot.
enum class StepChoice : std::uint8_t
{
    Standard = 0,
    Detail = 1,
};

// One gray point's patches and how they were made.
struct LatticeSlot
{
    static constexpr int PatchCount = 91;
    static constexpr int CentreIndex = 45; // patch number 46

    std::uint8_t valid = 0; // 1 once a centre colour has been set
    StepChoice stepChoice = StepChoice::Standard;
    // Red, green, blue and a zero byte for each patch, in patch-number order.
    std::array<std::array<std::uint8_t, 4>, PatchCount> patches{};
};

class PatchLattice
{
public:
    static constexpr int SlotCount = 20;

    // Slot s belongs to gray point index s + 1. Slots outside 0..19 are ignored.
    void ClearSlot(int slot);
    void SetCentre(int slot, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    // Fills the slot's 91 patches around its centre; 1 when generated, 0 when
    // the slot is out of range or has no centre (the slot is then left as it was).
    int Generate(int slot, int level, std::int32_t step, StepChoice choice);

    // Channel 0 red, 1 green, 2 blue, anything else the fourth byte. Zero for
    // a slot or patch index out of range.
    std::uint8_t PatchColour(int slot, int patchIndex, int channel) const;

    // Takes the gray point index (slot + 1); the standard step when out of range.
    StepChoice SlotStepChoice(int grayPoint) const;

    // The standard step for a patch on the hexagon's border, the detail step
    // otherwise: a neutral patch inside the hexagon asks for a closer look.
    static StepChoice DefaultStepChoice(int patchNumber);

    // Where patch 1..91 lies from the centre (the centre's for any other number).
    static LatticeOffset OffsetOf(int patchNumber);
    // The patch 1..91 at `offset`, or 0 when it lies outside the hexagon.
    static int PatchAt(const LatticeOffset& offset);
    // The colour at `offset` of a lattice laid out around `centre` (red,
    // green, blue) at `level` with `step`, inside the hexagon or beyond it:
    // inside, exactly the colour Generate gives that patch.
    static std::array<std::uint8_t, 3> ColourAt(const std::array<std::uint8_t, 3>& centre,
                                                int level, std::int32_t step,
                                                const LatticeOffset& offset);

private:
    static bool isSlot(int slot) { return slot >= 0 && slot < SlotCount; }

    std::array<LatticeSlot, SlotCount> m_slots{};
};
