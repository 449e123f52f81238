/*
 * Answers queue and job questions with one IPP request each. Both calls build a request naming the
 * queue's URI and the user, ask for a fixed list of attributes, and send it on a fresh connection.
 * They then read the reply through the keyword, text and stage helpers. Requests and responses are
 * held in Ipp, so they are deleted on every return. A missing connection, or a status above the
 * successful range, ends the call early with the default or error state.
 */
#include "platform/cups_queue_status.h"

#include "platform/cups_destination.h"

#include <memory>

namespace {

struct IppDelete
{
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDelete>;

// A request about the queue, by its URI on the server it is asked of.
Ipp queueRequest(ipp_op_t operation, const QString& printer)
{
    Ipp request(ippNewRequest(operation));
    char uri[HTTP_MAX_URI];
    // HTTP_URI_CODING_ALL percent-encodes every part of the URI, including a queue name with
    // spaces or reserved characters.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", printer.toUtf8().constData());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return request;
}

QStringList keywords(ipp_t* response, const char* name)
{
    QStringList values;
    ipp_attribute_t* attr = ippFindAttribute(response, name, IPP_TAG_KEYWORD);
    // A missing attribute gives an empty list. The keyword "none", which IPP uses for no reasons,
    // is left out, so a queue with nothing to report also gives an empty list.
    for (int i = 0; attr != nullptr && i < ippGetCount(attr); ++i) {
        const QString value = QString::fromUtf8(ippGetString(attr, i, nullptr));
        if (value != QLatin1String("none"))
            values << value;
    }
    return values;
}

QString text(ipp_t* response, const char* name)
{
    ipp_attribute_t* attr = ippFindAttribute(response, name, IPP_TAG_TEXT);
    // Only the first value of the text attribute is read. A missing attribute gives a null
    // QString.
    return attr != nullptr ? QString::fromUtf8(ippGetString(attr, 0, nullptr)) : QString();
}

JobState::Stage stageOf(int jobState)
{
    switch (jobState) {
    case IPP_JSTATE_PENDING:
        return JobState::Stage::Pending;
    case IPP_JSTATE_HELD:
        return JobState::Stage::Held;
    case IPP_JSTATE_PROCESSING:
        return JobState::Stage::Processing;
    case IPP_JSTATE_STOPPED:
        return JobState::Stage::Stopped;
    case IPP_JSTATE_CANCELED:
        return JobState::Stage::Cancelled;
    case IPP_JSTATE_ABORTED:
        return JobState::Stage::Aborted;
    case IPP_JSTATE_COMPLETED:
        return JobState::Stage::Completed;
    // Any number not listed here becomes Unknown.
    default:
        return JobState::Stage::Unknown;
    }
}

} // namespace

QueueState CupsQueueStatus::queueState(const QString& printer) const
{
    QueueState state;
    const CupsDestination::Connection http = CupsDestination::connect(m_server);
    Ipp response;
    if (http) {
        Ipp request = queueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, printer);
        static const char* const kAsked[] = {"printer-state", "printer-state-reasons",
                                             "printer-state-message", "printer-is-accepting-jobs"};
        ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                      int(std::size(kAsked)), nullptr, kAsked);
        // release hands the request over because cupsDoRequest frees it whether or not it
        // succeeds.
        response.reset(cupsDoRequest(http.get(), request.release(), "/"));
    }
    // Codes above IPP_STATUS_OK_EVENTS_COMPLETE are not successful. With no connection the
    // response is also null, so the message is whatever CUPS last recorded as its error.
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        state.accepting = false;
        state.message = QString::fromUtf8(cupsLastErrorString());
        return state;
    }
    ipp_attribute_t* printerState = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM);
    // Only an explicit stopped state counts; a missing attribute reads as not stopped.
    state.stopped = printerState != nullptr && ippGetInteger(printerState, 0) == IPP_PSTATE_STOPPED;
    ipp_attribute_t* accepting =
        ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    // A missing flag is read as accepting, so only an explicit false reports the queue as refusing
    // jobs.
    state.accepting = accepting == nullptr || ippGetBoolean(accepting, 0) != 0;
    state.reasons = keywords(response.get(), "printer-state-reasons");
    state.message = text(response.get(), "printer-state-message");
    return state;
}

JobState CupsQueueStatus::jobState(const QString& printer, int job) const
{
    JobState state;
    const CupsDestination::Connection http = CupsDestination::connect(m_server);
    // Without a connection the default state is returned, which the header gives as Unknown.
    if (!http)
        return state;
    Ipp request = queueRequest(IPP_OP_GET_JOB_ATTRIBUTES, printer);
    ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    static const char* const kAsked[] = {"job-state", "job-state-reasons",
                                         "job-printer-state-message"};
    ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(kAsked)), nullptr, kAsked);
    // As in queueState, the request is released because cupsDoRequest frees it.
    const Ipp response(cupsDoRequest(http.get(), request.release(), "/"));
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return state;
    ipp_attribute_t* jobState = ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
    // A reply without job-state leaves the whole state as constructed, reasons and message
    // included.
    if (jobState == nullptr)
        return state;
    state.stage = stageOf(ippGetInteger(jobState, 0));
    state.reasons = keywords(response.get(), "job-state-reasons");
    state.message = text(response.get(), "job-printer-state-message");
    return state;
}
