#pragma once

// The default gray balance file "Original.ton" that every model's "RGB"
// folder holds: the neutral curves with no adjustment, for a user who wants
// only a gray tone. It fills the record; the neutral curves themselves come
// from the balance state, and writing is left to the gray balance list.

#include "files/gray_balance_file.h"

#include <functional>

// The curves of a gray balance that nothing has moved yet.
struct NeutralCurves
{
    ChannelPoints points{};
    int count = 0;
    CurveTables tables{};
};

using NeutralCurveSource = std::function<NeutralCurves()>;

class DefaultBalanceFile
{
public:
    // "Original.ton".
    static QString fileName();

    // Fills a fresh record: header with the model folder name and the hint
    // that a gray tone may be applied to it as comment, the neutral points
    // (point-set byte 1), no stage, gray type, curve mode or other printer,
    // paper 999 "General", and the neutral tables as current and final tables.
    static void fill(GrayBalanceFile& file, QStringView modelFolderName,
                     const NeutralCurves& curves);
};
