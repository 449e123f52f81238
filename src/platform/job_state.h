#pragma once

// Where a sent job stands, as the printing system reports it (the IPP
// job-state), with the reasons and message it gives. Watching the job and
// telling the user are left to the window.

#include <QString>
#include <QStringList>

struct JobState
{
    enum class Stage
    {
        Pending,    // waiting in the queue
        Held,       // held: it prints only when released
        Processing, // being printed
        Stopped,    // stopped while printing
        Cancelled,
        Aborted, // ended in error
        Completed,
        Unknown, // the printing system does not know the job (any more)
    };

    Stage stage = Stage::Unknown;
    QStringList reasons; // the job-state-reasons
    QString message;     // the job-printer-state-message; may be empty

    // Whether nothing more will become of the job.
    bool hasEnded() const
    {
        return stage == Stage::Cancelled || stage == Stage::Aborted ||
               stage == Stage::Completed || stage == Stage::Unknown;
    }
};
