#include "files/merge_tone_into_balance.h"

#include "files/gray_balance_file.h"
#include "files/gray_tone_file.h"
#include "files/registry_settings.h"
#include "strings/string_ids.h"

#include <algorithm>
#include <cstdint>
#include <vector>

FileOutcome MergeToneIntoBalance(const QString& modelFolderName, RegistryStore& registry)
{
    RegistrySettings settings(registry);
    const std::optional<QString> balancePath =
        settings.ReadFileChoice(modelFolderName, AdjustmentKind::Ton);
    if (!balancePath || balancePath->isEmpty())
        return FileOutcome::failed(0);
    GrayBalanceFile balance;
    if (!balance.Read(*balancePath))
        return FileOutcome::failed(Str::CannotReadFile, *balancePath);

    // The path is recorded even when its file cannot be read; the tables
    // then stay zero, so the final tables equal the current curves.
    const QString tonePath =
        settings.ReadFileChoice(modelFolderName, AdjustmentKind::Gap).value_or(QString());
    ChannelTables tables{};
    GrayToneFile tone;
    if (!tonePath.isEmpty() && tone.Read(tonePath)) {
        for (int c = 0; c < kChannelCount; ++c)
            tone.table(c, tables[c]);
    }
    const std::vector<std::uint8_t> before(balance.bytes().begin(), balance.bytes().end());
    balance.mergeTone(tonePath, tables);
    // Every start and every pick merges again. A merge that changes no byte
    // leaves the file alone, so its date stays the date it was saved, which
    // the pages, the sheets and a print server show as the file's date.
    if (std::ranges::equal(before, balance.bytes()))
        return FileOutcome::done();
    return balance.Write(*balancePath, false);
}
