#pragma once

// The files written into one folder, by name, as the kernel reports them. A
// file written in place is closed after writing; a file replaced whole is
// renamed into place, and the temporary it was written as may be closed
// after the rename, under the file's name. Either way one write counts once.

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <map>
#include <sys/inotify.h>
#include <unistd.h>

class FolderWrites
{
public:
    explicit FolderWrites(const QString& folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_watching = inotify_add_watch(m_fd, folder.toLocal8Bit().constData(),
                                           IN_CLOSE_WRITE | IN_MOVED_TO) >= 0;
    }
    ~FolderWrites()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderWrites(const FolderWrites&) = delete;
    FolderWrites& operator=(const FolderWrites&) = delete;

    bool watching() const { return m_watching; }

    // The writes reported since the last call, by file name. The kernel queues
    // an event when the write happens, so every write done before the call
    // is in it.
    std::map<QString, int> take()
    {
        std::map<QString, int> writes;
        std::map<QString, bool> renamedIn; // a rename whose close may follow
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return writes;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0) {
                    const QString name = QString::fromLocal8Bit(event->name);
                    const bool closesTheRename = (event->mask & IN_CLOSE_WRITE) && renamedIn[name];
                    renamedIn[name] = (event->mask & IN_MOVED_TO) != 0;
                    if (!closesTheRename)
                        ++writes[name];
                }
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd;
    bool m_watching = false;
};
