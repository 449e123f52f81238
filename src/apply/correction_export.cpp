/*
 * Builds the text of three export formats from the channel tables, whose 0..255 entries are
 * divided by 255 to give values from 0 to 1. calText and cube1dText write all 256 entries of each
 * channel, one row per level. cubeText samples each curve at `size` evenly spaced levels through
 * curveAt, formats those values once and repeats them across the grid. Titles and descriptions go
 * through quoted, so they cannot break the quoting.
 */
#include "apply/correction_export.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace {

// A description or title goes between double quotes; a quote in it would
// end the text early.
std::string quoted(std::string text)
{
    // E.g. the title 'a "b"' is written as "a 'b'"; line breaks become quotes too, so the entry
    // stays on one line.
    for (char& c : text) {
        if (c == '"' || c == '\n' || c == '\r')
            c = '\'';
    }
    return '"' + text + '"';
}

std::string creationTime()
{
    // Local time through the POSIX localtime_r, formatted the way ctime formats it.
    const std::time_t now = std::time(nullptr);
    char text[64];
    std::tm parts{};
    localtime_r(&now, &parts);
    std::strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y", &parts);
    return text;
}

// The curve of `table` at `level` on the 0..255 scale, possibly between two
// entries, as a fraction of full scale.
double curveAt(const ChannelTable& table, double level)
{
    // Clamped so the top level reads entry 255 and never an index past the end. Level 127.5 gives
    // low 127 and fraction 0.5, so the midpoint of entries 127 and 128, over 255.
    const int low = level >= 255 ? 255 : int(level);
    const double fraction = level - low;
    const double to = low < 255 ? table[std::size_t(low) + 1] : table[255];
    return (table[std::size_t(low)] * (1 - fraction) + to * fraction) / 255.0;
}

} // namespace

std::string CorrectionExport::calText(const ChannelTables& tables, const std::string& description)
{
    std::string text = "CAL    \n\n";
    text += "DESCRIPTOR " + quoted(description) + "\n";
    text += "ORIGINATOR \"quillmere-apply\"\n";
    text += "CREATED " + quoted(creationTime()) + "\n";
    text += "KEYWORD \"DEVICE_CLASS\"\nDEVICE_CLASS \"OUTPUT\"\n";
    text += "KEYWORD \"COLOR_REP\"\nCOLOR_REP \"RGB\"\n\n";
    text += "NUMBER_OF_FIELDS 4\nBEGIN_DATA_FORMAT\nRGB_I RGB_R RGB_G RGB_B\nEND_DATA_FORMAT\n\n";
    text += "NUMBER_OF_SETS 256\nBEGIN_DATA\n";
    char row[128];
    // RGB_I is the input level from 0 to 1, and the other three are each table's entry at that
    // level, scaled the same way.
    for (std::size_t level = 0; level < 256; ++level) {
        std::snprintf(row, sizeof row, "%.6f %.6f %.6f %.6f\n", double(level) / 255.0,
                      tables[0][level] / 255.0, tables[1][level] / 255.0, tables[2][level] / 255.0);
        text += row;
    }
    text += "END_DATA\n";
    return text;
}

std::string CorrectionExport::cubeText(const ChannelTables& tables, int size,
                                       const std::string& title)
{
    std::string text = "TITLE " + quoted(title) + "\n";
    text += "LUT_3D_SIZE " + std::to_string(size) + "\n";
    text += "DOMAIN_MIN 0.0 0.0 0.0\nDOMAIN_MAX 1.0 1.0 1.0\n";
    // Each channel's curve at the grid's levels, worked out once.
    std::array<std::vector<std::string>, kChannelCount> values;
    char number[32];
    for (int c = 0; c < kChannelCount; ++c) {
        for (int i = 0; i < size; ++i) {
            // Point i lies at level 255·i/(size-1); with 65 points, i = 1 lands at about 3.98,
            // between entries 3 and 4. kSmallestCube keeps size - 1 from being zero.
            std::snprintf(number, sizeof number, "%.6f",
                          curveAt(tables[c], 255.0 * i / (size - 1)));
            values[c].emplace_back(number);
        }
    }
    // About 27 bytes per line: three numbers of eight characters like "0.123456", plus two blanks
    // and a newline.
    text.reserve(text.size() + std::size_t(size) * size * size * 27);
    // Blue outermost and red innermost, so red changes fastest from line to line.
    for (int b = 0; b < size; ++b) {
        for (int g = 0; g < size; ++g) {
            for (int r = 0; r < size; ++r) {
                text += values[0][r];
                text += ' ';
                text += values[1][g];
                text += ' ';
                text += values[2][b];
                text += '\n';
            }
        }
    }
    return text;
}

std::string CorrectionExport::cube1dText(const ChannelTables& tables, const std::string& title)
{
    std::string text = "TITLE " + quoted(title) + "\n";
    text += "LUT_1D_SIZE 256\n";
    text += "DOMAIN_MIN 0.0 0.0 0.0\nDOMAIN_MAX 1.0 1.0 1.0\n";
    char row[96];
    // The 1D table needs no interpolation: each row holds the three entries at one level exactly.
    for (std::size_t level = 0; level < 256; ++level) {
        std::snprintf(row, sizeof row, "%.6f %.6f %.6f\n", tables[0][level] / 255.0,
                      tables[1][level] / 255.0, tables[2][level] / 255.0);
        text += row;
    }
    return text;
}
