/*
 * Moves a balance state to and from a gray balance file. fill writes the header, the state's
 * control points with their count, the values, the per-point selections and one table set as both
 * current and final curves. load reads the gray-point values and each channel's stored points, and
 * hands both to the state's Load in the given mode.
 */
#include "files/balance_file_content.h"

#include "files/gray_balance_file.h"

namespace {

// The balance state gives every curve gain 1, and the file keeps the red
// curve's gain as its point-set byte.
constexpr std::uint8_t kPointSetByte = 1;

// Converts each channel's state points to the file's record form, one channel at a time.
ChannelPoints recordPoints(const BalanceState::ChannelPoints& points)
{
    ChannelPoints record{};
    for (int ch = 0; ch < kChannelCount; ++ch)
        record[ch] = recordPointsOf(points[ch]);
    return record;
}

} // namespace

void BalanceFileContent::fill(GrayBalanceFile& file, const BalanceState& state,
                              const QString& modelFolder, const GrayBalanceValues& values,
                              const QString& comment, const QDateTime& created)
{
    file.writeHeader(modelFolder, comment, created);

    BalanceState::ChannelPoints points{};
    const int count = state.GetControlPoints(points, PointFilter::All);
    file.setPoints(recordPoints(points), count, kPointSetByte);
    file.setValues(values);

    const BalanceState::Selections selections = state.selections(PointFilter::All);
    GrayBalanceFile::GrayPointValues grayPoints{};
    // Each selection is narrowed to int16_t for the file and load widens it back to uint16_t, so
    // 40000 is stored as -25536 and reads back as 40000.
    for (int k = 0; k < BalanceState::PointCount; ++k)
        grayPoints[k] = std::int16_t(selections[k]);
    file.setGrayPointValues(grayPoints);

    // The driver applies the final tables as they are, so the monitor-D65
    // offsets go into both table sets.
    const BalanceState::ChannelTables tables = values.grayType == GrayType::Standard
                                                   ? state.GetCurrentTables()
                                                   : state.GetD65Tables();
    file.setCurrentCurves(tables);
    file.setFinalTables(tables);
}

void BalanceFileContent::load(const GrayBalanceFile& file, BalanceState& state, BalanceMode mode)
{
    BalanceState::Selections selections{};
    const GrayBalanceFile::GrayPointValues stored = file.grayPointValues();
    for (int k = 0; k < BalanceState::PointCount; ++k)
        selections[k] = std::uint16_t(stored[k]);
    BalanceState::ChannelPoints points{};
    for (int ch = 0; ch < BalanceState::ChannelCount; ++ch) {
        RecordPoints record{};
        file.points(ch, false, record);
        points[ch] = curvePointsOf(record);
    }
    state.Load(&selections, &points, mode);
}
