/*
 * Builds a 65536-entry 16-bit table for each channel by interpolating its 8-bit table once, at
 * construction. apply sizes `out` for three colour channels plus the input's extra ones, then
 * dispatches by bit depth. Plain 8-bit RGB is copied and handed to CorrectionTables::apply whole.
 * Other layouts are corrected pixel by pixel, using the 8-bit tables or the wide ones.
 */
#include "apply/picture_correction.h"

#include <cstring>

namespace {

constexpr std::uint32_t kWideTop = 65535;

// A 16-bit level lies at level * 255 / 65535 on the 8-bit scale: between
// entries `low` and `low + 1`, `fraction` / 65535 of the way. Both scales
// share their ends (65535 = 255 * 257), so a straight table stays straight.
std::uint16_t interpolate(const ChannelTable& table, std::uint32_t level)
{
    // Level 32768 gives scaled 8355840, low 127 and fraction 32895: about halfway between entries
    // 127 and 128.
    const std::uint32_t scaled = level * 255;
    const std::uint32_t low = scaled / kWideTop;
    const std::uint64_t fraction = scaled % kWideTop;
    const std::uint64_t from = table[low];
    // At level 65535, low is 255 and there is no next entry, so the top entry is used for both
    // ends.
    const std::uint64_t to = low < 255 ? table[low + 1] : from;
    // Multiplying by 257 maps the 8-bit line onto 16 bits, and adding kWideTop / 2 rounds. Entry
    // 255 at the top gives 255 * 257 = 65535.
    const std::uint64_t value = (from * (kWideTop - fraction) + to * fraction) * 257;
    return std::uint16_t((value + kWideTop / 2) / kWideTop);
}

} // namespace

PictureCorrection::PictureCorrection(const CorrectionTables& tables) : m_tables(tables)
{
    for (int c = 0; c < kChannelCount; ++c) {
        // One entry for every 16-bit level, 0 to 65535.
        m_wide[c].resize(kWideTop + 1);
        for (std::uint32_t level = 0; level <= kWideTop; ++level)
            m_wide[c][level] = interpolate(m_tables.tables()[c], level);
    }
}

void PictureCorrection::apply(const Pixels& in, Pixels& out) const
{
    out.width = in.width;
    out.height = in.height;
    out.colorChannels = 3;
    out.extraChannels = in.extraChannels;
    out.bitDepth = in.bitDepth;
    out.bytes.resize(out.rowBytes() * std::size_t(out.height));
    if (in.bitDepth == 16)
        applySixteen(in, out);
    else
        applyEight(in, out);
}

void PictureCorrection::applyEight(const Pixels& in, Pixels& out) const
{
    // The printer's own loop serves plain RGB as it is.
    if (in.colorChannels == 3 && in.extraChannels == 0) {
        std::memcpy(out.bytes.data(), in.bytes.data(), out.bytes.size());
        m_tables.apply(out.bytes);
        return;
    }
    const ChannelTables& t = m_tables.tables();
    const int from = in.channels();
    const int to = out.channels();
    const std::size_t count = std::size_t(in.width) * std::size_t(in.height);
    const std::uint8_t* s = in.bytes.data();
    std::uint8_t* d = out.bytes.data();
    // With one colour channel, green and blue read offset 0 as well, so all three tables see the
    // same gray sample.
    const int green = in.colorChannels == 3 ? 1 : 0;
    const int blue = in.colorChannels == 3 ? 2 : 0;
    // The strides can differ: gray plus alpha is 2 bytes in and 4 bytes out.
    for (std::size_t i = 0; i < count; ++i, s += from, d += to) {
        d[0] = t[0][s[0]];
        d[1] = t[1][s[green]];
        d[2] = t[2][s[blue]];
        for (int e = 0; e < in.extraChannels; ++e)
            d[3 + e] = s[in.colorChannels + e];
    }
}

void PictureCorrection::applySixteen(const Pixels& in, Pixels& out) const
{
    // The samples are host-order words in a byte buffer: they are moved
    // with memcpy, which the compiler turns into plain loads and stores.
    const auto load = [](const std::uint8_t* at) {
        std::uint16_t value;
        std::memcpy(&value, at, 2);
        return value;
    };
    const std::size_t from = 2 * std::size_t(in.channels());
    const std::size_t to = 2 * std::size_t(out.channels());
    const std::size_t count = std::size_t(in.width) * std::size_t(in.height);
    const std::uint8_t* s = in.bytes.data();
    std::uint8_t* d = out.bytes.data();
    // These are byte offsets, two for each sample; gray reads offset 0 for all three channels.
    const std::size_t green = in.colorChannels == 3 ? 2 : 0;
    const std::size_t blue = in.colorChannels == 3 ? 4 : 0;
    const std::size_t extraBytes = 2 * std::size_t(in.extraChannels);
    const std::size_t extraAt = 2 * std::size_t(in.colorChannels);
    for (std::size_t i = 0; i < count; ++i, s += from, d += to) {
        const std::uint16_t corrected[3] = {m_wide[0][load(s)], m_wide[1][load(s + green)],
                                            m_wide[2][load(s + blue)]};
        // The corrected words are written in host order, the same order they were read in.
        std::memcpy(d, corrected, 6);
        if (extraBytes)
            std::memcpy(d + 6, s + extraAt, extraBytes);
    }
}
