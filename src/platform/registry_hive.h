#pragma once

// The keys and values of one registry root, held in memory: the common model
// behind the file-backed store. Names are matched without regard to case and
// keep the spelling they were first given. Reading and writing the text form
// is left to RegFileFormat, and keeping it on disk to FileRegistryStore.

#include <QString>
#include <optional>
#include <variant>
#include <vector>

class RegistryHive
{
public:
    using Value = std::variant<quint32, QString>;

    struct NamedValue
    {
        QString name;
        Value value;
        bool operator==(const NamedValue&) const = default;
    };

    // A key that was created or given values. Its parents exist implicitly.
    struct Key
    {
        QString path;
        std::vector<NamedValue> values;
        bool operator==(const Key&) const = default;
    };

    // A key path is one or more non-empty names joined by single backslashes.
    static bool isValidKeyPath(const QString& path);

    // True when the key was created, holds values, or is the parent of one that does.
    bool hasKey(const QString& path) const;
    // Creates the key unless it exists; false for an invalid path.
    [[nodiscard]] bool createKey(const QString& path);

    // The value, or nullptr when the key or the value is missing.
    const Value* value(const QString& path, const QString& name) const;
    // The value when it is there and of that type.
    std::optional<quint32> dword(const QString& path, const QString& name) const;
    std::optional<QString> string(const QString& path, const QString& name) const;
    // Stores a value in an existing key; false when the key does not exist.
    [[nodiscard]] bool setValue(const QString& path, const QString& name, const Value& value);

    // Creates every key of `changes` and stores its values, in their order:
    // what creating and writing each of them here in turn does. False for an
    // invalid key path, and the hive may then be changed in part.
    bool merge(const RegistryHive& changes);

    // The keys in the order they were read or created, for writing them out.
    const std::vector<Key>& keys() const { return m_keys; }

    // Equal when every key and value, their spelling and their order are:
    // exactly when both are written out as the same text.
    bool operator==(const RegistryHive&) const = default;

private:
    Key* findKey(const QString& path);
    const Key* findKey(const QString& path) const;

    std::vector<Key> m_keys;
};
