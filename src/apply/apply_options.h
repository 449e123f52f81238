#pragma once

// The command line of quillmere-apply, taken apart:
//   (--model MODEL | --file FILE.ton) [--export-cal OUT.cal]
//   [--export-cube OUT.cube [--size N | --cube-1d]] [--export-hald OUT.png [--level N]]
//   [IN OUT | IN... OUTDIR]
// plus --help and --version. An option's value may follow it or be joined
// with "=". What the values name is checked when the command runs.

#include <string>
#include <vector>

struct ApplyOptions
{
    bool help = false;
    bool version = false;
    std::string model;
    std::string balanceFile;
    std::string calPath;
    std::string cubePath;
    int cubeSize = 0;                // 0: the default size
    bool cubeOneDimensional = false; // a LUT_1D_SIZE table rather than a 3D one
    std::string haldPath;
    int haldLevel = 0;                 // 0: the default level
    std::vector<std::string> pictures; // the inputs, then the output or its folder

    // The options of `arguments` (without the program's name); false with
    // `error` set when they do not make a command.
    static bool parse(const std::vector<std::string>& arguments, ApplyOptions& options,
                      std::string& error);
};
