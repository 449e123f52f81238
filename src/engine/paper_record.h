#pragma once

// One paper of a paper table: its key, its name as the paper list shows it,
// the 20 gray points of the paper and the per-level offsets of the
// monitor-D65 gray type. It is the 3460-byte record exactly as the file holds
// it, with accessors; reading files and choosing a record are left to
// PaperTable, and using the numbers to the balance state.

#include "engine/gray_point_entry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class PaperRecord
{
public:
    static constexpr std::size_t kSize = 3460;
    static constexpr std::size_t kNameSize = 64; // including the terminating NUL
    static constexpr int kEntryCount = 20;       // entry e is gray point 5(e + 1) %
    static constexpr int kLevelCount = 256;      // D65 offsets for levels 0..255
    static constexpr int kChannelCount = 3;      // red, green, blue

    PaperRecord() = default;
    explicit PaperRecord(std::span<const std::uint8_t, kSize> bytes);

    // Identifies the paper; adjustment files and the driver's media list use it.
    std::int32_t key() const;
    void setKey(std::int32_t key);

    // The name's bytes up to the first NUL, never more than the 64-byte field
    // even when a file leaves out the NUL. Bytes are in the Windows-1252 code
    // page, as the program's files store text; the page converts them.
    std::string name() const;
    // Refuses (false, record unchanged) a name of more than 63 bytes or one
    // holding a NUL, which could not be read back the same.
    [[nodiscard]] bool setName(std::string_view name);

    // Entry e = 0..19; any other e reads as an all-zero entry and is not written.
    GrayPointEntry entry(int e) const;
    [[nodiscard]] bool setEntry(int e, const GrayPointEntry& entry);

    // Signed offset added to a channel's output at input level x (0..255) for
    // the monitor-D65 gray type; channel 0 red, 1 green, 2 blue. Indices out
    // of range read as 0 and are not written.
    std::int16_t d65Offset(int level, int channel) const;
    bool setD65Offset(int level, int channel, std::int16_t offset);

    const std::array<std::uint8_t, kSize>& bytes() const { return m_bytes; }

private:
    std::array<std::uint8_t, kSize> m_bytes{};
};
