#pragma once

// A Unix-domain socket that only its user may reach, answering the lines its
// clients write, and the client's end of it: the word between the running
// copy and a second start (see RunningCopy), over Qt Core's event loop alone.
// What a line means and what goes back is the caller's.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;

class LocalListener
{
public:
    // Given every whole line a client writes, newline included; what it
    // returns is written back, nothing when it is empty.
    using Answer = std::function<QByteArray(const QByteArray& line)>;

    LocalListener();
    ~LocalListener();
    LocalListener(const LocalListener&) = delete;
    LocalListener& operator=(const LocalListener&) = delete;

    // Listens at `path`, replacing whatever socket is there: only the holder
    // of the single-instance lock listens, so a socket found there was left
    // by a copy that died. False when the socket cannot be made.
    bool listen(const QString& path, Answer answer);

    // Writes `request` to the socket at `path` and reads the line that comes
    // back, newline included. Nothing when nobody listens there, or when the
    // connection, the writing or the answer each takes longer than `timeoutMs`.
    static std::optional<QByteArray> ask(const QString& path, const QByteArray& request,
                                         int timeoutMs);

private:
    struct Connection;

    void acceptWaiting();
    void readFrom(Connection& connection);
    void drop(const Connection& connection);
    void close();

    QByteArray m_path;
    int m_descriptor = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    Answer m_answer;
    std::vector<std::unique_ptr<Connection>> m_connections;
};
