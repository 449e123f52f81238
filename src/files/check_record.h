#pragma once

// The record of a blind second look, kept beside the gray balance file that
// was saved after it as "<name>.ton.check.json" (an AdjustmentRecord of kind
// "check", version 1):
//
//   {
//     "kind": "check", "version": 1,
//     "date": "2026-12-13T18:40:00+01:00",   when the picks were compared
//     "paper": "Lustre", "paperKey": 7,       the paper of the file
//     "kept": "first" | "second",            which picks went into the file
//     "points": [                            darkest first
//       { "percent": 90, "level": 41,        the gray point and its level
//         "first": [r, g, b],                 the colour picked on the chart
//         "second": [r, g, b],                the colour picked on the check
//         "steps": 1 }                        lattice steps between the two
//     ]
//   }
//
// Colours are output levels 0..255. A file saved without a check keeps no
// record; deciding when there was one is the saving page's.

#include "engine/check_chart.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

struct CheckRecord
{
    static constexpr int Version = 1;
    static const QString& kind();

    QDateTime comparedAt;
    QString paperName;
    int paperKey = 0;
    bool keptSecond = false;
    std::vector<CheckChart::Comparison> points;

    // Replaces the record beside the gray balance file `balancePath`.
    [[nodiscard]] bool write(const QString& balancePath) const;
    // The record beside that file; nullopt when there is none or it cannot be
    // used. Only what the record keeps is read back: the points' patches and
    // lattice offsets stay at zero.
    static std::optional<CheckRecord> read(const QString& balancePath);
    // Removes the record of an earlier check of that file; true when none is left.
    [[nodiscard]] static bool remove(const QString& balancePath);
};
