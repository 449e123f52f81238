// The exported files as other colour tools read them: ArgyllCMS's cctiff
// applies the calibration file, OpenColorIO's ocioconvert the .cube, and
// each result must match the command's own correction of the same picture.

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

} // namespace
