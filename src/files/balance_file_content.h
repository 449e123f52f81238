#pragma once

// The two directions between a balance state and a ".ton" file: what a gray
// balance page writes (the state's control points, patch choices and tables
// with the adjustment's values) and what every page that continues a file
// reads back into a fresh state. The tables carry the paper's monitor-D65
// offsets unless the adjustment is for standard grays. Checking the name,
// writing the file and telling the user are left to the pages.

#include "engine/balance_state.h"

#include <QDateTime>
#include <QString>

class GrayBalanceFile;
struct GrayBalanceValues;

class BalanceFileContent
{
public:
    // Fills every field of `file`: `modelFolder` is the model's name without
    // the maker word, `values` the adjustment's (its stage the one the saving
    // page stands for) and `created` the time the header records.
    static void fill(GrayBalanceFile& file, const BalanceState& state,
                     const QString& modelFolder, const GrayBalanceValues& values,
                     const QString& comment,
                     const QDateTime& created = QDateTime::currentDateTime());

    // Loads the file's patch choices and control points into `state` in
    // `mode`, as the state's Load does with them.
    static void load(const GrayBalanceFile& file, BalanceState& state, BalanceMode mode);
};
