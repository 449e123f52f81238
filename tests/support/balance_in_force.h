#pragma once

// A gray balance file on disk with chosen final tables, put in force for a
// printer model as the program does when it saves one: "TonFN" names it and
// "Flag" bit value 1 is set. For the tests of the printing side, which read
// what the program leaves behind.

#include "files/gray_balance_file.h"
#include "files/registry_settings.h"

#include <QString>

// Three tables that move every channel differently, so that a channel mixed
// up with another, or a level taken from the wrong pixel, shows.
inline ChannelTables distinctTables()
{
    ChannelTables tables{};
    for (int x = 0; x < 256; ++x) {
        tables[0][x] = std::uint8_t(255 - x);
        tables[1][x] = std::uint8_t(x / 2 + 64);
        tables[2][x] = std::uint8_t(x < 216 ? x + 40 : 255);
    }
    return tables;
}

inline CurveTables curveTablesOf(const ChannelTables& tables)
{
    CurveTables curves{};
    for (int c = 0; c < kChannelCount; ++c)
        std::copy(tables[c].begin(), tables[c].end(), curves[c].begin());
    return curves;
}

// Writes the file (final tables `finals`, current curves the same) and
// records it in force for the model; false when either step fails.
inline bool saveBalanceInForce(RegistryStore& store, const QString& modelFolder,
                               const QString& path, const ChannelTables& finals)
{
    GrayBalanceFile file;
    file.writeHeader(modelFolder, QStringLiteral("Prueba"));
    file.setCurrentCurves(curveTablesOf(finals));
    file.setFinalTables(curveTablesOf(finals));
    return file.Write(path, false) &&
           RegistrySettings(store).WriteFileChoice(modelFolder, AdjustmentKind::Ton, true, path);
}
