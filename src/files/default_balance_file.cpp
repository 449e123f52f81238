/*
 * Produces the default gray balance file: its name from the stored original name and the gray
 * balance extension, its curves from an unmoved balance state, and its record filled with those
 * curves and the general values.
 */
#include "files/default_balance_file.h"

#include "engine/balance_state.h"
#include "files/adjustment_kind.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

QString DefaultBalanceFile::fileName()
{
    return storedText(Str::OriginalName) + adjustmentExtension(AdjustmentKind::Ton);
}

NeutralCurves DefaultBalanceFile::neutralCurves()
{
    // An empty selection (rather than none) keeps the main points out of use,
    // so the paper's default colours never enter the curves.
    const PaperRecord noPaper;
    BalanceState state(noPaper);
    const BalanceState::Selections noSelection{};
    state.Load(&noSelection, nullptr, BalanceMode::Adjust);

    BalanceState::ChannelPoints points{};
    NeutralCurves curves;
    curves.count = state.GetControlPoints(points, PointFilter::All);
    for (int c = 0; c < kChannelCount; ++c)
        curves.points[c] = recordPointsOf(points[c]);
    // The tables come from the same unmoved state as the points, so both describe the same curves.
    curves.tables = state.GetCurrentTables();
    return curves;
}

void DefaultBalanceFile::fill(GrayBalanceFile& file, QStringView modelFolderName,
                              const NeutralCurves& curves)
{
    file.writeHeader(modelFolderName, storedText(Str::ToneOnOriginalHint));
    // Point-set byte 1 matches the gain of 1 that balance files made from a state carry.
    file.setPoints(curves.points, curves.count, 1);
    file.setValues(GrayBalanceValues::general());
    file.setGrayPointValues({});
    file.setCurrentCurves(curves.tables);
    file.setFinalTables(curves.tables);
}
