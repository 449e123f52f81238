#include "app/print_job_watch.h"

PrintJobWatch::PrintJobWatch(StateOf stateOf, QObject* parent)
    : QObject(parent), m_stateOf(std::move(stateOf))
{
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &PrintJobWatch::look);
}

void PrintJobWatch::watch(const QString& printer, int job)
{
    m_jobs.push_back({printer, job, JobState::Stage::Pending});
    m_timer.start();
}

void PrintJobWatch::look()
{
    // Listeners may show a box, during which the timer goes on; the jobs are
    // taken first, so that a second look does not see the same move.
    std::vector<Watched> jobs = std::move(m_jobs);
    m_jobs.clear();
    std::vector<std::pair<Watched, JobState>> moved;
    for (Watched& watched : jobs) {
        const JobState state = m_stateOf(watched.printer, watched.job);
        if (state.stage != watched.stage)
            moved.emplace_back(watched, state);
        watched.stage = state.stage;
        if (!state.hasEnded())
            m_jobs.push_back(watched);
    }
    if (m_jobs.empty())
        m_timer.stop();
    for (const auto& [watched, state] : moved)
        emit jobMoved(watched.printer, watched.job, state);
}
