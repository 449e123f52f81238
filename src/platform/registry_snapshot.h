#pragma once

// A read-only view of a file-backed registry store that reads each root's
// file once, at the first question about that root, and answers every later
// question from that reading. Whoever asks several questions in a row (the
// CUPS filter, for one print job) so sees one version of the store, whatever
// the program replaces in between, and reads and parses the file once rather
// than once a question. Every write is refused. The store it reads must
// outlive it.

#include "platform/file_registry_store.h"
#include "platform/registry_hive.h"

#include <array>

class RegistrySnapshot : public RegistryStore
{
public:
    explicit RegistrySnapshot(const FileRegistryStore& store) : m_store(store) {}

    bool openKey(RegistryRoot root, const QString& keyPath) const override;
    std::optional<quint32> readDword(RegistryRoot root, const QString& keyPath,
                                     const QString& name) const override;
    std::optional<QString> readString(RegistryRoot root, const QString& keyPath,
                                      const QString& name) const override;

    // True when the root's file was read and holds no key: missing (which
    // reads as empty) or empty. An unreadable file is not empty: its reading
    // has failed, and said so.
    bool holdsNoKey(RegistryRoot root) const;

    bool createKey(RegistryRoot, const QString&) override { return false; }
    bool writeDword(RegistryRoot, const QString&, const QString&, quint32) override
    {
        return false;
    }
    bool writeString(RegistryRoot, const QString&, const QString&, const QString&) override
    {
        return false;
    }
    bool writeKeys(RegistryRoot, const RegistryHive&) override { return false; }

private:
    struct Reading
    {
        bool done = false;
        std::optional<RegistryHive> hive; // nothing when the file cannot be read
    };

    // The root's reading, made now if it is the first question about the root.
    const std::optional<RegistryHive>& hive(RegistryRoot root) const;

    const FileRegistryStore& m_store;
    mutable std::array<Reading, 2> m_readings;
};
