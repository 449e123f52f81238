#pragma once

// The question for a print server's password, asked when the server wants
// one before it takes a change of its queue (see ServerQueue): a modal box
// over the window, the password hidden as it is typed.

#include <QString>
#include <optional>

class QWidget;

// The password of `user` on `server`, or nothing when the user cancels. A
// later `attempt` says that the server did not take the one before.
std::optional<QString> askServerPassword(QWidget* owner, const QString& server, const QString& user,
                                         int attempt);
