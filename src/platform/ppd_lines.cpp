/*
 * Reads the value of one PPD keyword line, trimmed and unquoted, as Latin-1.
 */
#include "platform/ppd_lines.h"

std::optional<QString> PpdLines::value(QByteArrayView line, QByteArrayView keyword)
{
    // For "NickName", colon is 9, so only "*NickName:" matches, with no blank before the colon.
    const qsizetype colon = 1 + keyword.size();
    if (line.size() <= colon || line[0] != '*' || line[colon] != ':' ||
        line.sliced(1, keyword.size()) != keyword)
        return std::nullopt;
    QByteArrayView value = line.sliced(colon + 1).trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.sliced(1, value.size() - 2);
    return QString::fromLatin1(value).trimmed();
}
