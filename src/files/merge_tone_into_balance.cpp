#include "files/merge_tone_into_balance.h"

#include "files/gray_balance_file.h"
#include "files/gray_tone_file.h"
#include "files/registry_settings.h"

namespace {

bool merge(RegistrySettings& registry, const QString& model, QWidget* owner)
{
    const std::optional<QString> balancePath = registry.ReadFileChoice(model, AdjustmentKind::Ton);
    GrayBalanceFile balance(owner);
    if (!balancePath || balancePath->isEmpty() || !balance.Read(*balancePath))
        return false;

    // The path is recorded even when its file cannot be read; the tables
    // then stay zero, so the final tables equal the current curves.
    const QString tonePath =
        registry.ReadFileChoice(model, AdjustmentKind::Gap).value_or(QString());
    ChannelTables tables{};
    GrayToneFile tone;
    if (!tonePath.isEmpty() && tone.Read(tonePath)) {
        for (int c = 0; c < kChannelCount; ++c)
            tone.table(c, tables[c]);
    }
    balance.mergeTone(tonePath, tables);
    return balance.Write(*balancePath, false);
}

} // namespace

bool MergeToneIntoBalance(const QString& modelFolderName, QWidget* owner, RegistryStore& registry)
{
    RegistrySettings settings(registry);
    return merge(settings, modelFolderName, owner);
}
