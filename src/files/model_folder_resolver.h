#pragma once

// Where the adjustment files of one printer model live: the model folder in
// the working folder, its kind folders "RGB", "GAP" and "CMB", and the shared
// folders "DGT" and "IMG" of the working folder. The working folder is the
// process's current folder, read afresh on every call. Which files a folder
// holds is left to the file lists.

#include <QString>
#include <QStringView>

class ModelFolderResolver
{
public:
    // `modelFolderName` is the printer's model name without the maker word
    // ("Lumen 7000"); empty when the printer has none.
    explicit ModelFolderResolver(QString modelFolderName = {});

    const QString& modelFolderName() const { return m_modelFolderName; }

    // The model folder, or empty when the model folder name is missing or
    // would lead outside the working folder.
    QString modelFolder() const;

    // The folder of a kind folder name: the working folder's own for "DGT"
    // and "IMG" (any case), the model folder's otherwise. Fails, leaving
    // `folder` alone, when there is no usable model folder name.
    [[nodiscard]] bool ResolveFolder(const QString& kindFolderName, QString& folder) const;

    // Creates the folder (and any missing parent); true when it exists
    // afterwards.
    [[nodiscard]] static bool EnsureFolder(const QString& path);

private:
    QString m_modelFolderName;
};
