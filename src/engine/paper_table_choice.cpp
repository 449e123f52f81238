/*
 * A continued job loads the generic table if it was made with it or is at the curve editor stage,
 * and otherwise its model's table. A continued job gets Failed if that load fails.
 */
#include "engine/paper_table_choice.h"

PaperTableChoice choosePaperTable(PaperTable& table, std::string_view modelPart,
                                  AdjustmentStage stage, bool madeWithGenericTable)
{
    const bool continued = stage != AdjustmentStage::New;
    const bool useGeneric =
        continued && (madeWithGenericTable || stage == AdjustmentStage::CurveEditor);
    if (table.Load(useGeneric ? kGenericPaperTable : modelPart))
        return PaperTableChoice::Loaded;
    if (continued)
        return PaperTableChoice::Failed;
    // Only a new job reaches here, after its model's table failed to load, which left the table
    // empty.
    return table.Load(kGenericPaperTable) ? PaperTableChoice::FellBackToGeneric
                                          : PaperTableChoice::Failed;
}
