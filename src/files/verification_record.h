#pragma once

// The dated verifications of a gray balance file, kept beside it as its
// "verification" record (AdjustmentRecord): each time the user judges the
// ring-around sheet of the file in force, the number that looked most
// neutral at each main gray point (0 for the centre, 1..6 for a neighbour),
// with the date, and the printer model and paper they were made on. What
// the numbers mean, and drawing them over time, are the pages'.
//
// The record as written ("Mate.ton.verification.json"):
//   { "kind": "verification", "version": 1,
//     "model": "Lumen 7000", "paperKey": 2, "paperName": "Papel Mate Extra",
//     "verifications": [ { "date": "2026-12-13T18:40:00", "picks": [0, 3, 0, 0] } ] }
// "picks" run over the main points 20 %, 45 %, 70 % and 90 %; dates are
// local time, to the second. A record whose content does not fit this is
// ignored with a word in the log, like one that is not JSON at all.

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <vector>

struct Verification
{
    static constexpr int PointCount = 4;  // the main gray points, lightest first
    static constexpr int HighestPick = 6; // the ring-around's numbers are 0..6

    QDateTime date;
    std::array<int, PointCount> picks{}; // 0 centre, 1..6 a neighbour

    friend bool operator==(const Verification&, const Verification&) = default;
};

struct VerificationHistory
{
    QString model; // the printer model's folder name ("Lumen 7000")
    int paperKey = 0;
    QString paperName;
    std::vector<Verification> verifications; // in the order they were made

    friend bool operator==(const VerificationHistory&, const VerificationHistory&) = default;
};

class VerificationRecord
{
public:
    static constexpr int Version = 1;

    // A verification with the gray balance file it was made for.
    struct Entry
    {
        QString fileName;
        Verification verification;
    };

    // The record of the gray balance file at `balancePath`.
    explicit VerificationRecord(const QString& balancePath);

    // The history kept, or nullopt when there is none or it is ignored.
    std::optional<VerificationHistory> read() const;

    // Adds `verification` for the model and paper; a history kept for
    // another paper, or a damaged one, is started anew. False when the record
    // cannot be written: the one that was there stays.
    [[nodiscard]] bool add(const QString& model, int paperKey, const QString& paperName,
                           const Verification& verification) const;

    // Every verification kept beside the gray balance files of `folder`
    // for that model and paper, oldest first: the history of one printer
    // and paper goes on across the files a recalibration replaces.
    static std::vector<Entry> collect(const QString& folder, const QString& model, int paperKey);

private:
    QString m_balancePath;
};
