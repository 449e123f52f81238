#pragma once

// A queue of another machine's CUPS server, whose prints that server filters:
// the gray balance for it must be in force there, so the program publishes it
// into the queue's PPD with CUPS's own administration (the request lpadmin
// -p QUEUE -P FILE sends), as the user, and reads back what the server's PPD
// then carries. When the server asks for a password, CUPS calls back for it:
// the caller's prompt answers (a dialog in the program, a script in the
// tests). Nothing is taken as done before the server said yes and its PPD
// says so; every refusal comes back in words. What to publish is the
// caller's.

#include "correction/published_correction.h"

#include <QString>
#include <functional>
#include <optional>

class ServerQueue
{
public:
    // Asked for the password of `user` on `server`; `attempt` counts from 1,
    // a later attempt meaning the server did not take the one before. No
    // answer gives up.
    using PasswordPrompt = std::function<std::optional<QString>(const QString& server,
                                                                const QString& user, int attempt)>;

    // What the queue's PPD on the server carries, or why it cannot be read.
    struct Reading
    {
        std::optional<PublishedCorrection> published; // none when the PPD cannot be had
        QString problem;
    };

    // The server's answer to a publication; `problem` says why it refused.
    struct Outcome
    {
        bool accepted = false;
        QString problem;
        Reading now; // the queue as the server has it afterwards
    };

    // `server`: "host[:port]" (or a socket path), as CUPS connects to it.
    ServerQueue(QString server, QString queue)
        : m_server(std::move(server)), m_queue(std::move(queue))
    {
    }

    // Who publishes from here: the user CUPS asks the server's password of,
    // this machine's name, and now.
    static PublishedCorrection::Origin origin();

    Reading read() const;
    Outcome publish(const PublishedCorrection& correction, const PasswordPrompt& prompt) const;

private:
    // The queue's PPD as the server hands it out; empty and `problem` set
    // when it cannot be had.
    QByteArray fetchPpd(QString& problem) const;
    QString unchanged(const QString& why) const;

    QString m_server;
    QString m_queue;
};
