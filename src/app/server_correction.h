#pragma once

// The gray balance of the selected printer when another machine's CUPS
// server filters its queue: the main window's line that says where the queue
// lives ("En SERVER …") and what is really in force there, read back from
// the server; and, after every choice the user makes, the publication of
// what the store now puts in force, when the server carries something else.
// The store stays this machine's record of the choices; the server's queue
// is where they act. For a queue of this machine the line stays empty.

#include "desktop/server_queue.h"

#include <QPointer>
#include <QString>

class QLabel;
class QWidget;
class RegistryStore;

class ServerCorrection
{
public:
    // The label, the store and the owner of the messages must outlive the object.
    ServerCorrection(QLabel* label, RegistryStore& registry, QWidget* owner);

    // The selected printer's queue, the server that filters it (empty for
    // this machine's) and the model folder of its files; the line shows what
    // the server has.
    void select(const QString& queue, const QString& server, const QString& modelFolder);

    // Puts on the server what the store puts in force for the model, asking
    // for the password when the server wants it; a refusal is told over the
    // owner and the line shows what the server has afterwards. False after
    // a refusal; true when the server carries it (or the queue is this
    // machine's, or the file in force cannot be used, which is told where
    // it is chosen).
    bool publish();

private:
    void show(const ServerQueue::Reading& reading);

    QPointer<QLabel> m_label;
    RegistryStore& m_registry;
    QPointer<QWidget> m_owner;
    QString m_queue;
    QString m_server;
    QString m_modelFolder;
};
