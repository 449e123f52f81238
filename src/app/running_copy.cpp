#include "app/running_copy.h"

namespace {

// The knock and its answer; anything else on the socket is ignored.
const QByteArray kRaise = QByteArrayLiteral("raise\n");
const QByteArray kRaised = QByteArrayLiteral("raised\n");

} // namespace

RunningCopy::RunningCopy(QString address) : m_address(std::move(address)) {}

bool RunningCopy::listen(std::function<void()> raise)
{
    return m_listener.listen(m_address, [raise = std::move(raise)](const QByteArray& line) {
        if (line != kRaise)
            return QByteArray();
        if (raise)
            raise();
        return kRaised;
    });
}

bool RunningCopy::knock(int timeoutMs) const
{
    return LocalListener::ask(m_address, kRaise, timeoutMs) == kRaised;
}
