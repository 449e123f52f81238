// The exported files as other colour tools read them: ArgyllCMS's cctiff
// applies the calibration file, OpenColorIO's ocioconvert and ociochecklut
// the .cube files, ImageMagick the HaldCLUT, and each result must match the
// command's own correction of the same picture.

#include "apply/apply_tools.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ThirdPartyReadersTest : public ::testing::Test
{
protected:
    ThirdPartyReadersTest()
    {
        GrayBalanceFile file;
        file.writeHeader(QStringLiteral("Lumen 7000"), QStringLiteral("Prueba"));
        file.setCurrentCurves(curveTablesOf(m_tables));
        file.setFinalTables(curveTablesOf(m_tables));
        EXPECT_TRUE(file.Write(m_balance, false));
    }

    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

    ProgramRun apply(const QStringList& arguments) const
    {
        return runProgram(QStringLiteral(QUILLMERE_APPLY),
                          QStringList{QStringLiteral("--file"), m_balance} + arguments);
    }

    QTemporaryDir m_dir;
    ChannelTables m_tables = smoothTables();
    QString m_balance = m_dir.filePath(QStringLiteral("Estudio.ton"));
};

// cctiff samples a curve a fraction of a step away from where the tables
// have their entries: two levels apart at most.
TEST_F(ThirdPartyReadersTest, ArgyllAppliesTheExportedCalibrationAsTheCommandDoes)
{
    ASSERT_EQ(apply({QStringLiteral("--export-cal"), path("balance.cal")}).exitCode, 0);
    for (const int depth : {8, 16}) {
        SCOPED_TRACE(depth);
        ASSERT_TRUE(magick({"-size", "160x120", "-seed", "11", "plasma:fractal", "-depth",
                            QString::number(depth), "-type", "TrueColor",
                            QStringLiteral("TIFF:") + path("in.tif")}));
        const ProgramRun ours = apply({path("in.tif"), path("ours.tif")});
        ASSERT_EQ(ours.exitCode, 0) << ours.err.toStdString();
        const ProgramRun argyll = runProgram(
            QStringLiteral("cctiff"), {path("balance.cal"), path("in.tif"), path("argyll.tif")});
        ASSERT_EQ(argyll.exitCode, 0) << argyll.out.toStdString() << argyll.err.toStdString();

        const int level = depth == 16 ? 257 : 1;
        EXPECT_LE(largestDifference(samplesOf(path("argyll.tif"), depth),
                                    samplesOf(path("ours.tif"), depth)),
                  2 * level);
        // The curves did move the picture, so the agreement means something.
        EXPECT_GE(
            largestDifference(samplesOf(path("in.tif"), depth), samplesOf(path("ours.tif"), depth)),
            6 * level);
    }
}

// A gray ramp through the exported cube, as a colour tool applies it, within
// one level of the command's own result.
TEST_F(ThirdPartyReadersTest, ACubeReaderCorrectsAGrayRampAsTheCommandDoes)
{
    ASSERT_EQ(apply({QStringLiteral("--export-cube"), path("balance.cube")}).exitCode, 0);
    ASSERT_TRUE(magick({"-size", "8x256", "gradient:white-black", "-rotate", "90", "-depth", "8",
                        "-type", "TrueColor", QStringLiteral("TIFF:") + path("ramp.tif")}));
    ASSERT_EQ(apply({path("ramp.tif"), path("ours.tif")}).exitCode, 0);
    const ProgramRun ocio =
        runProgram(QStringLiteral("ocioconvert"), {QStringLiteral("--lut"), path("balance.cube"),
                                                   path("ramp.tif"), path("ocio.tif")});
    ASSERT_EQ(ocio.exitCode, 0) << ocio.out.toStdString() << ocio.err.toStdString();

    const std::vector<int> ramp = samplesOf(path("ramp.tif"), 8);
    ASSERT_EQ(ramp.size(), 256u * 8u * 3u);
    EXPECT_LE(largestDifference(samplesOf(path("ocio.tif"), 8), samplesOf(path("ours.tif"), 8)), 1);
    EXPECT_GE(largestDifference(ramp, samplesOf(path("ours.tif"), 8)), 6);
}

// The 1D cube holds the tables themselves: OpenColorIO's own reader gives
// every level of every channel back within one level.
TEST_F(ThirdPartyReadersTest, ACurveReaderGivesBackTheTablesFromTheOneDimensionalCube)
{
    ASSERT_EQ(
        apply({QStringLiteral("--export-cube"), path("curves.cube"), QStringLiteral("--cube-1d")})
            .exitCode,
        0);
    int largest = 0;
    for (int level = 0; level < 256; ++level) {
        // Each channel at another level, so that 256 lookups cover all three.
        const int levels[kChannelCount] = {level, (level + 85) % 256, (level + 170) % 256};
        QStringList arguments{path("curves.cube")};
        for (const int l : levels)
            arguments << QString::number(l / 255.0, 'f', 6);
        const ProgramRun check = runProgram(QStringLiteral("ociochecklut"), arguments);
        ASSERT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();
        const QStringList values = QString::fromUtf8(check.out).simplified().split(u' ');
        ASSERT_EQ(values.size(), kChannelCount) << check.out.toStdString();
        for (int c = 0; c < kChannelCount; ++c) {
            const int got = int(std::lround(values[c].toDouble() * 255));
            largest = std::max(largest, std::abs(got - int(m_tables[c][std::size_t(levels[c])])));
        }
    }
    EXPECT_LE(largest, 1);
}

// ImageMagick's -hald-clut, as the editors that take a HaldCLUT apply it,
// corrects a photograph-like picture and a gray ramp within one level of the
// command, at the default level and at a coarse one.
TEST_F(ThirdPartyReadersTest, AHaldReaderCorrectsAPictureAsTheCommandDoes)
{
    ASSERT_TRUE(magick({"-size", "160x120", "-seed", "5", "plasma:fractal", "-depth", "8", "-type",
                        "TrueColor", QStringLiteral("TIFF:") + path("plasma.tif")}));
    ASSERT_TRUE(magick({"-size", "8x256", "gradient:white-black", "-rotate", "90", "-depth", "8",
                        "-type", "TrueColor", QStringLiteral("TIFF:") + path("ramp.tif")}));
    for (const char* level : {"", "5"}) {
        SCOPED_TRACE(level);
        QStringList arguments{QStringLiteral("--export-hald"), path("hald.png")};
        if (*level)
            arguments << QStringLiteral("--level") << QLatin1String(level);
        ASSERT_EQ(apply(arguments).exitCode, 0);
        for (const char* picture : {"plasma.tif", "ramp.tif"}) {
            SCOPED_TRACE(picture);
            ASSERT_EQ(apply({path(picture), path("ours.tif")}).exitCode, 0);
            ASSERT_TRUE(magick({path(picture), path("hald.png"), "-hald-clut", "-depth", "8",
                                QStringLiteral("TIFF:") + path("magick.tif")}));
            EXPECT_LE(
                largestDifference(samplesOf(path("magick.tif"), 8), samplesOf(path("ours.tif"), 8)),
                1);
            EXPECT_GE(
                largestDifference(samplesOf(path(picture), 8), samplesOf(path("ours.tif"), 8)), 6);
        }
    }
}

} // namespace
