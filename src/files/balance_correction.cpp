/*
 * Builds a balance correction from a gray balance file: each channel's stored points go through a
 * channel curve at unit gain to make that channel's table. When the read fails, each curve is set
 * with no points and the comment, date and values keep their defaults.
 */
#include "files/balance_correction.h"

#include "engine/channel_curve.h"

BalanceCorrection BalanceCorrection::fromFile(const QString& path)
{
    BalanceCorrection correction;
    GrayBalanceFile file;
    correction.read = !path.isEmpty() && file.Read(path);
    for (int c = 0; c < kChannelCount; ++c) {
        ChannelCurve curve;
        if (!correction.read) {
            curve.SetPoints(nullptr, correction.tables[c], ChannelCurve::kUnitGain);
            continue;
        }
        RecordPoints stored{};
        file.points(c, true, stored);
        const CurvePoints points = curvePointsOf(stored);
        curve.SetPoints(&points, correction.tables[c], ChannelCurve::kUnitGain);
    }
    if (!correction.read)
        return correction;
    correction.comment = file.comment();
    correction.dateText = file.headerDateText();
    correction.values = file.values();
    return correction;
}
