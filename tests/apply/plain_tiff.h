#pragma once

// Writes a large uncompressed RGB TIFF row by row, without holding the
// picture in memory, for the tests and the benchmark that need pictures of
// tens or hundreds of megapixels: the header, then one strip of rows that
// `fill` makes, then the directory. Smooth gradients with a little texture,
// like a photograph's, unless the caller fills the rows otherwise.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

inline bool writePlainTiff(const std::string& path, int width, int height, int depth)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const std::uint64_t bytesPerSample = depth == 16 ? 2 : 1;
    const std::uint64_t rowBytes = std::uint64_t(width) * 3 * bytesPerSample;
    const std::uint64_t dataBytes = rowBytes * std::uint64_t(height);
    std::vector<std::uint8_t> out;
    const auto u16 = [&](std::uint32_t v) {
        out.push_back(std::uint8_t(v));
        out.push_back(std::uint8_t(v >> 8));
    };
    const auto u32 = [&](std::uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    // Header; the directory follows the samples; BitsPerSample's three
    // values lie after the directory.
    out = {'I', 'I', 42, 0};
    const std::uint64_t directory = 8 + dataBytes;
    u32(std::uint32_t(directory));
    bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    std::vector<std::uint8_t> row(rowBytes);
    for (int y = 0; ok && y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t values[3] = {
                std::uint32_t(std::uint64_t(x) * 65535 / std::uint64_t(width)),
                std::uint32_t(std::uint64_t(y) * 65535 / std::uint64_t(height)),
                std::uint32_t((x + y + (x * 7 + y * 13) % 17) * 37 % 65536)};
            for (int c = 0; c < 3; ++c) {
                if (depth == 16) {
                    row[6 * std::size_t(x) + 2 * std::size_t(c)] = std::uint8_t(values[c]);
                    row[6 * std::size_t(x) + 2 * std::size_t(c) + 1] = std::uint8_t(values[c] >> 8);
                } else {
                    row[3 * std::size_t(x) + std::size_t(c)] = std::uint8_t(values[c] >> 8);
                }
            }
        }
        ok = std::fwrite(row.data(), 1, row.size(), file) == row.size();
    }
    out.clear();
    const std::uint32_t entries[][4] = {
        {256, 4, 1, std::uint32_t(width)},
        {257, 4, 1, std::uint32_t(height)},
        {258, 3, 3, std::uint32_t(directory + 2 + 10 * 12 + 4)},
        {259, 3, 1, 1},
        {262, 3, 1, 2},
        {273, 4, 1, 8},
        {277, 3, 1, 3},
        {278, 4, 1, std::uint32_t(height)},
        {279, 4, 1, std::uint32_t(dataBytes)},
        {284, 3, 1, 1},
    };
    u16(std::size(entries));
    for (const auto& e : entries) {
        u16(e[0]), u16(e[1]), u32(e[2]);
        e[1] == 3 && e[2] == 1 ? (u16(e[3]), u16(0)) : u32(e[3]);
    }
    u32(0);
    for (int c = 0; c < 3; ++c)
        u16(std::uint32_t(depth));
    ok = ok && std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return std::fclose(file) == 0 && ok;
}
