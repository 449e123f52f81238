#pragma once

// The colours of the ring-around that checks a gray balance by eye months
// after it was made: for each of the four main gray points, the gray as the
// correction in force prints it (number 0) and its six neighbours one
// standard lattice step towards green, cyan, blue, magenta, red and yellow
// (numbers 1 to 6). The neighbours are the lattice's own nearest patches, so
// a neighbour chosen here is a patch of the realignment chart as well.
// Laying the patches out on a sheet, and reading the tables in force, are
// left to the print side.

#include "engine/paper_record.h"

#include <algorithm>
#include <array>
#include <cstdint>

class RingAround
{
public:
    static constexpr int PatchCount = 7; // the centre and its six neighbours
    static constexpr int PointCount = 4; // the main gray points

    using Rgb = std::array<std::uint8_t, 3>;
    // Output byte per input level, red, green and blue: the final tables of
    // the correction in force.
    using Tables = std::array<std::array<std::uint8_t, 256>, 3>;

    // Numbers 0..6 on the sheet: the centre, then the neighbours clockwise
    // from the top left as the lattice chart has its corners.
    enum class Direction : int
    {
        Centre = 0,
        Green = 1,
        Cyan = 2,
        Blue = 3,
        Magenta = 4,
        Red = 5,
        Yellow = 6,
    };

    struct Point
    {
        int grayPoint = 0; // index k: 5k % gray
        int level = 0;     // the paper's input level of the point
        std::array<Rgb, PatchCount> patches{};
    };

    // The lattice patch number (1..91) of each number on the sheet: the
    // centre 46 and the six patches around it.
    static int latticePatch(Direction direction);

    // The hue a gray has drifted towards when the neighbour of `direction`
    // looks neutral in its place: the one across the ring (green and
    // magenta, cyan and red, blue and yellow). The centre is its own.
    static Direction opposite(Direction direction);

    // The ring-around of the four main points of `paper` under `finals`.
    static std::array<Point, PointCount> make(const PaperRecord& paper, const Tables& finals);
};
