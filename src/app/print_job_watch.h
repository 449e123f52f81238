#pragma once

// Watches the jobs the charts were sent as, on a timer, so that the window
// never waits for the printing system: every few seconds it asks where each
// job stands and says when one has moved on, until the job has ended. What to
// tell the user is left to whoever listens.

#include "platform/job_state.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

class PrintJobWatch : public QObject
{
    Q_OBJECT

public:
    // How long between two looks at the jobs.
    static constexpr int kIntervalMs = 2000;

    using StateOf = std::function<JobState(const QString& printer, int job)>;
    explicit PrintJobWatch(StateOf stateOf, QObject* parent = nullptr);

    // Starts watching job `job` of `printer`.
    void watch(const QString& printer, int job);
    // How many jobs are still watched.
    int watched() const { return int(m_jobs.size()); }

signals:
    // A watched job is at another stage than at the last look.
    void jobMoved(const QString& printer, int job, const JobState& state);

private:
    struct Watched
    {
        QString printer;
        int job = 0;
        JobState::Stage stage = JobState::Stage::Pending;
    };

    void look();

    StateOf m_stateOf;
    std::vector<Watched> m_jobs;
    QTimer m_timer;
};
