#pragma once

// What several chart tests share: lattices of gray points generated around
// distinct centres, the selections that put points in use, a working folder
// for the duration of a test and a small bitmap writer for templates of the
// tests' own.

#include "engine/balance_state.h"
#include "engine/patch_lattice.h"
#include "render/picture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QString>
#include <QtEndian>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

// Points in use at the centre patch.
inline BalanceState::Selections selectionsOf(std::initializer_list<int> points)
{
    BalanceState::Selections selections{};
    for (const int k : points)
        selections[k] = BalanceState::CentrePatch;
    return selections;
}

// A lattice whose slot of point k is centred on gray 250 - 10 k (so each
// chart has its own colours) and laid out with the given step choice.
inline PatchLattice latticeOf(std::initializer_list<int> points,
                              StepChoice stepChoice = StepChoice::Standard)
{
    PatchLattice lattice;
    for (const int k : points) {
        const auto gray = std::uint8_t(250 - 10 * k);
        lattice.SetCentre(k - 1, gray, std::uint8_t(gray - 4), std::uint8_t(gray + 3));
        lattice.Generate(k - 1, gray, 300, stepChoice);
    }
    return lattice;
}

// Blue, green, red of patch `number` of the slot of point k.
inline std::array<std::uint8_t, 3> patchBgr(const PatchLattice& lattice, int k, int number)
{
    return {lattice.PatchColour(k - 1, number - 1, 2), lattice.PatchColour(k - 1, number - 1, 1),
            lattice.PatchColour(k - 1, number - 1, 0)};
}

// A point of the template deep inside an area of one position and code, so
// that wherever the stretch samples around it, it stays inside.
inline std::optional<QPoint> insideOf(const Picture& chart, int position, int code, int radius)
{
    const auto is = [&](int x, int y) {
        const std::uint8_t* p =
            chart.pixels() + std::int64_t(chart.height() - 1 - y) * chart.stride() + 3 * x;
        return p[1] == position && p[2] == code;
    };
    for (int y = radius; y < chart.height() - radius; ++y) {
        for (int x = radius; x < chart.width() - radius; ++x) {
            bool all = true;
            for (int dy = -radius; dy <= radius && all; ++dy) {
                for (int dx = -radius; dx <= radius && all; ++dx)
                    all = is(x + dx, y + dy);
            }
            if (all)
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// Makes a folder the working folder while it lives.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QString& path) : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~WorkingFolder() { QDir::setCurrent(m_previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString m_previous;
};

// An uncompressed 24-bit bitmap of `width` x `height` pixels given top row
// first as (unused, position, code) triples; row padding bytes are 0xEE.
inline QByteArray bitmapBytes(int width, int height,
                              const std::vector<std::array<std::uint8_t, 3>>& pixels)
{
    const int stride = (3 * width + 3) / 4 * 4;
    QByteArray bytes(54 + stride * height, char(0xEE));
    const auto put32 = [&](int at, std::uint32_t v) { qToLittleEndian(v, bytes.data() + at); };
    const auto put16 = [&](int at, std::uint16_t v) { qToLittleEndian(v, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, std::uint32_t(bytes.size()));
    put32(6, 0);
    put32(10, 54);
    put32(14, 40);
    put32(18, std::uint32_t(width));
    put32(22, std::uint32_t(height));
    put16(26, 1);
    put16(28, 24);
    for (int at = 30; at < 54; at += 4)
        put32(at, 0);
    for (int y = 0; y < height; ++y) {
        char* row = bytes.data() + 54 + std::int64_t(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            for (int b = 0; b < 3; ++b)
                row[3 * x + b] = char(pixels[std::size_t(y * width + x)][b]);
        }
    }
    return bytes;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
