/*
 * Keeps each root's held-back writes in a pending hive, answers reads from it before asking the
 * store, and hands it whole to the store's writeKeys at commit().
 */
#include "platform/registry_transaction.h"

bool RegistryTransaction::commit()
{
    bool written = true;
    // Both roots are tried even when one fails, and each pending hive is cleared either way, so a
    // failed root's writes are dropped, not retried; an empty hive makes no store call.
    for (RegistryRoot root : {RegistryRoot::LocalMachine, RegistryRoot::CurrentUser}) {
        RegistryHive& changes = pending(root);
        if (!changes.keys().empty() && !m_store.writeKeys(root, changes))
            written = false;
        changes = RegistryHive();
    }
    return written;
}

bool RegistryTransaction::openKey(RegistryRoot root, const QString& keyPath) const
{
    // A key made or noted only here counts as open before the store is asked.
    return pending(root).hasKey(keyPath) || m_store.openKey(root, keyPath);
}

bool RegistryTransaction::createKey(RegistryRoot root, const QString& keyPath)
{
    // Noted in the pending hive only; the store sees it at commit().
    return pending(root).createKey(keyPath);
}

std::optional<quint32> RegistryTransaction::readDword(RegistryRoot root, const QString& keyPath,
                                                      const QString& name) const
{
    // A value held back answers for the stored one, whatever its type.
    if (pending(root).value(keyPath, name))
        return pending(root).dword(keyPath, name);
    return m_store.readDword(root, keyPath, name);
}

std::optional<QString> RegistryTransaction::readString(RegistryRoot root, const QString& keyPath,
                                                       const QString& name) const
{
    // As in readDword, a held-back value of another type gives nothing, not the stored string.
    if (pending(root).value(keyPath, name))
        return pending(root).string(keyPath, name);
    return m_store.readString(root, keyPath, name);
}

bool RegistryTransaction::writeDword(RegistryRoot root, const QString& keyPath, const QString& name,
                                     quint32 value)
{
    return write(root, keyPath, name, value);
}

bool RegistryTransaction::writeString(RegistryRoot root, const QString& keyPath,
                                      const QString& name, const QString& text)
{
    return write(root, keyPath, name, text);
}

bool RegistryTransaction::writeKeys(RegistryRoot root, const RegistryHive& changes)
{
    return pending(root).merge(changes);
}

bool RegistryTransaction::write(RegistryRoot root, const QString& keyPath, const QString& name,
                                const RegistryHive::Value& value)
{
    // Only into a key there is, as the store itself does; the key is noted
    // here so that the value has a place among the held-back writes.
    if (!openKey(root, keyPath))
        return false;
    // Adds a key that exists only in the store to the pending hive, so setValue finds it; a key
    // already pending stays as it is.
    RegistryHive& changes = pending(root);
    return changes.createKey(keyPath) && changes.setValue(keyPath, name, value);
}

RegistryHive& RegistryTransaction::pending(RegistryRoot root)
{
    return m_pending[root == RegistryRoot::LocalMachine ? 0 : 1];
}

const RegistryHive& RegistryTransaction::pending(RegistryRoot root) const
{
    return m_pending[root == RegistryRoot::LocalMachine ? 0 : 1];
}
