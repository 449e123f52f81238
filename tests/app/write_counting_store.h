#pragma once

// A registry store that passes every call on to another store and counts the
// values written, by value name (case ignored, as the store matches names),
// whether one at a time or several in one store.
// Reads are passed on uncounted.

#include "platform/registry_hive.h"
#include "platform/registry_store.h"

#include <map>
#include <utility>

class WriteCountingStore : public RegistryStore
{
public:
    explicit WriteCountingStore(RegistryStore& store) : m_store(store) {}

    // The writes since the last call, by value name in lower case.
    std::map<QString, int> take() { return std::exchange(m_writes, {}); }

    bool openKey(RegistryRoot root, const QString& keyPath) const override
    {
        return m_store.openKey(root, keyPath);
    }
    bool createKey(RegistryRoot root, const QString& keyPath) override
    {
        return m_store.createKey(root, keyPath);
    }
    std::optional<quint32> readDword(RegistryRoot root, const QString& keyPath,
                                     const QString& name) const override
    {
        return m_store.readDword(root, keyPath, name);
    }
    std::optional<QString> readString(RegistryRoot root, const QString& keyPath,
                                      const QString& name) const override
    {
        return m_store.readString(root, keyPath, name);
    }
    bool writeDword(RegistryRoot root, const QString& keyPath, const QString& name,
                    quint32 value) override
    {
        ++m_writes[name.toLower()];
        return m_store.writeDword(root, keyPath, name, value);
    }
    bool writeString(RegistryRoot root, const QString& keyPath, const QString& name,
                     const QString& text) override
    {
        ++m_writes[name.toLower()];
        return m_store.writeString(root, keyPath, name, text);
    }
    // Several values stored at once count as one write each.
    bool writeKeys(RegistryRoot root, const RegistryHive& changes) override
    {
        for (const RegistryHive::Key& key : changes.keys()) {
            for (const RegistryHive::NamedValue& value : key.values)
                ++m_writes[value.name.toLower()];
        }
        return m_store.writeKeys(root, changes);
    }

private:
    RegistryStore& m_store;
    std::map<QString, int> m_writes;
};
