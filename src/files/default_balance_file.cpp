#include "files/default_balance_file.h"

#include "files/adjustment_kind.h"
#include "strings/string_ids.h"
#include "strings/string_table.h"

QString DefaultBalanceFile::fileName()
{
    return QString::fromUtf8(stringText(Str::OriginalName)) +
           adjustmentExtension(AdjustmentKind::Ton);
}

void DefaultBalanceFile::fill(GrayBalanceFile& file, QStringView modelFolderName,
                              const NeutralCurves& curves)
{
    file.writeHeader(modelFolderName, QString::fromUtf8(stringText(Str::ToneOnOriginalHint)));
    file.setPoints(curves.points, curves.count, 1);
    file.setValues(GrayBalanceValues::general());
    file.setGrayPointValues({});
    file.setCurrentCurves(curves.tables);
    file.setFinalTables(curves.tables);
}
