/*
 * Asks for a print server's password in a modal input box titled with the product name, worded for
 * a first request or for a retry according to the attempt.
 */
#include "desktop/server_password_dialog.h"

#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>

std::optional<QString> askServerPassword(QWidget* owner, const QString& server, const QString& user,
                                         int attempt)
{
    // From attempt 2 on, the wording says the server refused the last password; in both wordings
    // %1 takes the user and %2 the server.
    const QString question =
        attempt > 1 ? QCoreApplication::translate("ServerPasswordDialog",
                                                  "El servidor %2 no aceptó la contraseña.\n"
                                                  "Contraseña de %1 en %2:")
                    : QCoreApplication::translate("ServerPasswordDialog",
                                                  "El servidor de impresión %2 pide la contraseña "
                                                  "de %1 para cambiar la corrección de su cola:");
    bool given = false;
    const QString password =
        QInputDialog::getText(owner, tableText(Str::ProductTitle), question.arg(user, server),
                              QLineEdit::Password, QString(), &given);
    // Only Cancel leaves given false, so an empty password confirmed with OK is still returned as
    // an answer.
    return given ? std::optional(password) : std::nullopt;
}
