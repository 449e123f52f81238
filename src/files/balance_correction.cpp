#include "files/balance_correction.h"

#include "engine/channel_curve.h"

namespace {

// The tables are those of the curves at gain 1, one output level per step.
constexpr std::uint8_t kGain = 1;

} // namespace

BalanceCorrection BalanceCorrection::fromFile(const QString& path)
{
    BalanceCorrection correction;
    GrayBalanceFile file;
    correction.read = !path.isEmpty() && file.Read(path);
    for (int c = 0; c < kChannelCount; ++c) {
        ChannelCurve curve;
        if (!correction.read) {
            curve.SetPoints(nullptr, correction.tables[c], kGain);
            continue;
        }
        RecordPoints stored{};
        file.points(c, true, stored);
        const CurvePoints points = curvePointsOf(stored);
        curve.SetPoints(&points, correction.tables[c], kGain);
    }
    if (!correction.read)
        return correction;
    correction.comment = file.comment();
    correction.dateText = file.headerDateText();
    correction.values = file.values();
    return correction;
}
