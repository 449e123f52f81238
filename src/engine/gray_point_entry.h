#pragma once

// One gray point of a paper as the paper table stores it: the input level at
// which the point sits, the two lattice step sizes (standard and detail) and
// the colour that is expected to print neutral there before any adjustment.
// It is the 16-byte record itself; interpreting the numbers is left to the
// balance state and the patch lattice, and nothing here validates them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class GrayPointEntry
{
public:
    static constexpr std::size_t kSize = 16;

    GrayPointEntry() = default;
    explicit GrayPointEntry(std::span<const std::uint8_t, kSize> bytes);

    // Input level 0..255 of the gray point; lower for darker points.
    std::int32_t level() const;
    void setLevel(std::int32_t level);

    // Lattice step used with step choice 0.
    std::int32_t standardStep() const;
    void setStandardStep(std::int32_t step);

    // Lattice step used with step choice 1, the finer one.
    std::int32_t detailStep() const;
    void setDetailStep(std::int32_t step);

    // Default centre colour; channel 0 red, 1 green, 2 blue, anything else 0.
    std::uint8_t defaultColour(int channel) const;
    void setDefaultColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    const std::array<std::uint8_t, kSize>& bytes() const { return m_bytes; }

private:
    std::array<std::uint8_t, kSize> m_bytes{};
};
