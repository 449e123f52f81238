#pragma once

// The check of a new file name that a page makes before saving: not empty,
// none of the characters a file name may not hold, every character storable
// in the record files, and never the default gray balance file's name. It
// returns the message of a failed check; showing it, reading the comment and
// building the path are left to the page.

#include "files/adjustment_kind.h"
#include "files/file_outcome.h"

#include <QString>

class FileNameCheck
{
public:
    explicit FileNameCheck(AdjustmentKind kind);

    // Done when `name` (without extension) may be saved. Otherwise fails with
    // message 120 (empty or blanks only) or 121 (a refused character), both
    // with the name at fault so that the page lets the user correct it at
    // once, or 160 ("Original" for a gray balance file).
    FileOutcome Check(const QString& name) const;

    // `name` with the kind's extension appended, unless it already ends with
    // it (case ignored).
    QString WithExtension(const QString& name) const;
    // `name` without the kind's extension when it ends with it (case
    // ignored), else unchanged.
    QString WithoutExtension(const QString& name) const;

    QLatin1StringView extension() const { return m_extension; }

private:
    AdjustmentKind m_kind;
    QLatin1StringView m_extension;
};
