#pragma once

// Asks a CUPS server where a queue and a job of it stand, one IPP request
// each (Get-Printer-Attributes, Get-Job-Attributes), on a connection of its
// own: cheap enough to ask before every chart and to watch a job by. It only
// asks; what to make of the answer is the caller's.

#include "platform/job_state.h"
#include "platform/queue_state.h"

#include <QString>

class CupsQueueStatus
{
public:
    // `server` as CupsDestination::connect takes it; empty for the user's default.
    explicit CupsQueueStatus(const QString& server) : m_server(server) {}

    // The queue's state; a queue the server does not answer for is reported
    // as not accepting jobs, with the server's error as its message.
    QueueState queueState(const QString& printer) const;

    // Where job `job` of the queue stands; Unknown when the server does not
    // answer for it.
    JobState jobState(const QString& printer, int job) const;

private:
    QString m_server;
};
