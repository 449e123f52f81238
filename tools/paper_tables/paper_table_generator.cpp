// Writes the paper tables shipped in the working folder: one per printer model
// that has papers of its own ("Lumen 7000") and the generic "OtherPrinter"
// table for every other model. Usage: paper_table_generator <output folder>.
//
// The records are made with the engine's own PaperRecord and PaperTable
// definitions, so the program and its data can never disagree on the format.
//
// How the numbers are chosen. Every paper is described by a handful of
// physical traits (PaperDesign below), and the 20 gray points, the steps, the
// default colours and the D65 offsets all follow from those by the formulas
// here, so the tables are smooth and reproducible to the byte:
//
// - Level. Entry e is the gray point p = 5(e + 1) %. On an ideal paper that
//   gray sits at the input level 255 × (1 − p). Absorbent papers spread the
//   ink (dot gain), so the same visual gray is reached with a lighter input;
//   the paper's dot-gain exponent g >= 1 lifts the curve:
//   level = round(255 × (1 − p)^(1/g)). Levels fall strictly from light to
//   dark and the 100 % point is always level 0.
// - Standard step. The patch lattice turns a step into a patch spacing of
//   f = step × (255 − level) / 25600 output units. We want a spacing that a
//   viewer can just tell apart at each gray: about 1.2 units in the light
//   grays, where a cast shows most, rising to 2.8 in the deep shadows, where
//   the eye needs more; matte and fine-art papers mute the ink, so their
//   spacing is scaled up. The step is that spacing solved back for the level.
// - Detail step. Four tenths of the standard step, so a realignment chart
//   lays a finer lattice over the patch chosen on the standard chart.
// - Default colour. The neutral gray (level, level, level) nudged by the
//   paper's typical cast at mid-gray, fading to nothing at white and black
//   (a sine over p): glossy resin papers lean magenta, so green is raised;
//   matte coatings lean warm, so red is lowered; cotton papers have a warm
//   base, so blue is raised. The nudges sum to about zero so that the gray's
//   lightness stays where the level puts it.
// - D65 offsets. A monitor at D65 shows a bluer white than a print under
//   the usual viewing light, so matching it asks the print for a little less
//   red and more blue; the offset of each channel is a sine bump over the
//   input level, a few units at most at mid-gray and zero at both ends, and
//   warmer paper bases need a little more.

#include "engine/gray_point_entry.h"
#include "engine/little_endian.h"
#include "engine/paper_record.h"
#include "engine/paper_table.h"
#include "engine/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct PaperDesign
{
    std::int32_t key;
    const char* name;
    double dotGain;                 // exponent g of the level curve, 1 = none
    double spacingScale;            // how much wider than a glossy paper's spacing
    std::array<double, 3> cast;     // default colour nudge at mid-gray (R, G, B)
    std::array<double, 3> d65Shift; // D65 offset at mid-level (R, G, B)
};

struct TableDesign
{
    const char* name;
    std::vector<PaperDesign> papers;
};

// Keys are also the media numbers the printer driver knows the papers by.
const TableDesign kTables[] = {
    {"Lumen 7000",
     {
         {1, "Papel Brillo Premium", 1.00, 1.00, {-1, 2, -1}, {-3, 0, 3}},
         {2, "Papel Mate Extra", 1.08, 1.15, {-2, 1, 1}, {-3, -1, 4}},
         {3, "Papel Bellas Artes Texturado", 1.12, 1.25, {-1, -1, 2}, {-4, -1, 5}},
         // No particular paper: what the default gray balance file and a
         // test print without a gray balance file are made for.
         {999, "General", 1.00, 1.00, {0, 0, 0}, {-3, 0, 3}},
     }},
    // The generic table serves printers we know nothing about: neutral
    // defaults and a slightly wider spacing, so that the first chart still
    // brackets a printer whose cast is larger than our own models'.
    {"OtherPrinter",
     {
         {999, "General", 1.00, 1.10, {0, 0, 0}, {-3, 0, 3}},
         {1, "Papel Brillo", 1.00, 1.10, {-1, 2, -1}, {-3, 0, 3}},
         {2, "Papel Mate", 1.08, 1.25, {-2, 1, 1}, {-3, -1, 4}},
     }},
};

std::uint8_t clampToByte(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

GrayPointEntry grayPoint(const PaperDesign& paper, int e)
{
    const double p = 0.05 * (e + 1);
    const int level = roundHalfAway(255.0 * std::pow(1.0 - p, 1.0 / paper.dotGain));
    const double spacing = paper.spacingScale * (1.2 + 1.6 * p);
    const int standard = roundHalfAway(spacing * 25600.0 / (255 - level));
    const double fade = std::sin(std::numbers::pi * p);

    GrayPointEntry entry;
    entry.setLevel(level);
    entry.setStandardStep(standard);
    entry.setDetailStep(roundHalfAway(0.4 * standard));
    entry.setDefaultColour(clampToByte(level + roundHalfAway(paper.cast[0] * fade)),
                           clampToByte(level + roundHalfAway(paper.cast[1] * fade)),
                           clampToByte(level + roundHalfAway(paper.cast[2] * fade)));
    return entry;
}

bool makeRecord(const PaperDesign& paper, PaperRecord& record)
{
    record.setKey(paper.key);
    if (!record.setName(paper.name))
        return false;
    for (int e = 0; e < PaperRecord::kEntryCount; ++e) {
        if (!record.setEntry(e, grayPoint(paper, e)))
            return false;
    }
    for (int x = 0; x < PaperRecord::kLevelCount; ++x) {
        const double bump = std::sin(std::numbers::pi * x / 255.0);
        for (int ch = 0; ch < PaperRecord::kChannelCount; ++ch)
            record.setD65Offset(
                x, ch,
                static_cast<std::int16_t>(roundHalfAway(paper.d65Shift[std::size_t(ch)] * bump)));
    }
    return true;
}

bool writeTable(const std::filesystem::path& folder, const TableDesign& table)
{
    std::vector<std::uint8_t> bytes(PaperTable::kRecordsOffset, 0);
    // The header is not read by the program; a line of text helps whoever
    // looks at the file.
    const std::string note = std::string("Quillmere paper table: ") + table.name;
    std::copy_n(note.begin(), std::min(note.size(), PaperTable::kHeaderSize - 1), bytes.begin());
    writeLe32(bytes, PaperTable::kCountOffset, static_cast<std::uint32_t>(table.papers.size()));
    for (const PaperDesign& paper : table.papers) {
        PaperRecord record;
        if (!makeRecord(paper, record)) {
            std::fprintf(stderr, "paper name too long: %s\n", paper.name);
            return false;
        }
        bytes.insert(bytes.end(), record.bytes().begin(), record.bytes().end());
    }

    const std::filesystem::path path =
        folder / (std::string(table.name) + std::string(PaperTable::kExtension));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::filesystem::remove(path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const TableDesign& table : kTables) {
        if (!writeTable(folder, table))
            return 1;
    }
    return 0;
}
