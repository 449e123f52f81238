#pragma once

// The registry store the program runs with: one text file per root
// ("machine.reg", "user.reg") in one folder, which the printer driver reads
// from its own process at any time. Every change is one complete replacement
// of the file, made under an advisory lock on a lock file beside it, so that a
// reader sees either the old or the new file and two writers never lose each
// other's values; a change that leaves the values as they are is not written.
// A file that cannot be read is reported as such by every operation and never
// replaced. The machine's file is shared by everyone who calibrates (and read
// by the filter); each user's own file may lie in a folder of that user's.
// What the values mean is left to the callers.

#include "platform/registry_store.h"

#include <functional>
#include <optional>

class RegistryHive;

class FileRegistryStore : public RegistryStore
{
public:
    // The folder named by the QUILLMERE_REGISTRY_DIR environment variable, or
    // the system-wide default folder when it is not set.
    static QString folderFromEnvironment();
    // The folder of the user's own file: the same folder when the variable
    // names a store of its own (the demo's, a test's), else "quillmere" in
    // the user's configuration folder ($XDG_CONFIG_HOME, or ~/.config), so
    // that one person's choices are not another's.
    static QString userFolderFromEnvironment();

    // The store of this process: the machine's file in folderFromEnvironment(),
    // the user's in userFolderFromEnvironment().
    FileRegistryStore();
    // Both files in `folder`.
    explicit FileRegistryStore(const QString& folder);
    FileRegistryStore(const QString& machineFolder, const QString& userFolder);

    // The folder of the machine's file.
    QString folder() const { return m_folder; }
    QString hivePath(RegistryRoot root) const;

    bool openKey(RegistryRoot root, const QString& keyPath) const override;
    bool createKey(RegistryRoot root, const QString& keyPath) override;
    std::optional<quint32> readDword(RegistryRoot root, const QString& keyPath,
                                     const QString& name) const override;
    std::optional<QString> readString(RegistryRoot root, const QString& keyPath,
                                      const QString& name) const override;
    bool writeDword(RegistryRoot root, const QString& keyPath, const QString& name,
                    quint32 value) override;
    bool writeString(RegistryRoot root, const QString& keyPath, const QString& name,
                     const QString& text) override;
    bool writeKeys(RegistryRoot root, const RegistryHive& changes) override;

    // The root's keys and values as its file holds them now (none for a
    // missing file); nothing, with a warning, when the file cannot be read.
    std::optional<RegistryHive> load(RegistryRoot root) const;

protected:
    // Puts the finished, synced temporary file in place of the hive file. The
    // last step of every change, and the place where tests make a change fail.
    virtual bool replaceFile(const QString& temporaryPath, const QString& hivePath);

private:
    // Reads the hive under the lock, lets `change` edit it and writes it back;
    // nothing is written when the hive is unreadable, `change` refuses or
    // leaves the hive as it was.
    bool update(RegistryRoot root, const std::function<bool(RegistryHive&)>& change);
    bool writeHive(RegistryRoot root, const QByteArray& bytes);

    QString folderOf(RegistryRoot root) const;

    QString m_folder;
    QString m_userFolder;
};
