/*
 * Publishes a gray balance into a CUPS queue's PPD on another server and reads it back. publish
 * fetches the queue's PPD over one connection, has the correction amend it, writes the result to a
 * temporary file and sends it as an add-modify-printer request to /admin/ over a second
 * connection. While that request runs, a scoped PasswordCallback routes CUPS's password requests
 * to the caller's prompt through a PasswordAsking record that counts attempts. The last IPP status
 * chooses the refusal's wording, and acceptance is reported only when a fresh read of the PPD
 * carries the same correction.
 */
#include "desktop/server_queue.h"

#include "platform/cups_destination.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSysInfo>
#include <QTemporaryFile>
#include <cups/cups.h>

namespace {

// A password the user keeps getting wrong ends the request rather than
// asking for ever.
constexpr int kMostAttempts = 3;

// CUPS's call for a password, answered by the caller's prompt.
struct PasswordAsking
{
    // Held by reference: the record lives on publish's stack, and only while its callback is
    // installed.
    const ServerQueue::PasswordPrompt& prompt;
    QString server;
    int attempts = 0;
    bool answered = false; // a password went to the server at least once
    QByteArray answer;     // kept alive until CUPS has sent it
};

// Called by CUPS each time the server wants credentials; with kMostAttempts 3, the fourth call
// returns null, as does a cancelled prompt, and CUPS then gives up. The returned pointer points
// into asking.answer, so it stays valid until the next call replaces it.
const char* askPassword(const char*, http_t*, const char*, const char*, void* data)
{
    auto& asking = *static_cast<PasswordAsking*>(data);
    if (++asking.attempts > kMostAttempts)
        return nullptr;
    const std::optional<QString> password =
        asking.prompt(asking.server, QString::fromUtf8(cupsUser()), asking.attempts);
    if (!password)
        return nullptr;
    // Set before the server's verdict, so publish can tell a refused password from one never
    // given.
    asking.answered = true;
    asking.answer = password->toUtf8();
    return asking.answer.constData();
}

// The prompt answers CUPS for the length of one request; CUPS's own (which
// asks on a terminal) is back afterwards.
class PasswordCallback
{
public:
    // Installed with a pointer to `asking`, so the callback must end before that record does.
    explicit PasswordCallback(PasswordAsking& asking) { cupsSetPasswordCB2(askPassword, &asking); }
    ~PasswordCallback() { cupsSetPasswordCB2(nullptr, nullptr); }
    PasswordCallback(const PasswordCallback&) = delete;
    PasswordCallback& operator=(const PasswordCallback&) = delete;
};

} // namespace

// cupsUser is also the name publish sends as requesting-user-name, so the origin names the user
// the server judges.
PublishedCorrection::Origin ServerQueue::origin()
{
    return {QString::fromUtf8(cupsUser()), QSysInfo::machineHostName(),
            QDateTime::currentDateTimeUtc().toString(Qt::ISODate)};
}

QByteArray ServerQueue::fetchPpd(QString& problem) const
{
    // Each fetch opens its own connection to the server.
    const CupsDestination::Connection http = CupsDestination::connect(m_server);
    if (!http) {
        problem =
            QCoreApplication::translate("ServerQueue", "El servidor de impresión %1 no responde.")
                .arg(m_server);
        return {};
    }
    // CUPS writes the PPD through this file's descriptor; the file is removed when it goes out of
    // scope.
    QTemporaryFile file;
    if (!file.open()) {
        problem =
            QCoreApplication::translate("ServerQueue", "No se puede crear un archivo temporal.");
        return {};
    }
    // Queue "office" asks for "/printers/office.ppd".
    const QByteArray resource = "/printers/" + m_queue.toUtf8() + ".ppd";
    const http_status_t status = cupsGetFd(http.get(), resource.constData(), file.handle());
    // The writes through the descriptor leave it at the end, so the file is rewound before it is
    // read.
    file.seek(0);
    // Anything not starting with the PPD header, such as an empty read or an error page, counts as
    // no PPD, and the HTTP status text says why.
    const QByteArray ppd = status == HTTP_STATUS_OK ? file.readAll() : QByteArray();
    if (!ppd.startsWith("*PPD-Adobe"))
        problem = QCoreApplication::translate(
                      "ServerQueue", "El servidor %1 no entrega el PPD de la cola %2 (%3).")
                      .arg(m_server, m_queue, QString::fromUtf8(httpStatus(status)));
    return ppd.startsWith("*PPD-Adobe") ? ppd : QByteArray();
}

ServerQueue::Reading ServerQueue::read() const
{
    // On failure published stays empty and problem carries the reason.
    Reading reading;
    const QByteArray ppd = fetchPpd(reading.problem);
    if (!ppd.isEmpty())
        reading.published = PublishedCorrection::read(ppd);
    return reading;
}

// The reason is followed by the sentence that the correction in force on the server has not
// changed.
QString ServerQueue::unchanged(const QString& why) const
{
    return why + u' ' +
           QCoreApplication::translate("ServerQueue",
                                       "La corrección en vigor en %1 no ha cambiado.")
               .arg(m_server);
}

ServerQueue::Outcome ServerQueue::publish(const PublishedCorrection& correction,
                                          const PasswordPrompt& prompt) const
{
    Outcome outcome;
    QString problem;
    // Fetched first both to amend it and so that outcome.now shows the queue as it stands even
    // when the publication fails.
    const QByteArray ppd = fetchPpd(problem);
    if (ppd.isEmpty()) {
        outcome.problem = unchanged(problem);
        return outcome;
    }
    outcome.now.published = PublishedCorrection::read(ppd);
    // amend gives nothing for a PPD it cannot amend; the message names the command an
    // administrator runs once to prepare the queue.
    const std::optional<QByteArray> amended = correction.amend(ppd);
    if (!amended) {
        outcome.problem = unchanged(
            QCoreApplication::translate(
                "ServerQueue",
                "La cola %1 de %2 no está preparada para la corrección: un administrador del "
                "servidor la prepara una vez con «quillmere-correct-queue add %1 --model "
                "MODELO».")
                .arg(m_queue, m_server));
        return outcome;
    }
    QTemporaryFile file;
    // A short write or failed flush would hand CUPS a partial PPD, since CUPS reads the file by
    // name.
    if (!file.open() || file.write(*amended) != amended->size() || !file.flush()) {
        outcome.problem = unchanged(
            QCoreApplication::translate("ServerQueue", "No se puede crear un archivo temporal."));
        return outcome;
    }

    // A connection of its own, because the one fetchPpd used was local to that call.
    const CupsDestination::Connection http = CupsDestination::connect(m_server);
    if (!http) {
        outcome.problem = unchanged(
            QCoreApplication::translate("ServerQueue", "El servidor de impresión %1 no responde.")
                .arg(m_server));
        return outcome;
    }
    // Attempts start at 0, so the first prompt sees attempt 1.
    PasswordAsking asking{prompt, m_server, 0, false, {}};
    {
        // The braces end the callback right after the request, before the status is read.
        const PasswordCallback callback(asking);
        // The request lpadmin sends for -p QUEUE -P FILE: the printer's URI
        // as the server names its own queues, the PPD as the document.
        ipp_t* request = ippNewRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER);
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         ippPort(), "/printers/%s", m_queue.toUtf8().constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                     cupsUser());
        // cupsDoFileRequest consumes the request; the response is deleted unread because the
        // outcome is taken from cupsLastError.
        ippDelete(cupsDoFileRequest(http.get(), request, "/admin/",
                                    file.fileName().toLocal8Bit().constData()));
    }
    const ipp_status_t status = cupsLastError();
    const QString user = QString::fromUtf8(cupsUser());
    // Codes above the last successful-ok status are errors. Forbidden is told apart first; a
    // not-authorized or cancelled status then means a refused password if one was sent, otherwise
    // none was given.
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
        if (status == IPP_STATUS_ERROR_FORBIDDEN)
            problem =
                QCoreApplication::translate(
                    "ServerQueue", "%1 no puede administrar las colas de %2: un administrador del "
                                   "servidor le añade a su grupo lpadmin.")
                    .arg(user, m_server);
        else if ((status == IPP_STATUS_ERROR_NOT_AUTHORIZED ||
                  status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED) &&
                 asking.answered)
            problem = QCoreApplication::translate("ServerQueue",
                                                  "El servidor %1 no aceptó la contraseña de %2.")
                          .arg(m_server, user);
        else if (status == IPP_STATUS_ERROR_NOT_AUTHORIZED ||
                 status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED)
            problem =
                QCoreApplication::translate("ServerQueue", "No se dio la contraseña de %1 en %2.")
                    .arg(user, m_server);
        else
            problem =
                QCoreApplication::translate("ServerQueue", "El servidor %1 rechazó el cambio: %2")
                    .arg(m_server, QString::fromUtf8(cupsLastErrorString()));
        outcome.problem = unchanged(problem);
        return outcome;
    }

    // Done only once the server's PPD says so.
    outcome.now = read();
    // An unreadable PPD leaves published empty, so accepted is false.
    outcome.accepted = outcome.now.published && outcome.now.published->sameCorrection(correction);
    // A failed re-read reports its own reason, which is not wrapped by unchanged.
    if (!outcome.accepted)
        outcome.problem =
            outcome.now.problem.isEmpty()
                ? QCoreApplication::translate(
                      "ServerQueue", "El servidor %1 aceptó el cambio, pero su cola %2 no lo "
                                     "lleva.")
                      .arg(m_server, m_queue)
                : outcome.now.problem;
    return outcome;
}
