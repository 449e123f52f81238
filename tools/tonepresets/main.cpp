// Writes the gray tone files of the shared "DGT" folder into the folder given
// as the only argument.
//
// A gray tone takes a small amount (0..8 levels) off one or two of the
// colours, most at three quarters of the level range and nothing at either
// end, which is the shape the gray tone page edits. Each colour curve is given
// as the page would save it: three points at 0 %, 75 % and 100 % on the
// amount scale, and the table that scale builds from them. Taking cyan,
// magenta or yellow off the gray balance curves leaves more of that ink in
// the grays, so the tints are named after the look they give.

#include "engine/amount_scale.h"
#include "files/gray_tone_file.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

namespace {

constexpr int kPointCount = 3;
constexpr int kMiddleLevel = 191; // 75 % of the level range

struct Preset
{
    const char* name;
    const char* comment;
    std::array<int, 3> amounts; // cyan, magenta, yellow at 75 %
};

const Preset kPresets[] = {
    {"Neutro", "Grises neutros, sin tono.", {0, 0, 0}},
    {"Calido", "Tono cálido: algo más de magenta y de amarillo.", {0, 2, 4}},
    {"Frio", "Tono frío: algo más de cian y un poco de magenta.", {4, 1, 0}},
    {"Sepia", "Tono sepia: magenta y amarillo marcados.", {0, 3, 7}},
};

bool write(const QString& folder, const Preset& preset)
{
    const AmountScale scale;
    ChannelPoints points{};
    CurveTables tables{};
    std::array<std::uint8_t, 3> flags{};
    for (int c = 0; c < kChannelCount; ++c) {
        CurvePoints file{};
        file[1] = {kMiddleLevel, preset.amounts[c], 0};
        file[2] = {255, 0, 0};
        const CurvePoints pixels = scale.FromFilePoints(&file, 1);
        tables[c] = scale.BuildTable(pixels, kPointCount, 1);
        const CurvePoints saved = scale.ToFilePoints(pixels, kPointCount, 1);
        for (int i = 0; i < kPointCount; ++i)
            points[c][i] = {std::uint8_t(saved[i].x), std::uint8_t(saved[i].y), 0};
        flags[c] = preset.amounts[c] != 0 ? 1 : 0;
    }
    GrayToneFile tone;
    tone.setCurves(points, kPointCount, flags, QString::fromUtf8(preset.comment), tables);

    QFile out(folder + u'/' + QString::fromLatin1(preset.name) + QStringLiteral(".gap"));
    const auto bytes = tone.bytes();
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           out.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) ==
               qint64(bytes.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tonepresets <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const Preset& preset : kPresets) {
        if (!write(folder, preset)) {
            std::fprintf(stderr, "cannot write %s.gap\n", preset.name);
            return 1;
        }
    }
    return 0;
}
