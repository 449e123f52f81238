#pragma once

// The gray balance a workstation publishes to a print server's queue, as it
// travels in the queue's PPD inside the block the queue script manages: in
// force with its final tables (12 keywords of 64 levels each, so that every
// line stays well inside the PPD format's 255 bytes), or switched off; the
// gray balance file's name and date, who published it, from which machine
// and when; and a check over all of it. The server's filter reads it at every
// job and the program reads it back after publishing; a block with a line
// missing, a table cut short or a value changed reads as damaged and is never
// applied. Sending the PPD to the server is the caller's.

#include "files/record_point.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

class PublishedCorrection
{
public:
    enum class State
    {
        Absent,  // the PPD carries nothing published: the server's own store decides
        InForce, // the tables apply to every print of the queue
        Off,     // published switched off: no print of the queue is corrected
        Damaged, // lines are there but do not add up: problem() says why
    };

    // Who published, from where and when; `at` in UTC, "2026-12-13T18:04:55Z".
    struct Origin
    {
        QString by;
        QString from;
        QString at;
    };

    PublishedCorrection() = default;
    static PublishedCorrection inForce(const ChannelTables& tables, const QString& fileName,
                                       const QString& fileDate, const Origin& origin);
    static PublishedCorrection switchedOff(const Origin& origin);

    // What a PPD's text carries.
    static PublishedCorrection read(QByteArrayView ppd);

    // The PPD with these lines in place of any published before, put last in
    // the queue script's block; nothing when the PPD has no such block (the
    // queue is not set up for the filter).
    std::optional<QByteArray> amend(const QByteArray& ppd) const;

    // Whether both put the same correction in force (the same state, file
    // name and tables), whoever published them and when.
    bool sameCorrection(const PublishedCorrection& other) const;

    State state() const { return m_state; }
    // Present exactly when the state is InForce.
    const std::optional<ChannelTables>& tables() const { return m_tables; }
    const QString& fileName() const { return m_fileName; }
    const QString& fileDate() const { return m_fileDate; }
    const Origin& origin() const { return m_origin; }
    // Why a damaged block is refused.
    const QString& problem() const { return m_problem; }

private:
    // The PPD lines, each ending in a line feed.
    QByteArray lines() const;
    // The check over the values as they are written.
    QByteArray check() const;

    State m_state = State::Absent;
    std::optional<ChannelTables> m_tables;
    QString m_fileName;
    QString m_fileDate;
    Origin m_origin;
    QString m_problem;
};
