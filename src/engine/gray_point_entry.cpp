/*
 * Reads and writes the fields of a 16-byte gray point record in place: three little-endian 32-bit
 * integers at offsets 0, 4 and 8, and three colour bytes from offset 12.
 */
#include "engine/gray_point_entry.h"

#include "engine/little_endian.h"

#include <algorithm>

namespace {

constexpr std::size_t kLevelOffset = 0;
constexpr std::size_t kStandardStepOffset = 4;
constexpr std::size_t kDetailStepOffset = 8;
constexpr std::size_t kColourOffset = 12; // red, green, blue; byte 15 is unused

} // namespace

GrayPointEntry::GrayPointEntry(std::span<const std::uint8_t, kSize> bytes)
{
    // The span's fixed extent guarantees exactly 16 bytes, the size of m_bytes.
    std::copy(bytes.begin(), bytes.end(), m_bytes.begin());
}

std::int32_t GrayPointEntry::level() const
{
    return readLeInt32(m_bytes, kLevelOffset);
}

void GrayPointEntry::setLevel(std::int32_t level)
{
    // The signed level is stored as its 32-bit unsigned bit pattern, and level() reads it back as
    // signed.
    writeLe32(m_bytes, kLevelOffset, static_cast<std::uint32_t>(level));
}

std::int32_t GrayPointEntry::standardStep() const
{
    return readLeInt32(m_bytes, kStandardStepOffset);
}

void GrayPointEntry::setStandardStep(std::int32_t step)
{
    writeLe32(m_bytes, kStandardStepOffset, static_cast<std::uint32_t>(step));
}

std::int32_t GrayPointEntry::detailStep() const
{
    return readLeInt32(m_bytes, kDetailStepOffset);
}

void GrayPointEntry::setDetailStep(std::int32_t step)
{
    writeLe32(m_bytes, kDetailStepOffset, static_cast<std::uint32_t>(step));
}

std::uint8_t GrayPointEntry::defaultColour(int channel) const
{
    // Any channel outside 0..2 reads as 0 rather than reaching byte 15 or beyond.
    if (channel < 0 || channel > 2)
        return 0;
    return m_bytes[kColourOffset + static_cast<std::size_t>(channel)];
}

void GrayPointEntry::setDefaultColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // Byte 15 is left untouched.
    m_bytes[kColourOffset] = red;
    m_bytes[kColourOffset + 1] = green;
    m_bytes[kColourOffset + 2] = blue;
}
