#include "apply/picture_correction.h"

#include <cstring>

namespace {

constexpr std::uint32_t kWideTop = 65535;

// A 16-bit level lies at level * 255 / 65535 on the 8-bit scale: between
// entries `low` and `low + 1`, `fraction` / 65535 of the way. Both scales
// share their ends (65535 = 255 * 257), so a straight table stays straight.
std::uint16_t interpolate(const ChannelTable& table, std::uint32_t level)
{
    const std::uint32_t scaled = level * 255;
    const std::uint32_t low = scaled / kWideTop;
    const std::uint64_t fraction = scaled % kWideTop;
    const std::uint64_t from = table[low];
    const std::uint64_t to = low < 255 ? table[low + 1] : from;
    const std::uint64_t value = (from * (kWideTop - fraction) + to * fraction) * 257;
    return std::uint16_t((value + kWideTop / 2) / kWideTop);
}

} // namespace

PictureCorrection::PictureCorrection(const CorrectionTables& tables) : m_tables(tables)
{
    for (int c = 0; c < kChannelCount; ++c) {
        m_wide[c].resize(kWideTop + 1);
        for (std::uint32_t level = 0; level <= kWideTop; ++level)
            m_wide[c][level] = interpolate(m_tables.tables()[c], level);
    }
}

void PictureCorrection::apply(Pixels& pixels) const
{
    if (pixels.bitDepth == 16)
        applySixteen(pixels);
    else
        applyEight(pixels);
    pixels.colorChannels = 3;
}

void PictureCorrection::applyEight(Pixels& pixels) const
{
    // The printer's own loop serves plain RGB as it is, in place.
    if (pixels.colorChannels == 3 && pixels.extraChannels == 0) {
        m_tables.apply(pixels.bytes);
        return;
    }
    const ChannelTables& t = m_tables.tables();
    const int in = pixels.channels();
    const int out = 3 + pixels.extraChannels;
    const std::size_t count = std::size_t(pixels.width) * std::size_t(pixels.height);
    Pixels::Bytes result(count * std::size_t(out));
    const std::uint8_t* s = pixels.bytes.data();
    std::uint8_t* d = result.data();
    const int green = pixels.colorChannels == 3 ? 1 : 0;
    const int blue = pixels.colorChannels == 3 ? 2 : 0;
    for (std::size_t i = 0; i < count; ++i, s += in, d += out) {
        d[0] = t[0][s[0]];
        d[1] = t[1][s[green]];
        d[2] = t[2][s[blue]];
        for (int e = 0; e < pixels.extraChannels; ++e)
            d[3 + e] = s[pixels.colorChannels + e];
    }
    pixels.bytes = std::move(result);
}

void PictureCorrection::applySixteen(Pixels& pixels) const
{
    const int in = pixels.channels();
    const int out = 3 + pixels.extraChannels;
    const std::size_t count = std::size_t(pixels.width) * std::size_t(pixels.height);
    std::vector<std::uint16_t> source(count * std::size_t(in));
    std::memcpy(source.data(), pixels.bytes.data(), source.size() * 2);
    std::vector<std::uint16_t> result(count * std::size_t(out));
    const std::uint16_t* s = source.data();
    std::uint16_t* d = result.data();
    const int green = pixels.colorChannels == 3 ? 1 : 0;
    const int blue = pixels.colorChannels == 3 ? 2 : 0;
    for (std::size_t i = 0; i < count; ++i, s += in, d += out) {
        d[0] = m_wide[0][s[0]];
        d[1] = m_wide[1][s[green]];
        d[2] = m_wide[2][s[blue]];
        for (int e = 0; e < pixels.extraChannels; ++e)
            d[3 + e] = s[pixels.colorChannels + e];
    }
    pixels.bytes.resize(result.size() * 2);
    std::memcpy(pixels.bytes.data(), result.data(), pixels.bytes.size());
}
