#include "platform/shared_library.h"

#include <QFile>
#include <dlfcn.h>

void SharedLibrary::Closer::operator()(void* handle) const
{
    dlclose(handle);
}

SharedLibrary::SharedLibrary(const QString& path)
{
    // A name without a slash would send dlopen searching the library path;
    // only the file at this very place may be loaded.
    if (!path.contains(QLatin1Char('/'))) {
        m_error = QStringLiteral("not a path: ") + path;
        return;
    }
    m_handle.reset(dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL));
    if (!m_handle)
        m_error = QString::fromLocal8Bit(dlerror());
}

void* SharedLibrary::symbol(const char* name) const
{
    if (!m_handle)
        return nullptr;
    return dlsym(m_handle.get(), name);
}
