/*
 * Checks a printer's queue before a chart is sent and words the queue's state for messages.
 * sendChart fails at once on a queue that takes no jobs, asks before it sends to a queue that is
 * not ready, and otherwise prints and shows the outcome.
 */
#include "pages/common/chart_sending.h"

#include "desktop/message_box.h"
#include "pages/common/print_outcome_message.h"
#include "platform/queue_state.h"
#include "print/chart_request.h"
#include "print/shared_chart_printer.h"
#include "strings/string_ids.h"

#include <QCoreApplication>

QString describeQueueState(const QString& printer, const QueueState& state)
{
    QStringList what;
    if (!state.accepting)
        what << QCoreApplication::translate("ChartSending", "no acepta trabajos");
    if (state.stopped)
        what << QCoreApplication::translate("ChartSending", "detenida o en pausa");
    for (const QString& reason : state.blockingReasons()) {
        // Any reason that starts with "offline" is worded as one off-line phrase.
        if (reason.startsWith(QLatin1String("offline")))
            what << QCoreApplication::translate("ChartSending", "sin conexión o apagada");
        else if (reason != QLatin1String("paused") || !state.stopped)
            what << reason;
    }
    // For example, a printer "P1" that takes no jobs and is stopped gives "P1: no acepta trabajos,
    // detenida o en pausa".
    QString line = QStringLiteral("%1: %2").arg(printer, what.join(QStringLiteral(", ")));
    if (!state.message.isEmpty())
        line += QStringLiteral(" (%1)").arg(state.message);
    return line;
}

PrintOutcome sendChart(QWidget& owner, SharedChartPrinter& charts, const ChartRequest& request)
{
    const QueueState state = charts.queueState(request.device);
    if (!state.accepting) {
        showMessageWithAdvice(&owner, Str::PrinterRefusesJobs,
                              describeQueueState(request.device, state));
        return PrintOutcome::failed(Str::PrinterRefusesJobs);
    }
    if (!state.isReady() &&
        !showMessageWithAdvice(&owner, Str::AskSendToWaitingPrinter,
                               describeQueueState(request.device, state), MessageStyle::Question))
        return PrintOutcome::cancelled();
    return showPrintOutcome(&owner, charts.print(&owner, request));
}
