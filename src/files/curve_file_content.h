#pragma once

// The two directions between the curve editor's three channel curves and a
// ".ton" file: what a save writes (each curve's points and 256-entry table,
// the first curve's gain as the point-set byte, no gray-point choices) and
// what opening a file loads into the curves (the stored points with their
// outputs read from the stored curves). Checking the name, writing the file
// and telling the user are left to the page.

#include "engine/editable_curve.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <functional>

class GrayBalanceFile;
struct GrayBalanceValues;

class CurveFileContent
{
public:
    using Curves = std::array<std::reference_wrapper<const EditableCurve>, 3>;
    using EditedCurves = std::array<std::reference_wrapper<EditableCurve>, 3>;

    // Fills every field of `file`: `modelFolder` is the model's name without
    // the maker word, `values` the adjustment's and `created` the time the
    // header records.
    static void fill(GrayBalanceFile& file, const Curves& curves, const QString& modelFolder,
                     const GrayBalanceValues& values, const QString& comment,
                     const QDateTime& created = QDateTime::currentDateTime());

    // Loads each curve with its channel's points from `file`, at the file's
    // gain.
    static void load(const GrayBalanceFile& file, const EditedCurves& curves);
};
