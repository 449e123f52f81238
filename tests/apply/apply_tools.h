#pragma once

// What the command's tests share: running a program and reading its exit
// status and output, making pictures with ImageMagick and unpacking them to
// raw samples, reading metadata with exiftool, and the gray balance files
// the command reads.

#include "support/balance_in_force.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <cmath>
#include <vector>

struct ProgramRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline ProgramRun
runProgram(const QString& program, const QStringList& arguments,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// ImageMagick's convert with these arguments; true when it made the file.
inline bool magick(const QStringList& arguments)
{
    return runProgram(QStringLiteral("convert"), arguments).exitCode == 0;
}

// The picture's samples as ImageMagick reads them: RGB (a gray picture's
// level three times), 8 or 16 bits, the 16-bit ones high byte first.
inline std::vector<int> samplesOf(const QString& path, int depth)
{
    const ProgramRun run =
        runProgram(QStringLiteral("convert"),
                   {path, QStringLiteral("-depth"), QString::number(depth),
                    QStringLiteral("-endian"), QStringLiteral("MSB"), QStringLiteral("rgb:-")});
    std::vector<int> samples;
    if (run.exitCode != 0)
        return samples;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(run.out.constData());
    if (depth == 8) {
        samples.assign(bytes, bytes + run.out.size());
    } else {
        for (qsizetype i = 0; i + 1 < run.out.size(); i += 2)
            samples.push_back(bytes[i] << 8 | bytes[i + 1]);
    }
    return samples;
}

// One tag of the file as exiftool reads it, as a number where it is one.
inline QString exifTag(const QString& path, const QString& tag)
{
    return QString::fromUtf8(
               runProgram(QStringLiteral("exiftool"),
                          {QStringLiteral("-s3"), QStringLiteral("-n"), u'-' + tag, path})
                   .out)
        .trimmed();
}

inline QByteArray iccProfileOf(const QString& path)
{
    return runProgram(QStringLiteral("exiftool"),
                      {QStringLiteral("-b"), QStringLiteral("-ICC_Profile"), path})
        .out;
}

// Tables shaped like a real gray balance: smooth, rising, each channel bent
// its own way.
inline ChannelTables smoothTables()
{
    ChannelTables tables{};
    const double gammas[kChannelCount] = {0.92, 1.0, 1.12};
    const double lifts[kChannelCount] = {3, 0, -2};
    for (int c = 0; c < kChannelCount; ++c) {
        for (int x = 0; x < 256; ++x) {
            const double curve =
                255 * std::pow(x / 255.0, gammas[c]) + lifts[c] * std::sin(x / 255.0 * M_PI);
            tables[c][x] = std::uint8_t(std::clamp(std::lround(curve), 0L, 255L));
        }
    }
    return tables;
}

// The largest difference between two equally long lists of samples; -1
// when their lengths differ or they are empty.
inline int largestDifference(const std::vector<int>& a, const std::vector<int>& b)
{
    if (a.size() != b.size() || a.empty())
        return -1;
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}
