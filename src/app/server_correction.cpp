/*
 * Keeps the main window's line about the selected queue's server in step with what that server
 * carries, and publishes the store's choice there when it differs. select() records the queue, the
 * server and the model folder and reads the server once. publish() works on those same remembered
 * values, so select() must come first. Both end in show(), which turns one reading into one
 * plain-text line that also serves as its tooltip.
 */
#include "app/server_correction.h"

#include "correction/correction_to_publish.h"
#include "desktop/message_box.h"
#include "desktop/server_password_dialog.h"

#include <QCoreApplication>
#include <QLabel>

ServerCorrection::ServerCorrection(QLabel* label, RegistryStore& registry, QWidget* owner)
    : m_label(label), m_registry(registry), m_owner(owner)
{
    // File, user and host names are never markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
}

void ServerCorrection::select(const QString& queue, const QString& server,
                              const QString& modelFolder)
{
    m_queue = queue;
    m_server = server;
    m_modelFolder = modelFolder;
    // An empty server stands for a queue of this machine: the line and its tooltip are cleared and
    // nothing is read.
    if (m_server.isEmpty()) {
        m_label->clear();
        m_label->setToolTip(QString());
        return;
    }
    show(ServerQueue(m_server, m_queue).read());
}

bool ServerCorrection::publish()
{
    if (m_server.isEmpty())
        return true;
    const ServerQueue queue(m_server, m_queue);
    const std::optional<PublishedCorrection> wanted =
        correctionToPublish(m_registry, m_modelFolder, ServerQueue::origin());
    // The server is read before anything is sent, so that a correction it already carries is
    // neither sent again nor asks for a password.
    const ServerQueue::Reading now = queue.read();
    // A file in force that cannot be used is told where it is chosen; the
    // server keeps what it has. What it has already needs no password.
    if (!wanted || (now.published && now.published->sameCorrection(*wanted))) {
        show(now);
        return true;
    }
    // The queue calls this back with the attempt count whenever the server wants a password; the
    // owner is copied as a guarded pointer, which is null if the widget is gone by then.
    const ServerQueue::Outcome outcome = queue.publish(
        *wanted, [owner = m_owner](const QString& server, const QString& user, int attempt) {
            return askServerPassword(owner, server, user, attempt);
        });
    if (!outcome.accepted)
        showNotice(m_owner, outcome.problem);
    // Accepted or not, the line shows the reading that came back with the outcome, not the one
    // taken before publishing.
    show(outcome.now);
    return outcome.accepted;
}

void ServerCorrection::show(const ServerQueue::Reading& reading)
{
    QString line;
    // No published correction in the reading means the server could not be read; its problem is
    // shown after the server's name.
    if (!reading.published) {
        line = QCoreApplication::translate("ServerCorrection", "En %1: %2")
                   .arg(m_server, reading.problem);
    } else {
        const PublishedCorrection& published = *reading.published;
        const PublishedCorrection::Origin& origin = published.origin();
        switch (published.state()) {
        case PublishedCorrection::State::InForce:
            line = QCoreApplication::translate("ServerCorrection",
                                               "En %1 rige %2 (%3), publicado por %4 desde %5.")
                       .arg(m_server, published.fileName(), published.fileDate(), origin.by,
                            origin.from);
            break;
        case PublishedCorrection::State::Off:
            line =
                QCoreApplication::translate(
                    "ServerCorrection", "En %1 la corrección está desactivada (por %2 desde %3).")
                    .arg(m_server, origin.by, origin.from);
            break;
        case PublishedCorrection::State::Absent:
            line = QCoreApplication::translate(
                       "ServerCorrection",
                       "En %1 no se ha publicado ninguna corrección: rige la del propio "
                       "servidor.")
                       .arg(m_server);
            break;
        case PublishedCorrection::State::Damaged:
            line = QCoreApplication::translate(
                       "ServerCorrection",
                       "En %1 la corrección publicada está dañada y no se aplica (%2).")
                       .arg(m_server, published.problem());
            break;
        }
    }
    // Text and tooltip carry the same sentence.
    m_label->setText(line);
    m_label->setToolTip(line);
}
