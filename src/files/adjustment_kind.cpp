/*
 * Maps each adjustment kind to the extension of its files and to the model subfolder that holds
 * them; only Cal has an extension but no folder.
 */
#include "files/adjustment_kind.h"

QLatin1StringView adjustmentExtension(AdjustmentKind kind)
{
    switch (kind) {
    case AdjustmentKind::Cal:
        return QLatin1StringView(".cal");
    case AdjustmentKind::Ton:
        return QLatin1StringView(".ton");
    case AdjustmentKind::Gap:
        return QLatin1StringView(".gap");
    case AdjustmentKind::Cmb:
        return QLatin1StringView(".cmb");
    }
    return {};
}

QLatin1StringView adjustmentFolder(AdjustmentKind kind)
{
    switch (kind) {
    case AdjustmentKind::Ton:
        return QLatin1StringView("RGB");
    case AdjustmentKind::Gap:
        return QLatin1StringView("GAP");
    case AdjustmentKind::Cmb:
        return QLatin1StringView("CMB");
    case AdjustmentKind::Cal:
        break;
    }
    // Cal breaks out of the switch to here, as any value outside the four enumerators would.
    return {};
}
