/*
 * Keeps keys as a flat list of full paths, each with its own list of named values, and compares
 * paths and value names without regard to case. A parent need not have a record of its own: hasKey
 * counts it as present when a stored path lies below it, and setValue then gives it one. Lookups
 * are linear searches through findIn, shared by both findKey overloads.
 */
#include "platform/registry_hive.h"

#include <QStringList>
#include <algorithm>

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The key of that path among `keys`, const or not, or nullptr.
template <typename Keys> auto* findIn(Keys& keys, const QString& path)
{
    const auto it = std::find_if(keys.begin(), keys.end(),
                                 [&](const auto& key) { return sameName(key.path, path); });
    return it == keys.end() ? nullptr : &*it;
}

} // namespace

bool RegistryHive::isValidKeyPath(const QString& path)
{
    const QStringList names = path.split(QLatin1Char('\\'));
    // Splitting "A\\B" gives A and B; an empty path or a leading, trailing or doubled backslash
    // gives an empty name and fails.
    return std::none_of(names.begin(), names.end(), [](const QString& n) { return n.isEmpty(); });
}

bool RegistryHive::hasKey(const QString& path) const
{
    if (!isValidKeyPath(path))
        return false;
    // The trailing backslash keeps "A\\Bc" from counting as a child of "A\\B".
    const QString parentPrefix = path + QLatin1Char('\\');
    return std::any_of(m_keys.begin(), m_keys.end(), [&](const Key& key) {
        return sameName(key.path, path) || key.path.startsWith(parentPrefix, Qt::CaseInsensitive);
    });
}

bool RegistryHive::createKey(const QString& path)
{
    if (!isValidKeyPath(path))
        return false;
    // Creating an existing path in any case changes nothing and keeps its first spelling.
    if (!findKey(path))
        m_keys.push_back(Key{path, {}});
    return true;
}

const RegistryHive::Value* RegistryHive::value(const QString& path, const QString& name) const
{
    const Key* key = findKey(path);
    if (!key)
        return nullptr;
    for (const NamedValue& v : key->values) {
        // setValue keeps names unique up to case, so at most one value matches.
        if (sameName(v.name, name))
            return &v.value;
    }
    return nullptr;
}

std::optional<quint32> RegistryHive::dword(const QString& path, const QString& name) const
{
    const Value* found = value(path, name);
    // A value of the other type reads as nothing, like a missing one.
    if (const quint32* number = found ? std::get_if<quint32>(found) : nullptr)
        return *number;
    return std::nullopt;
}

std::optional<QString> RegistryHive::string(const QString& path, const QString& name) const
{
    const Value* found = value(path, name);
    if (const QString* text = found ? std::get_if<QString>(found) : nullptr)
        return *text;
    return std::nullopt;
}

bool RegistryHive::setValue(const QString& path, const QString& name, const Value& value)
{
    // A parent known only through its children gets a record of its own here.
    if (!hasKey(path) || !createKey(path))
        return false;
    Key* key = findKey(path);
    for (NamedValue& v : key->values) {
        // A name matching in another case replaces the value but keeps the stored spelling of the
        // name.
        if (sameName(v.name, name)) {
            v.value = value;
            return true;
        }
    }
    key->values.push_back(NamedValue{name, value});
    return true;
}

bool RegistryHive::merge(const RegistryHive& changes)
{
    for (const Key& key : changes.keys()) {
        // Created first so that a key of changes with no values appears too; merging stops at the
        // first failure, keeping what it already took.
        if (!createKey(key.path))
            return false;
        for (const NamedValue& v : key.values) {
            if (!setValue(key.path, v.name, v.value))
                return false;
        }
    }
    return true;
}

RegistryHive::Key* RegistryHive::findKey(const QString& path)
{
    return findIn(m_keys, path);
}

const RegistryHive::Key* RegistryHive::findKey(const QString& path) const
{
    return findIn(m_keys, path);
}
