#include "platform/local_listener.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kPatienceMs = 5000;

// Answers the lines that start with "ask" and nothing else.
QByteArray answerAsks(const QByteArray& line)
{
    return line.startsWith("ask") ? "got " + line : QByteArray();
}

// A client written by hand, so that it can send a line in pieces; the
// listener runs in this thread's event loop while the client waits.
class Client
{
public:
    explicit Client(const QString& path) : m_descriptor(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QFile::encodeName(path).toStdString().copy(address.sun_path, sizeof address.sun_path - 1);
        m_connected = ::connect(m_descriptor, reinterpret_cast<const sockaddr*>(&address),
                                sizeof address) == 0;
    }
    ~Client() { ::close(m_descriptor); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool isConnected() const { return m_connected; }

    void write(const QByteArray& bytes)
    {
        ASSERT_EQ(::send(m_descriptor, bytes.constData(), bytes.size(), MSG_NOSIGNAL),
                  bytes.size());
        QCoreApplication::processEvents();
    }

    // What comes back until a newline or the end; "<none>" when nothing came in time.
    QByteArray reply(int patienceMs)
    {
        QByteArray received;
        const QDeadlineTimer deadline(patienceMs);
        while (!received.endsWith('\n') && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            pollfd wait{m_descriptor, POLLIN, 0};
            if (::poll(&wait, 1, 1) != 1)
                continue;
            char buffer[64];
            const ssize_t got = ::read(m_descriptor, buffer, sizeof buffer);
            if (got <= 0)
                return received.isEmpty() ? QByteArray("<closed>") : received;
            received.append(buffer, got);
        }
        return received.isEmpty() ? QByteArray("<none>") : received;
    }

private:
    int m_descriptor;
    bool m_connected = false;
};

// LocalListener::ask from another thread while this one serves.
std::optional<QByteArray> askServed(const QString& path, const QByteArray& request, int timeoutMs)
{
    std::future<std::optional<QByteArray>> answer = std::async(
        std::launch::async, [&] { return LocalListener::ask(path, request, timeoutMs); });
    while (answer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return answer.get();
}

} // namespace

// Lines count whole, however they arrive; lines the caller does not answer
// get nothing back, and a client that never ends its line is sent away.
TEST(LocalListener, AnswersEveryWholeLine)
{
    struct Case
    {
        const char* name;
        std::vector<QByteArray> pieces;
        QByteArray expected;
        int patienceMs = kPatienceMs;
    };
    const Case cases[] = {
        {"one line", {"ask 1\n"}, "got ask 1\n"},
        {"a line in pieces", {"as", "k 2", "\n"}, "got ask 2\n"},
        {"an unanswered line first", {"hello\nask 3\n"}, "got ask 3\n"},
        {"no line at all", {"ask"}, "<none>", 200},
        {"an endless line", {QByteArray(300, 'a'), "\nask 4\n"}, "<closed>"},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("listener.socket"));
    LocalListener listener;
    ASSERT_TRUE(listener.listen(path, answerAsks));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Client client(path);
        ASSERT_TRUE(client.isConnected());
        for (const QByteArray& piece : c.pieces)
            client.write(piece);
        EXPECT_EQ(client.reply(c.patienceMs), c.expected);
    }
}

// The socket replaces whatever a dead copy left at its path, is its user's
// alone, and goes with its listener: then nobody answers.
TEST(LocalListener, TakesOverItsPathForItsUserAlone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("listener.socket"));
    {
        QFile left(path);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    {
        LocalListener listener;
        ASSERT_TRUE(listener.listen(path, answerAsks));
        struct stat made
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &made), 0);
        EXPECT_TRUE(S_ISSOCK(made.st_mode));
        EXPECT_EQ(made.st_mode & 0777, 0700u);
        EXPECT_EQ(askServed(path, "ask\n", kPatienceMs), std::optional<QByteArray>("got ask\n"));
        EXPECT_EQ(askServed(path, "other\n", 200), std::nullopt);
        // Nothing but the socket is left in the folder.
        EXPECT_EQ(
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("listener.socket")});
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(LocalListener::ask(path, "ask\n", 200), std::nullopt);
}
