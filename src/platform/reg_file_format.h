#pragma once

// The text form of a registry root on disk: the registry export format in the
// shape of a hive file - a header line, one "[Key\\Path]" section per key, and
// "Name"="text" or "Name"=dword:0000000a lines below it - encoded as UTF-8.
// Reading is strict: anything it does not understand makes the whole text
// unreadable, so that a damaged file is never taken for a smaller one.
// Where the text is kept is left to FileRegistryStore.

#include "platform/registry_hive.h"

#include <QByteArray>
#include <optional>

class RegFileFormat
{
public:
    struct [[nodiscard]] ParseResult
    {
        std::optional<RegistryHive> hive; // empty when the text is unreadable
        int errorLine = 0;                // 1-based line where reading stopped
    };

    // Reads the text of a hive file. No bytes at all is an empty hive.
    static ParseResult parse(const QByteArray& bytes);
    // Writes the hive; `rootName` goes into the comment under the header.
    static QByteArray serialize(const RegistryHive& hive, const QString& rootName);
};
