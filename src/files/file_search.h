#pragma once

// Finding adjustment files the way the program's users expect: names and
// extensions match without regard to case, although the Linux file system
// tells "Foo.TON" from "foo.ton". Reading, writing and deleting are left to
// the callers.

#include <QString>
#include <QStringList>
#include <QStringView>

class FileSearch
{
public:
    // Names of the regular files in `folder` whose names end with `extension`
    // (case ignored) and have something before it; hidden files are left out.
    // Empty when the folder is missing or cannot be read.
    static QStringList namesWithExtension(const QString& folder, QStringView extension);

    // `path` itself when it names an existing file; otherwise the path of the
    // one file in its folder whose name equals its last part without regard to
    // case (the first in name order when several do); `path` unchanged when
    // there is none.
    static QString resolve(const QString& path);
};
