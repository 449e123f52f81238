#pragma once

// The default gray balance file "Original.ton" that every model's "RGB"
// folder holds: the neutral curves with no adjustment, for a user who wants
// only a gray tone. It fills the record from a balance state that nothing has
// moved; writing the file is left to the gray balance list.

#include "files/gray_balance_file.h"

// The curves of a gray balance that nothing has moved yet.
struct NeutralCurves
{
    ChannelPoints points{};
    int count = 0;
    CurveTables tables{};
};

class DefaultBalanceFile
{
public:
    // "Original.ton".
    static QString fileName();

    // The curves of a balance state with no paper and no chosen points: each
    // channel runs straight from (0, 0) to (255, 255).
    static NeutralCurves neutralCurves();

    // Fills a fresh record: header with the model folder name and the hint
    // that a gray tone may be applied to it as comment, the neutral points
    // (point-set byte 1), no stage, gray type, curve mode or other printer,
    // paper 999 "General", and the neutral tables as current and final tables.
    static void fill(GrayBalanceFile& file, QStringView modelFolderName,
                     const NeutralCurves& curves = neutralCurves());
};
