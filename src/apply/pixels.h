#pragma once

// A picture's samples as the correction sees them, whatever file they came
// from: rows top to bottom, the samples of a pixel side by side (gray or red,
// green, blue, then any extra samples such as alpha), one byte each at 8 bits
// or one host-order 16-bit word each at 16 bits.

#include <cstddef>
#include <cstdint>
#include <vector>

struct Pixels
{
    int width = 0;
    int height = 0;
    int colorChannels = 0; // 1 (gray) or 3 (RGB)
    int extraChannels = 0; // carried through unchanged, e.g. alpha
    int bitDepth = 8;      // 8 or 16
    std::vector<std::uint8_t> bytes;

    int channels() const { return colorChannels + extraChannels; }
    std::size_t bytesPerSample() const { return bitDepth == 16 ? 2 : 1; }
    std::size_t rowBytes() const { return std::size_t(width) * std::size_t(channels()) * bytesPerSample(); }
    std::uint8_t* row(int y) { return bytes.data() + rowBytes() * std::size_t(y); }
    const std::uint8_t* row(int y) const { return bytes.data() + rowBytes() * std::size_t(y); }
    // Sizes `bytes` for the dimensions and layout already set.
    void allocate() { bytes.assign(rowBytes() * std::size_t(height), 0); }
};
