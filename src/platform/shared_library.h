#pragma once

// A shared library loaded at run time, and the addresses of its exports.
// It loads and resolves only; what the exports mean and how they are called
// is the caller's. The library is unloaded when the object goes.

#include <QString>
#include <memory>

class SharedLibrary
{
public:
    // Loads the library at `path` (a path, never searched for); isLoaded()
    // tells whether it worked.
    explicit SharedLibrary(const QString& path);

    bool isLoaded() const { return m_handle != nullptr; }

    // Why the library could not be loaded, as the system's loader says it;
    // empty when it was loaded.
    const QString& errorText() const { return m_error; }

    // The address of the export `name`, or nullptr when there is none.
    void* symbol(const char* name) const;

    // Unloads the library now; later symbol() calls give nullptr.
    void close() { m_handle.reset(); }

private:
    struct Closer
    {
        void operator()(void* handle) const;
    };

    std::unique_ptr<void, Closer> m_handle;
    QString m_error;
};
