#include "files/curve_file_content.h"

#include "files/gray_balance_file.h"

void CurveFileContent::fill(GrayBalanceFile& file, const Curves& curves, const QString& modelFolder,
                            const GrayBalanceValues& values, const QString& comment,
                            const QDateTime& created)
{
    file.writeHeader(modelFolder, comment, created);

    ChannelPoints points{};
    CurveTables tables{};
    int count = 0;
    for (int c = 0; c < kChannelCount; ++c) {
        const EditableCurve& curve = curves[c];
        CurvePoints filePoints{};
        // The three curves always hold points at the same inputs, so any
        // channel's count is the file's.
        count = curve.FilePoints(filePoints, EditableCurve::PointList::All);
        points[c] = recordPointsOf(filePoints);
        tables[c] = curve.Table256();
    }
    file.setPoints(points, count, curves[0].get().Gain());
    file.setValues(values);
    // Hand-made curves choose no patches: every gray-point value stays zero.
    file.setGrayPointValues({});
    file.setCurrentCurves(tables);
    file.setFinalTables(tables);
}

void CurveFileContent::load(const GrayBalanceFile& file, const EditedCurves& curves)
{
    const std::uint8_t gain = file.pointSetByte();
    for (int c = 0; c < kChannelCount; ++c) {
        RecordPoints stored{};
        file.points(c, true, stored);
        const CurvePoints points = curvePointsOf(stored);
        curves[c].get().Load(&points, gain);
    }
}
