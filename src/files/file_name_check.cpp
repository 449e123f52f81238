#include "files/file_name_check.h"

#include "files/cp1252.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

namespace {

// The characters no name may hold. The dot is among them, so a name the user
// types never carries an extension of its own.
constexpr QStringView kRefused = u"/\\:*?\"<>|.";

bool hasRefusedCharacter(const QString& name)
{
    for (const QChar c : kRefused) {
        if (name.contains(c))
            return true;
    }
    // A character without a Windows-1252 byte could not be stored in the
    // setting files that name this file.
    return !fitsCp1252(name);
}

} // namespace

FileNameCheck::FileNameCheck(AdjustmentKind kind)
    : m_kind(kind), m_extension(adjustmentExtension(kind))
{
}

FileOutcome FileNameCheck::Check(const QString& name) const
{
    // A name of blanks only would show as an empty entry in the lists.
    if (name.trimmed().isEmpty())
        return FileOutcome::nameRefused(Str::NoFileName);
    if (hasRefusedCharacter(name))
        return FileOutcome::nameRefused(Str::InvalidFileNameChars);
    if (m_kind == AdjustmentKind::Ton &&
        name.compare(storedText(Str::OriginalName), Qt::CaseInsensitive) == 0)
        return FileOutcome::failed(Str::CannotOverwriteOriginal);
    return FileOutcome::done();
}

QString FileNameCheck::WithExtension(const QString& name) const
{
    if (name.endsWith(m_extension, Qt::CaseInsensitive))
        return name;
    return name + m_extension;
}

QString FileNameCheck::WithoutExtension(const QString& name) const
{
    if (name.endsWith(m_extension, Qt::CaseInsensitive))
        return name.chopped(kExtensionLength);
    return name;
}
