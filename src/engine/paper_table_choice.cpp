#include "engine/paper_table_choice.h"

namespace {

constexpr int kCurveEditorStage = 4;

} // namespace

PaperTableChoice choosePaperTable(PaperTable& table, std::string_view modelPart, int stage,
                                  bool madeWithGenericTable)
{
    const bool continued = stage != 0;
    const bool useGeneric = continued && (madeWithGenericTable || stage == kCurveEditorStage);
    if (table.Load(useGeneric ? kGenericPaperTable : modelPart))
        return PaperTableChoice::Loaded;
    if (continued)
        return PaperTableChoice::Failed;
    return table.Load(kGenericPaperTable) ? PaperTableChoice::FellBackToGeneric
                                          : PaperTableChoice::Failed;
}
