// quillmere-apply as a user runs it: a process with a command line, pictures
// made and read back by other programs, exit status and one-line messages.

#include "apply/apply_command.h"
#include "apply/apply_tools.h"
#include "apply/measured_run.h"
#include "apply/plain_tiff.h"
#include "apply/straight_line.h"
#include "platform/file_registry_store.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

const QString kModel = QStringLiteral("Lumen 7000");
const QString kSrgbProfile = QStringLiteral("/usr/share/color/argyll/ref/sRGB.icm");

// A file that cannot be opened gives an empty array.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ApplyCommandTest : public ::testing::Test
{
protected:
    ApplyCommandTest()
    {
        // Error texts go into this test's own store, and QUILLMERE_REGISTRY_DIR points the child
        // process at that store's folder, so the command reads the same texts and settings.
        EXPECT_TRUE(RegistrySettings(m_store).WriteErrorTexts());
        m_environment.insert(QStringLiteral("QUILLMERE_REGISTRY_DIR"), m_store.folder());
        // The file holds m_tables both as current curves and as final tables; expected() works
        // from m_tables alone, so the two must match.
        GrayBalanceFile file;
        file.writeHeader(kModel, QStringLiteral("Prueba"));
        file.setCurrentCurves(curveTablesOf(m_tables));
        file.setFinalTables(curveTablesOf(m_tables));
        EXPECT_TRUE(file.Write(m_balance, false));
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Runs the built program as a separate process with the fixture's environment and gathers its
    // exit code and streams.
    ProgramRun apply(const QStringList& arguments) const
    {
        return runProgram(QStringLiteral(QUILLMERE_APPLY), arguments, m_environment);
    }
    ProgramRun applyFile(const QStringList& arguments) const
    {
        // --file and the balance path come before the case's own arguments.
        return apply(QStringList{QStringLiteral("--file"), m_balance} + arguments);
    }

    // The samples `in` must come out with: each channel through its table.
    std::vector<int> expected(const QString& in, int depth) const
    {
        // Samples come as interleaved triples, so index i belongs to channel i % 3: index 7 is
        // channel 1 of the third pixel.
        std::vector<int> samples = samplesOf(in, depth);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const int c = int(i % 3);
            // 8-bit samples index the table directly; 16-bit ones go through roundedWideOnTheLine
            // with the same table.
            samples[i] = depth == 8 ? m_tables[c][samples[i]]
                                    : roundedWideOnTheLine(m_tables[c], samples[i]);
        }
        return samples;
    }

    // Members are built in this order: the store and the balance path are made from paths inside
    // m_dir, declared first.
    QTemporaryDir m_dir;
    FileRegistryStore m_store{m_dir.filePath(QStringLiteral("registry"))};
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    ChannelTables m_tables = smoothTables();
    QString m_balance = m_dir.filePath(QStringLiteral("Estudio.ton"));
};

// One picture made by ImageMagick's convert, with the values exiftool must read before and after
// correction.
struct PictureCase
{
    const char* name;
    QStringList make; // convert's arguments before the output
    const char* file;
    int depth;
    int tolerance;         // JPEG is compressed again
    bool profile;          // made with the sRGB profile
    const char* layoutTag; // exiftool's tag for the colour layout
    const char* inLayout;  // its value for the picture made
    const char* outLayout; // and for the result
    const char* resolutionTag;
};

// A fixed seed makes plasma give the same noisy colour picture on every run.
const QStringList kPlasma = {"-size", "96x64", "-seed", "7", "plasma:fractal"};
const QStringList kPlasma8 = kPlasma + QStringList{"-depth", "8"};
// A white-to-black gradient turned on its side: 300 wide and 64 tall once rotated.
const QStringList kRamp = {"-size", "64x300", "gradient:white-black", "-rotate", "90"};
const QStringList kSrgb = {"-profile", "/usr/share/color/argyll/ref/sRGB.icm"};
const QStringList kDpi = {"-density", "300", "-units", "PixelsPerInch"};

// The gray pictures expect a different layout value after correction than before, as the result is
// RGB; every other case expects its layout kept.
const PictureCase kPictures[] = {
    {"png 8-bit RGB", kPlasma + kSrgb + kDpi + QStringList{"-depth", "8", "PNG24:"}, "in.png", 8, 0,
     true, "ColorType", "2", "2", "PixelsPerUnitX"},
    {"png 16-bit RGB", kPlasma + kSrgb + kDpi + QStringList{"-depth", "16", "PNG48:"}, "in.png", 16,
     0, true, "ColorType", "2", "2", "PixelsPerUnitX"},
    {"png 8-bit gray",
     kRamp + kDpi + QStringList{"-depth", "8", "-define", "png:color-type=0", "PNG:"}, "in.png", 8,
     0, false, "ColorType", "0", "2", "PixelsPerUnitX"},
    {"png 16-bit gray",
     kRamp + kDpi + QStringList{"-depth", "16", "-define", "png:color-type=0", "PNG:"}, "in.png",
     16, 0, false, "ColorType", "0", "2", "PixelsPerUnitX"},
    {"png 8-bit RGB with alpha",
     kPlasma + kDpi + QStringList{"-alpha", "set", "-depth", "8", "PNG32:"}, "in.png", 8, 0, false,
     "ColorType", "6", "6", "PixelsPerUnitX"},
    {"tiff 8-bit RGB",
     kPlasma + kSrgb + kDpi + QStringList{"-depth", "8", "-type", "TrueColor", "TIFF:"}, "in.tif",
     8, 0, true, "PhotometricInterpretation", "2", "2", "XResolution"},
    {"tiff 16-bit RGB deflate",
     kPlasma + kSrgb + kDpi +
         QStringList{"-depth", "16", "-type", "TrueColor", "-compress", "zip", "TIFF:"},
     "in.tif", 16, 0, true, "PhotometricInterpretation", "2", "2", "XResolution"},
    {"tiff 8-bit gray lzw",
     kRamp + kDpi + QStringList{"-depth", "8", "-type", "Grayscale", "-compress", "lzw", "TIFF:"},
     "in.tif", 8, 0, false, "PhotometricInterpretation", "1", "2", "XResolution"},
    {"tiff 16-bit gray", kRamp + kDpi + QStringList{"-depth", "16", "-type", "Grayscale", "TIFF:"},
     "in.tif", 16, 0, false, "PhotometricInterpretation", "1", "2", "XResolution"},
    {"jpeg RGB",
     kRamp + kSrgb + kDpi + QStringList{"-type", "TrueColor", "-quality", "92", "JPEG:"}, "in.jpg",
     8, 4, true, "ColorComponents", "3", "3", "XResolution"},
    {"jpeg gray", kRamp + kDpi + QStringList{"-type", "Grayscale", "-quality", "92", "JPEG:"},
     "in.jpg", 8, 4, false, "ColorComponents", "1", "3", "XResolution"},
};

// Every format, depth and colour layout comes out RGB through the tables,
// with its ICC profile (byte for byte), resolution and orientation.
TEST_F(ApplyCommandTest, CorrectsEveryKindOfPictureAndKeepsItsMetadata)
{
    const QByteArray profile = contentOf(kSrgbProfile);
    ASSERT_FALSE(profile.isEmpty());
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        const QString in = path(QLatin1String(c.file));
        QString out = in;
        out.replace(QStringLiteral("in."), QStringLiteral("out."));
        QFile::remove(in);
        // make ends with a format prefix such as PNG24:, so the path is joined to it to form
        // convert's last argument, PNG24: followed by the path.
        ASSERT_TRUE(magick(c.make.mid(0, c.make.size() - 1) + QStringList{c.make.last() + in}));
        // -n writes the number 6 as it stands; the result must carry the same orientation.
        ASSERT_EQ(runProgram(QStringLiteral("exiftool"),
                             {"-q", "-overwrite_original", "-n", "-Orientation=6", in})
                      .exitCode,
                  0);
        // Confirms the picture really has the layout the case is about before the command runs.
        ASSERT_EQ(exifTag(in, QLatin1String(c.layoutTag)), QLatin1String(c.inLayout));
        const QByteArray before = contentOf(in);

        const ProgramRun run = applyFile({in, out});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty() && run.err.isEmpty())
            << run.out.toStdString() << run.err.toStdString();
        // The input picture is left byte for byte as it was.
        EXPECT_EQ(contentOf(in), before);

        const std::vector<int> wanted = expected(in, c.depth);
        const int difference = largestDifference(samplesOf(out, c.depth), wanted);
        EXPECT_GE(difference, 0);
        // Tolerances are in 8-bit steps and scale by 257 for 16-bit samples, since 255 × 257 =
        // 65535; a JPEG tolerance of 4 stays 4.
        EXPECT_LE(difference, c.tolerance * (c.depth == 16 ? 257 : 1));
        EXPECT_EQ(exifTag(out, QLatin1String(c.layoutTag)), QLatin1String(c.outLayout));
        EXPECT_EQ(exifTag(out, QStringLiteral("Orientation")), QStringLiteral("6"));
        EXPECT_EQ(exifTag(out, QLatin1String(c.resolutionTag)),
                  exifTag(in, QLatin1String(c.resolutionTag)));
        // Without this, both files lacking the tag would let the equality above pass.
        EXPECT_FALSE(exifTag(out, QLatin1String(c.resolutionTag)).isEmpty());
        // Only pictures made with the sRGB profile carry one, and the result must hold exactly the
        // same bytes.
        if (c.profile) {
            EXPECT_EQ(iccProfileOf(in), profile);
            EXPECT_EQ(iccProfileOf(out), profile);
        }
    }
}

// Pictures of several bands, in every layout that is read otherwise than a
// row at a time: tiles (cut at the picture's edges, in planes or not), strips
// in planes, one strip of the whole picture, an interlaced PNG, a
// progressive and a subsampled JPEG; the 16-bit ones are large enough to be
// worked on two threads.
TEST_F(ApplyCommandTest, CorrectsLargePicturesBandByBandInEveryLayout)
{
    struct Case
    {
        const char* name;
        QStringList make;
        const char* file;
        int depth;
        int tolerance;
    };
    const Case cases[] = {
        {"tiff 16-bit RGB in tiles, deflate",
         {"-depth", "16", "-define", "tiff:tile-geometry=128x96", "-compress", "zip", "TIFF:"},
         "in.tif",
         16,
         0},
        {"tiff 8-bit RGB in tiles, samples in planes",
         {"-depth", "8", "-define", "tiff:tile-geometry=256x80", "-interlace", "plane", "TIFF:"},
         "in.tif",
         8,
         0},
        {"tiff 8-bit RGB strips in planes, lzw",
         {"-depth", "8", "-interlace", "plane", "-define", "tiff:rows-per-strip=70", "-compress",
          "lzw", "TIFF:"},
         "in.tif",
         8,
         0},
        {"tiff 16-bit gray in one strip, deflate",
         {"-depth", "16", "-type", "Grayscale", "-define", "tiff:rows-per-strip=1200", "-compress",
          "zip", "TIFF:"},
         "in.tif",
         16,
         0},
        {"png 16-bit RGB", {"-depth", "16", "PNG48:"}, "in.png", 16, 0},
        {"png 8-bit RGB interlaced",
         {"-depth", "8", "-interlace", "PNG", "PNG24:"},
         "in.png",
         8,
         0},
        {"jpeg progressive", {"-interlace", "JPEG", "-quality", "92", "JPEG:"}, "in.jpg", 8, 12},
        {"jpeg subsampled",
         {"-sampling-factor", "2x2", "-quality", "92", "JPEG:"},
         "in.jpg",
         8,
         12},
    };
    // One 1600 × 1200 16-bit source feeds every case; convert makes each layout from it.
    const QString source = path(QStringLiteral("source.png"));
    ASSERT_TRUE(magick({"-size", "1600x1200", "-seed", "3", "plasma:fractal", "-depth", "16",
                        QStringLiteral("PNG48:") + source}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString in = path(QLatin1String(c.file));
        QString out = in;
        out.replace(QStringLiteral("in."), QStringLiteral("out."));
        QFile::remove(in);
        // The source comes first, then the case's options, then the format prefix joined to the
        // output path.
        ASSERT_TRUE(magick(QStringList{source} + c.make.mid(0, c.make.size() - 1) +
                           QStringList{c.make.last() + in}));
        const ProgramRun run = applyFile({in, out});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const int difference = largestDifference(samplesOf(out, c.depth), expected(in, c.depth));
        EXPECT_GE(difference, 0);
        // JPEG cases, compressed again, may differ by up to 12 steps; the others must match
        // exactly.
        EXPECT_LE(difference, c.tolerance * (c.depth == 16 ? 257 : 1));
    }
}

// The peak memory of the whole process, taken from the kernel, does not grow
// with the picture: a 24-megapixel 16-bit TIFF (144 MB of samples, which a
// command holding the picture would need two or three times over) and a JPEG
// of that size take at most 64 MB more than 1-megapixel ones.
TEST_F(ApplyCommandTest, TakesNoMoreMemoryForALargePictureThanTheBandsNeed)
{
    // measuredRun runs the program and gives the process's peak memory in megabytes.
    const auto peakOf = [&](const std::string& in, const std::string& out) {
        const MeasuredRun run =
            measuredRun({QUILLMERE_APPLY, "--file", m_balance.toStdString(), in, out});
        EXPECT_EQ(run.exitCode, 0) << in;
        return run.peakMb;
    };
    const std::string folder = m_dir.path().toStdString() + '/';
    // 1200 × 834 is about one megapixel; 6000 × 4000 is 24 megapixels, 144 MB at three 16-bit
    // samples each.
    ASSERT_TRUE(writePlainTiff(folder + "small.tif", 1200, 834, 16));
    ASSERT_TRUE(writePlainTiff(folder + "large.tif", 6000, 4000, 16));
    const double small = peakOf(folder + "small.tif", folder + "small-out.tif");
    // Only the difference is bounded, so the program's fixed cost cancels out.
    EXPECT_LE(peakOf(folder + "large.tif", folder + "large-out.tif") - small, 64);
    QFile::remove(QString::fromStdString(folder + "large-out.tif"));

    for (const char* name : {"small", "large"}) {
        const std::string tiff = folder + name + ".tif";
        // vips copies each TIFF to a JPEG of quality 90, set in the brackets after the file name;
        // the TIFF is removed after.
        ASSERT_EQ(runProgram(QStringLiteral("vips"),
                             {QStringLiteral("copy"), QString::fromStdString(tiff),
                              QString::fromStdString(folder + name + ".jpg[Q=90]")})
                      .exitCode,
                  0);
        QFile::remove(QString::fromStdString(tiff));
    }
    const double smallJpeg = peakOf(folder + "small.jpg", folder + "small-out.jpg");
    EXPECT_LE(peakOf(folder + "large.jpg", folder + "large-out.jpg") - smallJpeg, 64);
}

// Declared ahead so BadCase can hold a function taking it.
class BadInputTest;

struct BadCase
{
    const char* name;
    // Makes what the case needs in the test's folder and gives the command
    // line; "IN" and "OUT" stand for in.tif and out.tif there.
    std::function<QStringList(BadInputTest&)> given;
    // 2 for a faulty command line, 1 for a bad picture, balance or result path, as the cases below
    // use them.
    int exitCode;
    QString said; // part of the one line on the error stream
};

// Shortens the file in place to size bytes, cutting off its end.
bool cut(const QString& path, qint64 size)
{
    return QFile::resize(path, size);
}

// A TIFF whose header claims an RGB picture of 2^20 pixels a side (three
// terabytes) in one strip, with a few bytes of data: a hostile file. The
// picture is read a band at a time, so its size alone is no reason to
// refuse it; the missing data is.
bool writeHugeTiff(const QString& path)
{
    // Built little-endian: u16 puts the low byte first, u32 the low half first.
    QByteArray bytes("II*\0", 4);
    const auto u16 = [&](quint32 v) { bytes.append(char(v & 0xff)).append(char(v >> 8 & 0xff)); };
    const auto u32 = [&](quint32 v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    u32(8);
    constexpr quint32 side = 1u << 20;
    const quint32 entries[][4] = {{256, 4, 1, side}, {257, 4, 1, side}, {258, 3, 1, 8},
                                  {259, 3, 1, 1},    {262, 3, 1, 2},    {273, 4, 1, 200},
                                  {277, 3, 1, 3},    {278, 4, 1, side}, {279, 4, 1, 16}};
    u16(std::size(entries));
    // Each row goes out as two 16-bit fields, a 32-bit count and a value; a row whose second field
    // is 3 has its value written as 16 bits padded with two zero bytes, any other as 32 bits.
    for (const auto& e : entries) {
        u16(e[0]), u16(e[1]), u32(e[2]);
        e[1] == 3 ? (u16(e[3]), u16(0)) : u32(e[3]);
    }
    u32(0);
    // The file is filled out to 256 bytes with one repeated byte, far short of what the header
    // announces.
    bytes.append(QByteArray(256 - bytes.size(), '\x55'));
    QFile file(path);
    // True only if every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The using declarations make the fixture's protected members public, so the case lambdas, which
// are not members, can reach them.
class BadInputTest : public ApplyCommandTest, public ::testing::WithParamInterface<BadCase>
{
public:
    using ApplyCommandTest::m_balance;
    using ApplyCommandTest::m_store;
    using ApplyCommandTest::m_tables;
    using ApplyCommandTest::path;
    // Extra options come before the output, so they shape the picture convert writes.
    bool makeTiff(const QStringList& extra = {})
    {
        return magick(kPlasma + extra +
                      QStringList{QStringLiteral("TIFF:") + path(QStringLiteral("in.tif"))});
    }
};

const QStringList kInOut = {QStringLiteral("IN"), QStringLiteral("OUT")};
// Puts --file and the fixture's balance ahead of the rest of the command line.
QStringList withFile(BadInputTest& t, const QStringList& rest)
{
    return QStringList{QStringLiteral("--file"), t.m_balance} + rest;
}

// A bad picture, gray balance or command line: a non-zero exit and one line
// saying what is wrong with which file; the result file keeps what it held
// and the picture is untouched.
TEST_P(BadInputTest, SaysWhatIsWrongInOneLineAndWritesNothing)
{
    const BadCase& c = GetParam();
    // The case makes its files first; IN and OUT are swapped for the real paths after.
    QStringList arguments = c.given(*this);
    const QString in = path(QStringLiteral("in.tif"));
    const QString out = path(QStringLiteral("out.tif"));
    // Anchored patterns replace only arguments that are exactly IN or OUT, not paths that contain
    // those letters.
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^IN$")), in);
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), out);
    // A result not there yet gets 10 bytes of old content, so the end check proves a failed run
    // leaves it alone.
    if (!QFile::exists(out)) {
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old result") == 10);
    }
    const QByteArray inBefore = contentOf(in);
    const QByteArray outBefore = contentOf(out);

    const ProgramRun run = apply(arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    const QString said = QString::fromUtf8(run.err);
    EXPECT_TRUE(said.startsWith(QStringLiteral("quillmere-apply: "))) << said.toStdString();
    EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
    // Only exit-1 cases are held to exactly one line on the error stream.
    if (c.exitCode == 1) {
        EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
    }
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(contentOf(in), inBefore);
    EXPECT_EQ(contentOf(out), outBefore);
    // No file, hidden ones included, with .out. in its name may be left in the folder after a
    // failure.
    EXPECT_EQ(
        QDir(m_dir.path()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".out.")),
        QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputTest,
    ::testing::Values(
        BadCase{"NotAPicture",
                [](BadInputTest& t) {
                    // A few bytes over in.tif; the expected line shows them taken for a TIFF that
                    // cannot be read.
                    QFile f(t.path(QStringLiteral("in.tif")));
                    f.open(QIODevice::WriteOnly);
                    f.write("II*\0 only a few bytes pretending");
                    return withFile(t, kInOut);
                },
                1, QStringLiteral("in.tif: is not a readable TIFF picture")},
        BadCase{"TextFile",
                [](BadInputTest& t) {
                    QFile f(t.path(QStringLiteral("in.tif")));
                    f.open(QIODevice::WriteOnly);
                    // Plain text: the expected line says it is none of the three formats.
                    f.write("Just a note.\n");
                    return withFile(t, kInOut);
                },
                1, QStringLiteral("in.tif: is not a PNG, TIFF or JPEG picture")},
        BadCase{"TruncatedTiff",
                [](BadInputTest& t) {
                    t.makeTiff();
                    // A plasma TIFF cut to 9000 bytes; only the file name and its separator are
                    // required of the message.
                    cut(t.path(QStringLiteral("in.tif")), 9000);
                    return withFile(t, kInOut);
                },
                1, QStringLiteral("in.tif: ")},
        BadCase{"TruncatedPng",
                [](BadInputTest& t) {
                    magick(kPlasma + QStringList{QStringLiteral("PNG24:") +
                                                 t.path(QStringLiteral("in.png"))});
                    // A PNG cut to 5000 bytes; its message names the format.
                    cut(t.path(QStringLiteral("in.png")), 5000);
                    return withFile(
                        t, {t.path(QStringLiteral("in.png")), t.path(QStringLiteral("out.png"))});
                },
                1, QStringLiteral("in.png: is not a readable PNG picture")},
        BadCase{"TruncatedJpeg",
                [](BadInputTest& t) {
                    magick(kPlasma +
                           QStringList{QStringLiteral("JPEG:") + t.path(QStringLiteral("in.jpg"))});
                    // A JPEG cut to 1500 bytes, with its own format in the message.
                    cut(t.path(QStringLiteral("in.jpg")), 1500);
                    return withFile(
                        t, {t.path(QStringLiteral("in.jpg")), t.path(QStringLiteral("out.jpg"))});
                },
                1, QStringLiteral("in.jpg: is not a readable JPEG picture")},
        BadCase{"CmykJpeg",
                [](BadInputTest& t) {
                    // A CMYK picture is refused instead of being corrected.
                    magick(kPlasma +
                           QStringList{QStringLiteral("-colorspace"), QStringLiteral("CMYK"),
                                       QStringLiteral("JPEG:") + t.path(QStringLiteral("in.jpg"))});
                    return withFile(
                        t, {t.path(QStringLiteral("in.jpg")), t.path(QStringLiteral("out.jpg"))});
                },
                1, QStringLiteral("in.jpg: is a CMYK picture")},
        BadCase{"CmykTiff",
                [](BadInputTest& t) {
                    t.makeTiff({QStringLiteral("-colorspace"), QStringLiteral("CMYK")});
                    return withFile(t, kInOut);
                },
                1, QStringLiteral("in.tif: is a CMYK picture")},
        BadCase{"HugeTiffHeader",
                [](BadInputTest& t) {
                    // The header promises a picture the file cannot hold; the expected line calls
                    // it damaged, not too large.
                    writeHugeTiff(t.path(QStringLiteral("in.tif")));
                    return withFile(t, kInOut);
                },
                1, QStringLiteral("in.tif: is damaged or cut short")},
        BadCase{"MissingPicture", [](BadInputTest& t) { return withFile(t, kInOut); }, 1,
                QStringLiteral("in.tif: cannot be opened")},
        BadCase{"ResultOverThePicture",
                [](BadInputTest& t) {
                    t.makeTiff();
                    // ./in.tif names the same file as IN in another spelling, so comparing the two
                    // strings would not catch it.
                    return withFile(t, {QStringLiteral("IN"), t.path(QStringLiteral("./in.tif"))});
                },
                1, QStringLiteral("in.tif: would be written over")},
        BadCase{"ResultWithAnotherFormatsEnding",
                [](BadInputTest& t) {
                    t.makeTiff();
                    // A TIFF with a .png result: the result's ending must match the picture's
                    // format.
                    return withFile(t, {QStringLiteral("IN"), t.path(QStringLiteral("out.png"))});
                },
                1, QStringLiteral("out.png: must have the ending of a TIFF file")},
        BadCase{"SeveralPicturesIntoAFile",
                [](BadInputTest& t) {
                    t.makeTiff();
                    // Two pictures and a last path that is a file: with several pictures the last
                    // argument must be a folder.
                    return withFile(
                        t, {QStringLiteral("IN"), QStringLiteral("IN"), QStringLiteral("OUT")});
                },
                1, QStringLiteral("out.tif: is not a folder")},
        BadCase{"ShortBalanceFile",
                [](BadInputTest& t) {
                    t.makeTiff();
                    // Cut to 4000 bytes, the balance file is no longer read as one.
                    cut(t.m_balance, 4000);
                    return withFile(t, kInOut);
                },
                1, QStringLiteral("Estudio.ton: is not a gray balance file")},
        BadCase{"MissingBalanceFile",
                [](BadInputTest& t) {
                    t.makeTiff();
                    QFile::remove(t.m_balance);
                    return withFile(t, kInOut);
                },
                1, QStringLiteral("Estudio.ton: cannot be opened (E0001)")},
        BadCase{"ModelWithoutAFileInForce",
                [](BadInputTest& t) {
                    t.makeTiff();
                    // No --file: the model is looked up in the fixture's store, where nothing is
                    // in force yet; the whole line, newline included, is expected.
                    return QStringList{QStringLiteral("--model"), kModel} + kInOut;
                },
                1,
                QStringLiteral("quillmere-apply: No gray balance is in force for Lumen 7000.\n")},
        BadCase{"ModelWhoseFileIsMissing",
                [](BadInputTest& t) {
                    t.makeTiff();
                    // The model points at a balance file that is then deleted, so the lookup finds
                    // a name but no file.
                    saveBalanceInForce(t.m_store, kModel, t.path(QStringLiteral("Borrado.ton")),
                                       t.m_tables);
                    QFile::remove(t.path(QStringLiteral("Borrado.ton")));
                    return QStringList{QStringLiteral("--model"), kModel} + kInOut;
                },
                1, tableText(Str::ErrorInvalidFile).trimmed()},
        BadCase{"NoGrayBalanceNamed", [](BadInputTest&) { return kInOut; }, 2,
                QStringLiteral("--model MODEL or --file FILE.ton")},
        BadCase{"CubeSizeOutOfRange",
                [](BadInputTest& t) {
                    // --size=1 is below the smallest cube size, 2.
                    return withFile(t, {QStringLiteral("--export-cube"), QStringLiteral("OUT"),
                                        QStringLiteral("--size=1")});
                },
                2, QStringLiteral("--size takes a whole number from 2 to 129")},
        BadCase{"HaldLevelOutOfRange",
                [](BadInputTest& t) {
                    // 17 is one above the highest level, 16.
                    return withFile(t, {QStringLiteral("--export-hald"), QStringLiteral("OUT"),
                                        QStringLiteral("--level"), QStringLiteral("17")});
                },
                2, QStringLiteral("--level takes a whole number from 2 to 16")},
        BadCase{"OneDimensionalCubeWithASize",
                [](BadInputTest& t) {
                    // The 1D cube has a fixed size, so giving --size is refused.
                    return withFile(t, {QStringLiteral("--export-cube"), QStringLiteral("OUT"),
                                        QStringLiteral("--cube-1d"), QStringLiteral("--size=9")});
                },
                2, QStringLiteral("the 1D cube holds the 256 entries")},
        BadCase{"UnknownOption",
                [](BadInputTest& t) {
                    // An option the command does not know ends the run with exit 2.
                    return withFile(t, QStringList{QStringLiteral("--quality=9")} + kInOut);
                },
                2, QStringLiteral("unknown option --quality=9")}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// A gray ICC profile cannot describe the RGB picture a gray one becomes: it
// is left out, and the command says so.
TEST_F(ApplyCommandTest, LeavesAGrayProfileOutOfTheRgbResult)
{
    // A 132-byte profile made by hand; exiftool then embeds it in a gray TIFF.
    QByteArray profile(132, '\0');
    profile[2] = 132 >> 8, profile[3] = char(132);
    profile.replace(8, 4, QByteArray("\x02\x10\0\0", 4));
    profile.replace(12, 12, "mntrGRAYXYZ ");
    profile.replace(36, 4, "acsp");
    QFile file(path(QStringLiteral("gray.icc")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(profile) == profile.size());
    file.close();
    const QString in = path(QStringLiteral("in.tif"));
    ASSERT_TRUE(magick(
        kRamp + QStringList{"-depth", "8", "-type", "Grayscale", QStringLiteral("TIFF:") + in}));
    ASSERT_EQ(runProgram(QStringLiteral("exiftool"),
                         {"-q", "-overwrite_original",
                          "-ICC_Profile<=" + path(QStringLiteral("gray.icc")), in})
                  .exitCode,
              0);
    // The embedded profile reads back whole, so the input really carries it.
    ASSERT_EQ(iccProfileOf(in), profile);

    const ProgramRun run = applyFile({in, path(QStringLiteral("out.tif"))});
    EXPECT_EQ(run.exitCode, 0);
    // Exit status stays 0: leaving the profile out is said in one line, not treated as a failure.
    EXPECT_EQ(run.err,
              "quillmere-apply: " + in.toUtf8() +
                  ": its gray ICC profile does not describe the RGB result and was left out\n");
    EXPECT_TRUE(iccProfileOf(path(QStringLiteral("out.tif"))).isEmpty());
    // The gray picture still comes out through the tables, as RGB.
    EXPECT_EQ(samplesOf(path(QStringLiteral("out.tif")), 8), expected(in, 8));
}

// The gray balance in force for a model is the one the filter would apply;
// the model may be named as its folder or as the program lists it, maker
// word first (an enrolled printer of another maker's too).
TEST_F(ApplyCommandTest, TakesTheGrayBalanceInForceForAModel)
{
    // Both models get the same balance file, so every name below must give the same result.
    ASSERT_TRUE(saveBalanceInForce(m_store, kModel, m_balance, m_tables));
    ASSERT_TRUE(saveBalanceInForce(m_store, QStringLiteral("P900"), m_balance, m_tables));
    const QString in = path(QStringLiteral("in.tif"));
    ASSERT_TRUE(magick(kPlasma8 + QStringList{QStringLiteral("TIFF:") + in}));
    // The folder name, the listed name with the maker word in front, and another maker's word
    // before P900.
    for (const QString& model :
         {kModel, QStringLiteral("NALVO Lumen 7000"), QStringLiteral("Estudio P900")}) {
        SCOPED_TRACE(model.toStdString());
        const QString out = path(QStringLiteral("out.tif"));
        // Removed each pass so a result left by the previous name cannot pass the check.
        QFile::remove(out);
        const ProgramRun run = apply({QStringLiteral("--model"), model, in, out});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(samplesOf(out, 8), expected(in, 8));
    }
}

// Several pictures go into a folder under their own names; one that fails
// is said and the others are still done.
// Run in a terminal: one progress line a picture, in the order given, the
// fault of one among them said just before its line, though pictures are
// worked two at a time and a small one is done before a large one.
TEST_F(ApplyCommandTest, ReportsAFolderOfPicturesInTheOrderGiven)
{
    const std::string folder = m_dir.path().toStdString() + '/';
    // a.tif is 3000 × 2000 at 16 bits and c.tif 60 × 40 at 8, so c is done long before a, yet its
    // line must come after a's.
    ASSERT_TRUE(writePlainTiff(folder + "a.tif", 3000, 2000, 16));
    ASSERT_TRUE(writePlainTiff(folder + "c.tif", 60, 40, 8));
    // b.tif holds text, so the failure falls in the middle of the list.
    QFile text(path(QStringLiteral("b.tif")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0);
    text.close();
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("corrected"))));
    std::ostringstream out, err;
    // Run in this process, its output and error lines caught in string streams.
    ApplyCommand command({"--file", m_balance.toStdString(), folder + "a.tif", folder + "b.tif",
                          folder + "c.tif", folder + "corrected"},
                         out, err, true);
    // One failed picture makes the run return kFailed though the others are written.
    EXPECT_EQ(command.run(), ApplyCommand::kFailed);
    // Lines numbered [i/n] in argument order; the failed picture's line says it was not corrected.
    EXPECT_EQ(out.str(), "[1/3] " + folder + "a.tif -> " + folder + "corrected/a.tif\n" + "[2/3] " +
                             folder + "b.tif: not corrected\n" + "[3/3] " + folder + "c.tif -> " +
                             folder + "corrected/c.tif\n");
    EXPECT_EQ(err.str(),
              "quillmere-apply: " + folder + "b.tif: is not a PNG, TIFF or JPEG picture\n");
    EXPECT_EQ(samplesOf(path(QStringLiteral("corrected/c.tif")), 8),
              expected(path(QStringLiteral("c.tif")), 8));
    EXPECT_EQ(samplesOf(path(QStringLiteral("corrected/a.tif")), 16),
              expected(path(QStringLiteral("a.tif")), 16));
}

TEST_F(ApplyCommandTest, CorrectsSeveralPicturesIntoAFolder)
{
    const QStringList names = {QStringLiteral("a.png"), QStringLiteral("b.tif"),
                               QStringLiteral("c.jpg"), QStringLiteral("d.tif")};
    // The first three are made in the formats of their endings; d.tif is written as text below.
    for (const QString& name : names.mid(0, 3))
        ASSERT_TRUE(magick(kPlasma8 + QStringList{path(name)}));
    QFile text(path(QStringLiteral("d.tif")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0);
    text.close();
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("corrected"))));
    QStringList arguments;
    for (const QString& name : names)
        arguments << path(name);
    const ProgramRun run = applyFile(arguments << path(QStringLiteral("corrected")));
    // Exit 1 and exactly one error line, for d.tif.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(run.err).count(u'\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("d.tif: is not a PNG, TIFF or JPEG picture"));
    for (const QString& name : names.mid(0, 2))
        EXPECT_EQ(samplesOf(path(QStringLiteral("corrected/") + name), 8), expected(path(name), 8))
            << name.toStdString();
    // The JPEG result is compressed again, so it is held to 12 steps instead of equality.
    EXPECT_LE(largestDifference(samplesOf(path(QStringLiteral("corrected/c.jpg")), 8),
                                expected(path(QStringLiteral("c.jpg")), 8)),
              12);
    // A failed picture leaves no file behind in the folder.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("corrected/d.tif"))));
}

} // namespace
