#pragma once

// The check of a new file name that a page makes before saving: not empty,
// none of the characters a file name may not hold, every character storable
// in the record files, and never the default gray balance file's name. It
// shows the message of a failed check through the program's message routine;
// reading the comment and building the path are left to the page.

#include "files/adjustment_kind.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class FileNameCheck
{
public:
    FileNameCheck(AdjustmentKind kind, QWidget* owner);

    // True when `name` (without extension) may be saved. Otherwise shows
    // message 120 (empty or blanks only), 121 (a refused character) or 160 ("Original" for a
    // gray balance file) over the owner, and for 120 and 121 gives
    // `nameField` the focus so that the user can correct it at once.
    bool Check(const QString& name, QWidget* nameField = nullptr) const;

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
    QPointer<QWidget> m_owner;
};
