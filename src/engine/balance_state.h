#pragma once

// The whole adjustment state of one gray balance on one paper: which patch was
// chosen at each of the 21 gray points, the patch lattices printed around them
// and the red, green and blue curves whose tables the gray balance file stores.
// It borrows the paper record from the page that made it and leaves files,
// charts and messages to its users.

#include "engine/adjustment_codes.h"
#include "engine/channel_curve.h"
#include "engine/curve_point.h"
#include "engine/curve_table.h"
#include "engine/paper_record.h"
#include "engine/patch_lattice.h"

#include <array>
#include <cstdint>

// Mode 0 on the four-point and extra-point pages, 1 on the realignment page,
// where lattices are centred on the colours chosen last time.
enum class BalanceMode : std::uint8_t
{
    Adjust = 0,
    Realign = 1,
};

// What BalanceState::Revert goes back to: the state as last loaded or
// committed (the file as saved), or the last checkpoint (the state as a
// print page handed it on).
enum class RevertTo : std::uint8_t
{
    Saved,
    Checkpoint,
};

class BalanceState
{
public:
    // Gray point index k = 0..20 stands for 5k % gray; point k uses lattice slot k - 1.
    static constexpr int PointCount = 21;
    static constexpr int ChannelCount = 3; // red, green, blue
    static constexpr std::array<int, 4> MainPoints = {4, 9, 14, 18};
    static constexpr std::uint16_t CentrePatch = 46;

    // Per gray point index: 0 not in use, 1..91 the chosen patch, 46 the centre.
    using Selections = std::array<std::uint16_t, PointCount>;
    using ChannelPoints = std::array<CurvePoints, ChannelCount>;
    using ChannelTables = std::array<CurveTable, ChannelCount>;
    using PointLevels = std::array<std::int16_t, PointCount>;

    // Creating the state: the paper record is borrowed and must outlive it.
    // Tables, selections and lattice start zero, the curves empty.
    explicit BalanceState(const PaperRecord& paper);

    // Without a selection the four main points are put in use; without points
    // each curve runs from (0, 0) through the paper's default colours of the
    // points in use to (255, 255). Everything loaded is committed, and the
    // lattice centres are set as RefreshCentres does.
    void Load(const Selections* selection, const ChannelPoints* points, BalanceMode mode);

    // Copies the filtered entries into `selection`, leaving the others as the
    // caller set them; returns the number of non-zero entries of the whole array.
    int GetSelections(Selections& selection, PointFilter filter) const;
    // The filtered entries, every other one 0.
    Selections selections(PointFilter filter) const;
    bool HasExtraPoints() const;

    // Puts point k in use at the centre patch with curve points placed on the
    // curves as they are now, or takes it out of use. Indices 0 and 20 only
    // store the selection; indices outside 0..20 are ignored.
    void AddExtraPoint(int k);
    void RemoveExtraPoint(int k);

    // Moves the three curves at point k's level to the colour of patch n of
    // its lattice slot. False, and nothing changed, for an index outside
    // 0..20 or a patch number outside 1..91; indices 0 and 20 only store n.
    [[nodiscard]] bool SelectPatch(int k, int n);

    // Lays out slot k - 1 around its centre with the paper's standard or
    // detail step, as `stepChoice` says. In realignment mode the point's
    // choice is then kept for UndoRealignSelection and reset to the centre
    // patch.
    void RegenerateLattice(int k, StepChoice stepChoice);
    // The slot of every point selected under the filter is emptied around the
    // colour of its chosen patch, ready for a finer RegenerateLattice.
    void RecentreOnSelection(PointFilter filter);
    // Brings back the choice that the last realigning RegenerateLattice replaced.
    void UndoRealignSelection(int k);
    // Re-centres the slot of every point in use: on the paper's default colour
    // in adjustment mode, on the curves' colour at the point in realignment mode.
    void RefreshCentres();

    // Commit marks what was saved (RevertTo::Saved comes back to it and drops
    // the checkpoint); Checkpoint marks the state as a print page hands it on
    // (RevertTo::Checkpoint comes back to it).
    void Commit();
    void Checkpoint();
    void Revert(RevertTo to);

    // All points (or any filter value but MainOnly and ExtraOnly): every
    // channel's whole point set, returning the red curve's point count.
    // MainOnly: the points at the six base levels (0, the four main levels,
    // 255) at positions 0..5. ExtraOnly:
    // the points that are not at a main level, packed from position 0. Both
    // leave other positions as the caller set them and return the number of
    // points written for the last channel.
    int GetControlPoints(ChannelPoints& points, PointFilter filter) const;

    // Tables clamped to 0..255: the live ones, and those of the last load or commit.
    ChannelTables GetCurrentTables() const;
    ChannelTables GetCommittedTables() const;
    // [0] = 255, [k] = level(k).
    PointLevels GetPointLevels() const;
    // The current curves with the paper's monitor-D65 offsets added to their
    // points (the end points held at 0 and 255); the state is not changed.
    ChannelTables GetD65Tables() const;

    BalanceMode mode() const { return m_mode; }
    const PatchLattice& lattice() const { return m_lattice; }
    const PaperRecord& paper() const { return m_paper; }

private:
    static bool isPoint(int k) { return k >= 0 && k < PointCount; }
    static bool touchesCurves(int k) { return k >= 1 && k <= PointCount - 2; }
    static bool isMainPoint(int k);
    bool isMainLevel(int x) const;

    int level(int k) const;
    ChannelPoints defaultPoints() const;
    int centreComponent(int k, int channel) const;
    void setCentre(int k);
    int tableValueAt(int channel, int x) const;

    std::array<std::uint8_t, 6> m_baseLevels{};
    ChannelTables m_committedTables{};
    ChannelTables m_currentTables{};
    std::array<ChannelCurve, ChannelCount> m_curves{};
    PatchLattice m_lattice;
    BalanceMode m_mode = BalanceMode::Adjust;
    const PaperRecord& m_paper;
    Selections m_current{};
    Selections m_initial{};
    Selections m_checkpoint{};
    Selections m_previous{};
};
