/*
 * Names gray point k by its percentage: index 9 gives 45.
 */
#include "pages/common/gray_point_name.h"

#include "platform/table_text.h"
#include "strings/string_ids.h"

QString grayPointName(int k)
{
    return tableText(Str::GrayPointName).arg(5 * k);
}
