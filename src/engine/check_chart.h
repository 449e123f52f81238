#pragma once

// The blind second look at a reference chart: for each gray point the check
// chart prints the lattice the user picked from, around the same centre
// colour, but turned or mirrored by one of the hexagon's twelve symmetries
// and shifted by one or two steps, and numbered in a series of its own, so
// that neither a remembered place nor a remembered number can be picked
// again. It keeps those random choices and the first picks they were drawn
// for, maps a number typed off the check chart back to a colour of the first
// lattice and measures how far the two picks lie apart. Printing the chart,
// asking for the numbers and changing the balance state are left to others.

#include "engine/balance_state.h"
#include "engine/lattice_offset.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

class CheckChart
{
public:
    static constexpr int SymmetryCount = 12;
    static constexpr int PositionCount = 4;

    using Colour = std::array<std::uint8_t, 3>; // red, green, blue

    // One gray point of the chart, as it was drawn.
    struct Point
    {
        int grayPoint = 0;  // index 1..19
        int firstPatch = 0; // the patch of the first chart picked there
        // The first lattice: its centre colour, level and step.
        Colour centre{};
        int level = 0;
        std::int32_t step = 0;
        StepChoice stepChoice = StepChoice::Standard; // which of the paper's steps
        // The random choices: check patch n shows the first lattice at
        // turn(symmetry, OffsetOf(n)) + shift.
        int symmetry = 0;
        LatticeOffset shift;
    };

    // What a number typed for one box of the second look stands for.
    enum class Reading
    {
        Patch,           // a patch of this point's check lattice
        Empty,           // nothing typed
        ReferenceNumber, // a number of the reference charts' series
        OtherPoint,      // a check number of another point of this chart
        OutOfRange,      // no patch of the chart has this number
    };
    struct NumberReading
    {
        Reading reading = Reading::Empty;
        int checkPatch = 0; // 1..91 for Reading::Patch
        int otherBox = -1;  // the box whose point the number belongs to
    };

    // How far apart the two picks of one gray point lie.
    enum class Verdict
    {
        Same,       // the same colour
        Neighbours, // one lattice step: as sure as the lattice is fine
        Apart,      // two steps or more: look again, or realign
    };
    struct Comparison
    {
        int grayPoint = 0;
        int level = 0;      // the point's input level
        int firstPatch = 0; // the patch picked on the first chart
        LatticeOffset first;
        LatticeOffset second;
        Colour firstColour{};
        Colour secondColour{};
        int steps = 0;
        // The second pick's patch of the first lattice; 0 when it lies
        // outside, where only a realignment reaches it.
        int secondPatch = 0;
        Verdict verdict = Verdict::Same;
    };

    // A chart for the points `state` has in use under `filter` (at most the
    // four darkest, as the reference charts show them), each turned and
    // shifted at random so that the patch picked first stays on the chart
    // and the old centre leaves the middle.
    static CheckChart Draw(const BalanceState& state, PointFilter filter, std::mt19937& random);

    // A chart of the given points, darkest first, for the tests.
    explicit CheckChart(std::vector<Point> points = {});

    // The points darkest first: box b of the second look, chart position 3 - b.
    const std::vector<Point>& points() const { return m_points; }
    bool isEmpty() const { return m_points.empty(); }

    // The number check patch 1..91 of box b carries: 100 x (7 - b) + n,
    // a series no reference chart prints.
    static int checkNumber(int box, int checkPatch);
    NumberReading read(int box, int number) const;

    // The first lattice's offset that check patch 1..91 of box b shows, and
    // its colour, inside the first hexagon or beyond it.
    LatticeOffset offsetOf(int box, int checkPatch) const;
    Colour colourOf(int box, int checkPatch) const;
    // The check patch showing the first lattice's `offset`, or 0 off the chart.
    int checkPatchOf(int box, const LatticeOffset& offset) const;

    Comparison compare(int box, int checkPatch) const;

    // Whether the state's lattices are still those the chart was drawn from
    // (the same centres and steps at the same levels): a second pick can
    // only be taken into the lattice it was mapped to.
    bool matches(const BalanceState& state) const;

    // Symmetry s of the hexagon: s % 6 chooses an order of the channels and
    // s / 6 whether the offset is mirrored through the centre as well.
    static LatticeOffset turn(int symmetry, const LatticeOffset& offset);
    static LatticeOffset turnBack(int symmetry, const LatticeOffset& offset);
    // The shifts of one and two steps, eighteen in all.
    static const std::vector<LatticeOffset>& shifts();

private:
    static Point base(const BalanceState& state, int k);

    std::vector<Point> m_points;
};
