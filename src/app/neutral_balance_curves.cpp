/*
 * Builds the untouched gray balance: an empty balance state is loaded in Adjust mode, and its
 * control points, channel by channel, are copied into the record form, together with the state's
 * current tables.
 */
#include "app/neutral_balance_curves.h"

#include "engine/balance_state.h"

NeutralCurves neutralBalanceCurves()
{
    // No paper record and no selections: the curves keep only their end points.
    const PaperRecord noPaper;
    BalanceState state(noPaper);
    const BalanceState::Selections noSelection{};
    state.Load(&noSelection, nullptr, BalanceMode::Adjust);

    BalanceState::ChannelPoints points{};
    NeutralCurves curves;
    curves.count = state.GetControlPoints(points, BalanceState::AllPoints);
    for (int c = 0; c < BalanceState::ChannelCount; ++c) {
        // Both bounds hold, so a state that reports more points than a record has room for cannot
        // write past curves.points.
        for (int i = 0; i < curves.count && i < int(kRecordPointCount); ++i) {
            const CurvePoint& p = points[c][i];
            curves.points[c][i] = RecordPoint{std::uint8_t(p.x), std::uint8_t(p.y), p.flag};
        }
    }
    curves.tables = state.GetCurrentTables();
    return curves;
}
