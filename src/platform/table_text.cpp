/*
 * Both look up a string table text by id: tableText translates it, storedText gives it
 * untranslated.
 */
#include "platform/table_text.h"

#include "strings/string_table.h"

#include <QCoreApplication>

QString tableText(int id)
{
    const std::string_view text = stringText(id);
    if (text.empty())
        return {};
    return QCoreApplication::translate(kStringTableContext, text.data());
}

QString storedText(int id)
{
    const std::string_view text = stringText(id);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
