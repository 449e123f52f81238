/*
 * Answers every read from the root's hive, which hive() loads on the first question and then
 * keeps. A root whose load gave nothing has no key and no value, and does not count as holding no
 * key.
 */
#include "platform/registry_snapshot.h"

bool RegistrySnapshot::openKey(RegistryRoot root, const QString& keyPath) const
{
    const std::optional<RegistryHive>& read = hive(root);
    return read && read->hasKey(keyPath);
}

std::optional<quint32> RegistrySnapshot::readDword(RegistryRoot root, const QString& keyPath,
                                                   const QString& name) const
{
    const std::optional<RegistryHive>& read = hive(root);
    return read ? read->dword(keyPath, name) : std::nullopt;
}

std::optional<QString> RegistrySnapshot::readString(RegistryRoot root, const QString& keyPath,
                                                    const QString& name) const
{
    const std::optional<RegistryHive>& read = hive(root);
    return read ? read->string(keyPath, name) : std::nullopt;
}

bool RegistrySnapshot::holdsNoKey(RegistryRoot root) const
{
    const std::optional<RegistryHive>& read = hive(root);
    return read && read->keys().empty();
}

const std::optional<RegistryHive>& RegistrySnapshot::hive(RegistryRoot root) const
{
    // LocalMachine takes slot 0 and every other root slot 1. done is set even when the load gave
    // nothing, so a failed reading is never retried.
    Reading& reading = m_readings[root == RegistryRoot::LocalMachine ? 0 : 1];
    if (!reading.done) {
        reading.hive = m_store.load(root);
        reading.done = true;
    }
    return reading.hive;
}
