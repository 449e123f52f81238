// quillmere-apply as a user runs it: a process with a command line, pictures
// made and read back by other programs, exit status and one-line messages.

#include "apply/picture_correction.h"
#include "apply/apply_tools.h"
#include "platform/file_registry_store.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kModel = QStringLiteral("Lumen 7000");
const QString kSrgbProfile = QStringLiteral("/usr/share/color/argyll/ref/sRGB.icm");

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
        RegistrySettings(m_store).WriteErrorTexts();
        m_environment.insert(QStringLiteral("QUILLMERE_REGISTRY_DIR"), m_store.folder());
        GrayBalanceFile file;
        file.writeHeader(kModel, QStringLiteral("Prueba"));
        file.setCurrentCurves(curveTablesOf(m_tables));
        file.setFinalTables(curveTablesOf(m_tables));
        file.Write(m_balance, false);
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    ProgramRun apply(const QStringList& arguments) const
    {
        return runProgram(QStringLiteral(QUILLMERE_APPLY), arguments, m_environment);
    }
    ProgramRun applyFile(const QStringList& arguments) const
    {
        return apply(QStringList{QStringLiteral("--file"), m_balance} + arguments);
    }

    // The samples `in` must come out with: each channel through its table.
    std::vector<int> expected(const QString& in, int depth) const
    {
        std::vector<int> samples = samplesOf(in, depth);
        const PictureCorrection correction{CorrectionTables(m_tables)};
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const int c = int(i % 3);
            samples[i] = depth == 8 ? m_tables[c][samples[i]] : correction.wide(c, std::uint16_t(samples[i]));
        }
        return samples;
    }

    QTemporaryDir m_dir;
    FileRegistryStore m_store{m_dir.filePath(QStringLiteral("registry"))};
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    ChannelTables m_tables = smoothTables();
    QString m_balance = m_dir.filePath(QStringLiteral("Estudio.ton"));
};

struct PictureCase
{
    const char* name;
    QStringList make;       // convert's arguments before the output
    const char* file;
    int depth;
    int tolerance;          // JPEG is compressed again
    bool profile;           // made with the sRGB profile
    const char* layoutTag;  // exiftool's tag for the colour layout
    const char* inLayout;   // its value for the picture made
    const char* outLayout;  // and for the result
    const char* resolutionTag;
};

const QStringList kPlasma = {"-size", "96x64", "-seed", "7", "plasma:fractal"};
const QStringList kRamp = {"-size", "64x300", "gradient:white-black", "-rotate", "90"};
const QStringList kSrgb = {"-profile", "/usr/share/color/argyll/ref/sRGB.icm"};
const QStringList kDpi = {"-density", "300", "-units", "PixelsPerInch"};

const PictureCase kPictures[] = {
    {"png 8-bit RGB", kPlasma + kSrgb + kDpi + QStringList{"-depth", "8", "PNG24:"}, "in.png", 8, 0, true,
     "ColorType", "2", "2", "PixelsPerUnitX"},
    {"png 16-bit RGB", kPlasma + kSrgb + kDpi + QStringList{"-depth", "16", "PNG48:"}, "in.png", 16, 0, true,
     "ColorType", "2", "2", "PixelsPerUnitX"},
    {"png 8-bit gray", kRamp + kDpi + QStringList{"-depth", "8", "-define", "png:color-type=0", "PNG:"}, "in.png", 8, 0,
     false, "ColorType", "0", "2", "PixelsPerUnitX"},
    {"png 16-bit gray", kRamp + kDpi + QStringList{"-depth", "16", "-define", "png:color-type=0", "PNG:"}, "in.png",
     16, 0, false, "ColorType", "0", "2", "PixelsPerUnitX"},
    {"png 8-bit RGB with alpha", kPlasma + kDpi + QStringList{"-alpha", "set", "-depth", "8", "PNG32:"}, "in.png",
     8, 0, false, "ColorType", "6", "6", "PixelsPerUnitX"},
    {"tiff 8-bit RGB", kPlasma + kSrgb + kDpi + QStringList{"-depth", "8", "-type", "TrueColor", "TIFF:"}, "in.tif",
     8, 0, true, "PhotometricInterpretation", "2", "2", "XResolution"},
    {"tiff 16-bit RGB deflate",
     kPlasma + kSrgb + kDpi + QStringList{"-depth", "16", "-type", "TrueColor", "-compress", "zip", "TIFF:"},
     "in.tif", 16, 0, true, "PhotometricInterpretation", "2", "2", "XResolution"},
    {"tiff 8-bit gray lzw", kRamp + kDpi + QStringList{"-depth", "8", "-type", "Grayscale", "-compress", "lzw", "TIFF:"},
     "in.tif", 8, 0, false, "PhotometricInterpretation", "1", "2", "XResolution"},
    {"tiff 16-bit gray", kRamp + kDpi + QStringList{"-depth", "16", "-type", "Grayscale", "TIFF:"}, "in.tif", 16, 0,
     false, "PhotometricInterpretation", "1", "2", "XResolution"},
    {"jpeg RGB", kRamp + kSrgb + kDpi + QStringList{"-type", "TrueColor", "-quality", "92", "JPEG:"}, "in.jpg", 8, 4,
     true, "ColorComponents", "3", "3", "XResolution"},
    {"jpeg gray", kRamp + kDpi + QStringList{"-type", "Grayscale", "-quality", "92", "JPEG:"}, "in.jpg", 8, 4, false,
     "ColorComponents", "1", "3", "XResolution"},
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
        ASSERT_TRUE(magick(c.make.mid(0, c.make.size() - 1) + QStringList{c.make.last() + in}));
        ASSERT_EQ(runProgram(QStringLiteral("exiftool"), {"-q", "-overwrite_original", "-n", "-Orientation=6", in})
                      .exitCode,
                  0);
        ASSERT_EQ(exifTag(in, QLatin1String(c.layoutTag)), QLatin1String(c.inLayout));
        const QByteArray before = contentOf(in);

        const ProgramRun run = applyFile({in, out});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty() && run.err.isEmpty()) << run.out.toStdString() << run.err.toStdString();
        EXPECT_EQ(contentOf(in), before);

        const std::vector<int> wanted = expected(in, c.depth);
        const int difference = largestDifference(samplesOf(out, c.depth), wanted);
        EXPECT_GE(difference, 0);
        EXPECT_LE(difference, c.tolerance * (c.depth == 16 ? 257 : 1));
        EXPECT_EQ(exifTag(out, QLatin1String(c.layoutTag)), QLatin1String(c.outLayout));
        EXPECT_EQ(exifTag(out, QStringLiteral("Orientation")), QStringLiteral("6"));
        EXPECT_EQ(exifTag(out, QLatin1String(c.resolutionTag)), exifTag(in, QLatin1String(c.resolutionTag)));
        EXPECT_FALSE(exifTag(out, QLatin1String(c.resolutionTag)).isEmpty());
        if (c.profile) {
            EXPECT_EQ(iccProfileOf(in), profile);
            EXPECT_EQ(iccProfileOf(out), profile);
        }
    }
}

} // namespace
