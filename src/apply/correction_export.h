#pragma once

// The final tables in the forms other colour tools read, as file text:
// - a calibration file in the CGATS text form of ArgyllCMS ("CAL", an output
//   device with RGB colour, 256 rows of RGB_I RGB_R RGB_G RGB_B from 0 to 1),
//   which its cctiff applies to pictures and its applycal folds into a
//   printer profile;
// - a 3D lookup table in the ".cube" form of photo editors and colour tools:
//   `size` points a side, red changing fastest, each point the three curves
//   at that point's levels. Between two table entries a point takes the
//   value on the straight line between them, as 16-bit samples do;
// - a 1D lookup table in the same form: the 256 entries of each table, which
//   is the correction exactly, for tools that take per-channel curves.
// Writing the text to a file is left to the caller.

#include "correction/correction_tables.h"

#include <string>
#include <vector>

class CorrectionExport
{
public:
    // A cube's reader interpolates between its points; at 33 a side a curved
    // table lands two levels off at some grays, at 65 within one.
    static constexpr int kDefaultCubeSize = 65;
    static constexpr int kSmallestCube = 2;
    // Beyond this a cube is hundreds of megabytes and many tools refuse it.
    static constexpr int kLargestCube = 129;

    static std::string calText(const ChannelTables& tables, const std::string& description);
    static std::string cubeText(const ChannelTables& tables, int size, const std::string& title);
    static std::string cube1dText(const ChannelTables& tables, const std::string& title);
};
