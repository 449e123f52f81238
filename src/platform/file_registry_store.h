#pragma once

// The registry store the program runs with: one text file per root
// ("machine.reg", "user.reg") in one folder, which the printer driver reads
// from its own process at any time. Every change is one complete replacement
// of the file, made under an advisory lock on a lock file beside it, so that a
// reader sees either the old or the new file and two writers never lose each
// other's values. A file that cannot be read is reported as such by every
// operation and never replaced. What the values mean is left to the callers.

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

    explicit FileRegistryStore(const QString& folder = folderFromEnvironment());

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

protected:
    // Puts the finished, synced temporary file in place of the hive file. The
    // last step of every change, and the place where tests make a change fail.
    virtual bool replaceFile(const QString& temporaryPath, const QString& hivePath);

private:
    std::optional<RegistryHive> load(RegistryRoot root) const;
    // Reads the hive under the lock, lets `change` edit it and writes it back;
    // nothing is written when the hive is unreadable or `change` refuses.
    bool update(RegistryRoot root, const std::function<bool(RegistryHive&)>& change);
    bool writeHive(RegistryRoot root, const QByteArray& bytes);

    QString m_folder;
};
