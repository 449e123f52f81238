#pragma once

// What the printing system says of a queue just before a chart is sent to
// it: whether it is stopped (or paused), whether it takes jobs at all, and
// the reasons it gives (the IPP printer-state-reasons, such as
// "offline-report" or "media-empty-error"). Asking is the spooler's; what to
// tell the user is the page's.

#include <QString>
#include <QStringList>

struct QueueState
{
    bool stopped = false;   // stopped or paused: jobs wait in the queue
    bool accepting = true;  // false: the queue refuses new jobs
    QStringList reasons;    // the printer-state-reasons, "none" left out
    QString message;        // the printer-state-message; may be empty

    // The reasons that keep a job from printing: errors (a reason with the
    // "-error" suffix or none, as IPP reads it), and the printer being off
    // line. Warnings and reports (low ink, say) do not.
    QStringList blockingReasons() const
    {
        QStringList blocking;
        for (const QString& reason : reasons) {
            const bool informative = reason.endsWith(QLatin1String("-warning")) ||
                                     reason.endsWith(QLatin1String("-report"));
            if (!informative || reason.startsWith(QLatin1String("offline")))
                blocking << reason;
        }
        return blocking;
    }
    // Whether a job sent now would print rather than wait.
    bool isReady() const { return !stopped && accepting && blockingReasons().isEmpty(); }
};
