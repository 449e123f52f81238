#pragma once

// The writes of one action, held back until the action is done and then made
// in one replacement of each root's file: a pick in the main window records
// several choices, and the driver, which reads the file at any time, should
// see all of them or none, at the cost of one write rather than one a value.
// Until then every question is answered as if the writes had been made, and
// with nothing held back every call goes straight to the store. A write is
// refused here when the store would refuse it (a value in a missing key, an
// invalid key path); whether the store can be written is known at commit().
// Writes never committed go with the transaction. The store must outlive it.

#include "platform/registry_hive.h"
#include "platform/registry_store.h"

#include <array>

class RegistryTransaction : public RegistryStore
{
public:
    explicit RegistryTransaction(RegistryStore& store) : m_store(store) {}

    // Makes the held-back writes, one complete store a root, and forgets
    // them; false when a root's store failed (that root is then as it was).
    [[nodiscard]] bool commit();

    bool openKey(RegistryRoot root, const QString& keyPath) const override;
    [[nodiscard]] bool createKey(RegistryRoot root, const QString& keyPath) override;
    std::optional<quint32> readDword(RegistryRoot root, const QString& keyPath,
                                     const QString& name) const override;
    std::optional<QString> readString(RegistryRoot root, const QString& keyPath,
                                      const QString& name) const override;
    [[nodiscard]] bool writeDword(RegistryRoot root, const QString& keyPath, const QString& name,
                                  quint32 value) override;
    [[nodiscard]] bool writeString(RegistryRoot root, const QString& keyPath, const QString& name,
                                   const QString& text) override;
    [[nodiscard]] bool writeKeys(RegistryRoot root, const RegistryHive& changes) override;

private:
    RegistryHive& pending(RegistryRoot root);
    const RegistryHive& pending(RegistryRoot root) const;
    bool write(RegistryRoot root, const QString& keyPath, const QString& name,
               const RegistryHive::Value& value);

    RegistryStore& m_store;
    std::array<RegistryHive, 2> m_pending;
};
