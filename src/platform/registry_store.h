#pragma once

// The typed hierarchical store that stands in for the system registry: keys
// named by backslash-separated paths below two roots, holding DWORD and string
// values, with key and value names matched without regard to case. This is
// only the interface; FileRegistryStore keeps the values in files, and tests
// may put a double in its place. What the values mean is left to the callers.

#include <QString>
#include <optional>

class RegistryHive;

enum class RegistryRoot
{
    LocalMachine, // machine-wide values, shared with the printer driver
    CurrentUser,  // the values of the user running the program
};

class RegistryStore
{
public:
    virtual ~RegistryStore() = default;

    // True when the key exists and can be read (opening it for reading).
    virtual bool openKey(RegistryRoot root, const QString& keyPath) const = 0;
    // Creates the key and any missing parent, or opens an existing one, for
    // writing; false when the store cannot be written.
    [[nodiscard]] virtual bool createKey(RegistryRoot root, const QString& keyPath) = 0;

    // The value, or nothing when the key or value is missing, the value has
    // another type, or the store cannot be read.
    virtual std::optional<quint32> readDword(RegistryRoot root, const QString& keyPath,
                                             const QString& name) const = 0;
    virtual std::optional<QString> readString(RegistryRoot root, const QString& keyPath,
                                              const QString& name) const = 0;

    // Stores one value in an existing key, replacing a value of the same name
    // and any type. Each call is one complete store: on failure nothing changed.
    [[nodiscard]] virtual bool writeDword(RegistryRoot root, const QString& keyPath,
                                          const QString& name, quint32 value) = 0;
    [[nodiscard]] virtual bool writeString(RegistryRoot root, const QString& keyPath,
                                           const QString& name, const QString& text) = 0;
    // Creates every key of `changes` and stores each of its values there, in
    // their order, as one complete store of the root: on failure nothing
    // changed. What several separate writes would do, written once.
    [[nodiscard]] virtual bool writeKeys(RegistryRoot root, const RegistryHive& changes) = 0;
};
