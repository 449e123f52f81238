#pragma once

// The gray balance correction as the printer applies it: three 256-entry
// lookups, one per colour channel, over 8-bit RGB pixels, changed in place.
// Which tables are in force is left to CorrectionLookup, and how the pixels
// arrive (a raster stream, the picture of a sheet) to the callers.

#include "files/record_point.h"

#include <cstdint>
#include <span>

class CorrectionTables
{
public:
    // Channels 0, 1 and 2 are red, green and blue.
    explicit CorrectionTables(const ChannelTables& tables) : m_tables(tables) {}

    const ChannelTables& tables() const { return m_tables; }

    // Replaces each whole pixel of `rgb` (three bytes: red, green, blue) by
    // the table entries at its levels. Bytes after the last whole pixel are
    // left as they are.
    void apply(std::span<std::uint8_t> rgb) const;

private:
    ChannelTables m_tables;
};
