#pragma once

// Where a patch lies from its lattice's centre, as the differences it makes
// in red, green and blue, counted in the lattice's step: a step towards blue
// is (-1, -1, +2), one towards red (+2, -1, -1). The three always sum to
// zero and leave the same remainder modulo three, so that the turns and
// mirrorings of the hexagon are the swaps of the channels with or without a
// change of sign. Colours are the patch lattice's business.

#include <algorithm>
#include <cstdlib>

struct LatticeOffset
{
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const LatticeOffset&, const LatticeOffset&) = default;
    friend LatticeOffset operator+(const LatticeOffset& a, const LatticeOffset& b)
    {
        return {a.red + b.red, a.green + b.green, a.blue + b.blue};
    }
    friend LatticeOffset operator-(const LatticeOffset& a, const LatticeOffset& b)
    {
        return {a.red - b.red, a.green - b.green, a.blue - b.blue};
    }

    // How many lattice steps lead from the centre here: 0 for the centre, 1
    // for its six neighbours, 5 for the border of a printed hexagon.
    int steps() const
    {
        return std::max({std::abs(red - green), std::abs(green - blue), std::abs(blue - red)}) / 3;
    }
};
