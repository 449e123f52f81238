/*
 * Reads and writes a paper's fields in its own copy of the record's bytes, at fixed offsets: the
 * key at 0, the 64-byte name at 4, the gray point entries from 68 and the D65 offsets from 388.
 * Each indexed accessor checks its indices before computing an offset. Out-of-range reads give
 * zero values, and out-of-range writes report false.
 */
#include "engine/paper_record.h"

#include "engine/little_endian.h"

#include <algorithm>

namespace {

constexpr std::size_t kKeyOffset = 0;
constexpr std::size_t kNameOffset = 4;
constexpr std::size_t kEntriesOffset = 68;
constexpr std::size_t kD65Offset = 388;
// Each level holds three 4-byte fields; only their first two bytes are used.
constexpr std::size_t kD65LevelStride = 12;
// Within a level, channel c starts at byte 4c, and only the low two bytes of each field are read
// or written.
constexpr std::size_t kD65ChannelStride = 4;

bool validEntry(int e)
{
    return e >= 0 && e < PaperRecord::kEntryCount;
}

bool validD65Index(int level, int channel)
{
    return level >= 0 && level < PaperRecord::kLevelCount && channel >= 0 &&
           channel < PaperRecord::kChannelCount;
}

std::size_t entryOffset(int e)
{
    return kEntriesOffset + static_cast<std::size_t>(e) * GrayPointEntry::kSize;
}

std::size_t d65FieldOffset(int level, int channel)
{
    // For example, level 10, channel 2 is at 388 + 120 + 8 = 516, and level 255, channel 2 ends at
    // byte 3458, inside the 3460-byte record.
    return kD65Offset + static_cast<std::size_t>(level) * kD65LevelStride +
           static_cast<std::size_t>(channel) * kD65ChannelStride;
}

} // namespace

PaperRecord::PaperRecord(std::span<const std::uint8_t, kSize> bytes)
{
    std::copy(bytes.begin(), bytes.end(), m_bytes.begin());
}

std::int32_t PaperRecord::key() const
{
    return readLeInt32(m_bytes, kKeyOffset);
}

void PaperRecord::setKey(std::int32_t key)
{
    writeLe32(m_bytes, kKeyOffset, static_cast<std::uint32_t>(key));
}

std::string PaperRecord::name() const
{
    const auto field = std::span(m_bytes).subspan(kNameOffset, kNameSize);
    // With no NUL in the field, end is the field's end, so all 64 bytes are returned.
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return std::string(field.begin(), end);
}

bool PaperRecord::setName(std::string_view name)
{
    if (name.size() >= kNameSize || name.find('\0') != std::string_view::npos)
        return false;
    const auto field = std::span(m_bytes).subspan(kNameOffset, kNameSize);
    // Zeroing the whole field first keeps no bytes of a longer previous name after the new one,
    // and leaves at least one NUL.
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    std::copy(name.begin(), name.end(), field.begin());
    return true;
}

GrayPointEntry PaperRecord::entry(int e) const
{
    if (!validEntry(e))
        return {};
    return GrayPointEntry(
        std::span(m_bytes).subspan(entryOffset(e)).first<GrayPointEntry::kSize>());
}

bool PaperRecord::setEntry(int e, const GrayPointEntry& entry)
{
    if (!validEntry(e))
        return false;
    std::copy(entry.bytes().begin(), entry.bytes().end(), m_bytes.begin() + entryOffset(e));
    return true;
}

std::int16_t PaperRecord::d65Offset(int level, int channel) const
{
    if (!validD65Index(level, channel))
        return 0;
    return readLeInt16(m_bytes, d65FieldOffset(level, channel));
}

bool PaperRecord::setD65Offset(int level, int channel, std::int16_t offset)
{
    if (!validD65Index(level, channel))
        return false;
    // The cast keeps the two's-complement bits, and readLeInt16 casts them back, so -3 is stored
    // as 0xFFFD and reads back as -3.
    writeLe16(m_bytes, d65FieldOffset(level, channel), static_cast<std::uint16_t>(offset));
    return true;
}
