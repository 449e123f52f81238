#include "platform/local_listener.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A client whose line runs longer than this is not one of ours.
constexpr qsizetype kLongestLine = 256;
constexpr int kBacklog = 50;

// The address of the socket at `path`; false when the path does not fit.
bool addressOf(const QByteArray& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::copy(path.begin(), path.end(), address.sun_path);
    return true;
}

int pollRetried(pollfd& wait, int timeoutMs)
{
    int ready = 0;
    do {
        ready = ::poll(&wait, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready;
}

} // namespace

struct LocalListener::Connection
{
    explicit Connection(int fd)
        : descriptor(fd), notifier(new QSocketNotifier(fd, QSocketNotifier::Read))
    {
    }
    ~Connection()
    {
        notifier.reset(); // before its descriptor closes
        ::close(descriptor);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int descriptor;
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray pending; // what came after the last whole line
};

LocalListener::LocalListener() = default;

LocalListener::~LocalListener()
{
    close();
}

bool LocalListener::listen(const QString& path, Answer answer)
{
    close();
    m_answer = std::move(answer);
    const QByteArray target = QFile::encodeName(path);
    // The socket is made in a folder of its own that only the user may enter,
    // and given the user's rights there before it moves into place: nobody
    // else can connect to it at any moment.
    QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath()) + "/.XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr)
        return false;
    const QByteArray made = folder + "/s";
    sockaddr_un address{};
    sockaddr_un targetAddress{};
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const bool listening =
        descriptor >= 0 && addressOf(made, address) && addressOf(target, targetAddress) &&
        ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::chmod(made.constData(), S_IRWXU) == 0 && ::listen(descriptor, kBacklog) == 0 &&
        ::rename(made.constData(), target.constData()) == 0;
    if (!listening) {
        ::unlink(made.constData());
        if (descriptor >= 0)
            ::close(descriptor);
    }
    ::rmdir(folder.constData());
    if (!listening)
        return false;
    m_path = target;
    m_descriptor = descriptor;
    m_notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { acceptWaiting(); });
    return true;
}

void LocalListener::acceptWaiting()
{
    for (;;) {
        const int descriptor =
            ::accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        Connection* connection =
            m_connections.emplace_back(std::make_unique<Connection>(descriptor)).get();
        QObject::connect(connection->notifier.get(), &QSocketNotifier::activated,
                         [this, connection] { readFrom(*connection); });
    }
}

void LocalListener::readFrom(Connection& connection)
{
    char buffer[256];
    const ssize_t got = ::read(connection.descriptor, buffer, sizeof buffer);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got <= 0) {
        drop(connection);
        return;
    }
    connection.pending.append(buffer, got);
    for (;;) {
        const qsizetype end = connection.pending.indexOf('\n');
        if ((end >= 0 ? end + 1 : connection.pending.size()) > kLongestLine) {
            drop(connection);
            return;
        }
        if (end < 0)
            return;
        const QByteArray line = connection.pending.left(end + 1);
        connection.pending.remove(0, end + 1);
        const QByteArray reply = m_answer(line);
        // A client that has gone is no reason to end the program (no SIGPIPE).
        if (!reply.isEmpty())
            ::send(connection.descriptor, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
    }
}

void LocalListener::drop(const Connection& connection)
{
    const auto held = std::find_if(m_connections.begin(), m_connections.end(),
                                   [&connection](const auto& c) { return c.get() == &connection; });
    // The notifier whose signal is being handled goes once the handling is over.
    (*held)->notifier->setEnabled(false);
    (*held)->notifier.release()->deleteLater();
    m_connections.erase(held);
}

void LocalListener::close()
{
    m_connections.clear();
    m_notifier.reset();
    if (m_descriptor < 0)
        return;
    ::close(m_descriptor);
    m_descriptor = -1;
    // The socket goes with its listener: a second start then finds nobody
    // rather than a socket that never answers.
    ::unlink(m_path.constData());
}

std::optional<QByteArray> LocalListener::ask(const QString& path, const QByteArray& request,
                                             int timeoutMs)
{
    sockaddr_un address{};
    if (!addressOf(QFile::encodeName(path), address))
        return std::nullopt;
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<QByteArray> answer;
    // A listener whose queue is full keeps connect() waiting: no longer than
    // the sending time limit.
    const timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    QByteArray received;
    if (::setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) == 0 &&
        ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::send(descriptor, request.constData(), size_t(request.size()), MSG_NOSIGNAL) ==
            ssize_t(request.size())) {
        pollfd wait{descriptor, POLLIN, 0};
        while (!received.contains('\n') && received.size() <= kLongestLine &&
               pollRetried(wait, timeoutMs) == 1) {
            char buffer[64];
            const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
            if (got <= 0)
                break;
            received.append(buffer, got);
        }
        if (const qsizetype end = received.indexOf('\n'); end >= 0)
            answer = received.left(end + 1);
    }
    ::close(descriptor);
    return answer;
}
