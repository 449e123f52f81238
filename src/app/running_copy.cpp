#include "app/running_copy.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace {

// The knock and its answer; anything else on the socket is ignored.
constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "raised\n";

} // namespace

RunningCopy::RunningCopy(QString address, QObject* parent)
    : QObject(parent), m_address(std::move(address))
{
}

RunningCopy::~RunningCopy() = default;

bool RunningCopy::listen(std::function<void()> raise)
{
    m_raise = std::move(raise);
    m_server = std::make_unique<QLocalServer>();
    // The socket is the user's alone: another user's start has a lock and a
    // socket of its own.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_address);
    connect(m_server.get(), &QLocalServer::newConnection, this, &RunningCopy::answer);
    return m_server->listen(m_address);
}

void RunningCopy::answer()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine() || socket->readLine() != kRaise)
                return;
            if (m_raise)
                m_raise();
            socket->write(kRaised);
            socket->flush();
        });
    }
}

bool RunningCopy::knock(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_address);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kRaise);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine() == kRaised;
}
