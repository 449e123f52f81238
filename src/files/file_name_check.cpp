#include "files/file_name_check.h"

#include "files/cp1252.h"
#include "platform/message_box.h"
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

FileNameCheck::FileNameCheck(AdjustmentKind kind, QWidget* owner)
    : m_kind(kind), m_extension(adjustmentExtension(kind)), m_owner(owner)
{
}

bool FileNameCheck::Check(const QString& name, QWidget* nameField) const
{
    int message = 0;
    // A name of blanks only would show as an empty entry in the lists.
    if (name.trimmed().isEmpty())
        message = Str::NoFileName;
    else if (hasRefusedCharacter(name))
        message = Str::InvalidFileNameChars;
    if (message != 0) {
        if (nameField)
            nameField->setFocus();
        showMessage(m_owner, message);
        return false;
    }
    if (m_kind == AdjustmentKind::Ton &&
        name.compare(storedText(Str::OriginalName), Qt::CaseInsensitive) == 0) {
        showMessage(m_owner, Str::CannotOverwriteOriginal);
        return false;
    }
    return true;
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
