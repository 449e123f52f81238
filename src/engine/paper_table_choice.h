#pragma once

// Which paper table a gray balance job works with. The main window and the
// gray balance start page both follow this one rule, so a job continued from
// either sees the same papers. Working out the model part of the driver name
// and showing messages are left to the callers.

#include "engine/adjustment_codes.h"
#include "engine/paper_table.h"

#include <string_view>

// The table that stands in for every printer without a table of its own. The
// same text is the string table's entry for the generic table's name.
inline constexpr std::string_view kGenericPaperTable = "OtherPrinter";

enum class PaperTableChoice
{
    Failed,            // no table could be loaded; the caller reports it
    Loaded,            // the table the job asked for is loaded
    FellBackToGeneric, // a new job's model has no table: the generic one is
                       // loaded and the job is to be marked as made with it
};

// Loads into `table` the table for a job on the model whose table name is
// `modelPart`. `stage` is the adjustment stage of the gray balance file being
// continued (0 for a new adjustment) and `madeWithGenericTable` its
// other-printer flag. A continued adjustment keeps the table it was made
// with: the generic one when it was made with it or by the curve editor
// stage), and it never falls back, since its patches belong to that table.
[[nodiscard]] PaperTableChoice choosePaperTable(PaperTable& table, std::string_view modelPart,
                                                AdjustmentStage stage, bool madeWithGenericTable);
