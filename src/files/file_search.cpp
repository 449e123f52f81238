/*
 * Looks up adjustment files while ignoring case, scanning the folder's entries in name order.
 */
#include "files/file_search.h"

#include <QDir>
#include <QFileInfo>

QStringList FileSearch::namesWithExtension(const QString& folder, QStringView extension)
{
    QStringList names;
    const QDir dir(folder);
    const QStringList all = dir.entryList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : all) {
        // The size test requires something before the extension, so a file named only ".ton" is
        // skipped.
        if (name.size() > extension.size() && name.endsWith(extension, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

QString FileSearch::resolve(const QString& path)
{
    const QFileInfo info(path);
    // An existing path is returned at once; the folder is read only on a miss.
    if (info.exists())
        return path;
    const QString wanted = info.fileName();
    if (wanted.isEmpty())
        return path;
    const QDir dir = info.dir();
    const QStringList all = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : all) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return path;
}
