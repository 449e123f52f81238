/*
 * Copies a balance state and a wizard selection into a gray balance file. It writes the header
 * with the short model name, the control points narrowed to the record's byte form, the
 * selection's values under the saving page's stage, each gray point's chosen patch, and the same
 * tables as both current curves and final tables.
 */
#include "pages/graybalance/balance_file_content.h"

#include "engine/balance_state.h"
#include "files/gray_balance_file.h"
#include "pages/common/wizard_selection.h"
#include "printer/printer_pairs.h"

namespace {

constexpr int kStandardGray = 2;
// The balance state gives every curve gain 1, and the file keeps the red
// curve's gain as its point-set byte.
constexpr std::uint8_t kPointSetByte = 1;

// Each point's x and y are cast to one byte, and only the first kRecordPointCount points of each
// channel are copied.
ChannelPoints recordPoints(const BalanceState::ChannelPoints& points)
{
    ChannelPoints record{};
    for (int ch = 0; ch < kChannelCount; ++ch) {
        for (std::size_t i = 0; i < kRecordPointCount; ++i) {
            const CurvePoint& p = points[ch][i];
            record[ch][i] = {std::uint8_t(p.x), std::uint8_t(p.y), p.flag};
        }
    }
    return record;
}

} // namespace

void BalanceFileContent::fill(GrayBalanceFile& file, const BalanceState& state,
                              const WizardSelection& selection, const QString& comment, int stage,
                              const QDateTime& created)
{
    file.writeHeader(ModelPart(selection.modelName), comment, created);

    BalanceState::ChannelPoints points{};
    // All of the state's points are asked for, and the count it returns is passed to the file
    // along with them.
    const int count = state.GetControlPoints(points, BalanceState::AllPoints);
    file.setPoints(recordPoints(points), count, kPointSetByte);

    GrayBalanceValues values;
    // The stage is the saving page's argument, not the selection's field.
    values.stage = stage;
    values.grayType = selection.grayType;
    values.curveMode = selection.curveMode;
    values.otherPrinter = selection.otherPrinter;
    values.paperKey = selection.paperKey;
    values.paperName = selection.paperName;
    file.setValues(values);

    BalanceState::Selections selections{};
    state.GetSelections(selections, BalanceState::AllPoints);
    GrayBalanceFile::GrayPointValues grayPoints{};
    // Each gray point's chosen patch is narrowed to 16 bits for the file.
    for (int k = 0; k < BalanceState::PointCount; ++k)
        grayPoints[k] = std::int16_t(selections[k]);
    file.setGrayPointValues(grayPoints);

    // The driver applies the final tables as they are, so the monitor-D65
    // offsets go into both table sets.
    const BalanceState::ChannelTables tables =
        selection.grayType == kStandardGray ? state.GetCurrentTables() : state.GetD65Tables();
    // Both sets get the same tables, so the curves the file holds match what the driver applies.
    file.setCurrentCurves(tables);
    file.setFinalTables(tables);
}
