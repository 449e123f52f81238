#include "platform/table_text.h"

#include "strings/string_table.h"

QString tableText(int id)
{
    const std::string_view text = stringText(id);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
