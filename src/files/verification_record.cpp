/*
 * Keeps a history of verifications for the path given, as a JSON object read and written through
 * AdjustmentRecord under the kind "verification". read rejects the whole history when any part of
 * it is malformed. add replaces the history when the model or paper key changes and otherwise
 * appends to it. collect gathers every matching verification from the ".ton" files of a folder, in
 * date order. Each call reads the record afresh.
 */
#include "files/verification_record.h"

#include "files/adjustment_record.h"
#include "files/file_search.h"

#include <QDebug>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace {

const QString kKind = QStringLiteral("verification");
const QString kModel = QStringLiteral("model");
const QString kPaperKey = QStringLiteral("paperKey");
const QString kPaperName = QStringLiteral("paperName");
const QString kVerifications = QStringLiteral("verifications");
const QString kDate = QStringLiteral("date");
const QString kPicks = QStringLiteral("picks");

// A verification needs an ISO date and exactly PointCount picks, each an integer from 0 to
// HighestPick; toInt(-1) makes a pick that is not a number fail the range check.
std::optional<Verification> verificationOf(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const QJsonArray picks = object.value(kPicks).toArray();
    Verification verification;
    verification.date = QDateTime::fromString(object.value(kDate).toString(), Qt::ISODate);
    if (!verification.date.isValid() || picks.size() != Verification::PointCount)
        return std::nullopt;
    for (int p = 0; p < Verification::PointCount; ++p) {
        const int pick = picks.at(p).toInt(-1);
        if (pick < 0 || pick > Verification::HighestPick)
            return std::nullopt;
        verification.picks[std::size_t(p)] = pick;
    }
    return verification;
}

QJsonObject contentOf(const VerificationHistory& history)
{
    QJsonArray verifications;
    for (const Verification& verification : history.verifications) {
        QJsonArray picks;
        for (const int pick : verification.picks)
            picks.append(pick);
        verifications.append(
            QJsonObject{{kDate, verification.date.toString(Qt::ISODate)}, {kPicks, picks}});
    }
    return QJsonObject{{kModel, history.model},
                       {kPaperKey, history.paperKey},
                       {kPaperName, history.paperName},
                       {kVerifications, verifications}};
}

} // namespace

VerificationRecord::VerificationRecord(const QString& balancePath) : m_balancePath(balancePath) {}

std::optional<VerificationHistory> VerificationRecord::read() const
{
    const AdjustmentRecord record(m_balancePath, kKind, Version);
    const std::optional<QJsonObject> content = record.read();
    if (!content)
        return std::nullopt;
    VerificationHistory history;
    history.model = content->value(kModel).toString();
    history.paperKey = content->value(kPaperKey).toInt();
    history.paperName = content->value(kPaperName).toString();
    const QJsonValue list = content->value(kVerifications);
    // A missing verifications array or paper key marks the record as broken, since toInt above
    // reads a missing key as 0.
    bool whole = list.isArray() && content->value(kPaperKey).isDouble();
    for (const QJsonValue& value : list.toArray()) {
        const std::optional<Verification> verification = verificationOf(value);
        // Every entry is still examined, but one bad entry makes the whole history fail.
        whole = whole && verification.has_value();
        if (verification)
            history.verifications.push_back(*verification);
    }
    // Half a history would draw a trend that was never seen.
    if (!whole) {
        qWarning().noquote() << "Ignoring the record" << record.path()
                             << "(its verifications are not as this program writes them)";
        return std::nullopt;
    }
    return history;
}

bool VerificationRecord::add(const QString& model, int paperKey, const QString& paperName,
                             const Verification& verification) const
{
    // An unreadable or malformed record starts a fresh history rather than stopping the add.
    VerificationHistory history = read().value_or(VerificationHistory{});
    // A change of model or paper key drops the older verifications: for example, picks stored for
    // paper key 3 are cleared when a verification for paper key 5 is added.
    if (history.paperKey != paperKey || history.model != model)
        history.verifications.clear();
    history.model = model;
    history.paperKey = paperKey;
    history.paperName = paperName;
    history.verifications.push_back(verification);
    // The whole history is rewritten each time, with the newest verification last.
    return AdjustmentRecord(m_balancePath, kKind, Version).write(contentOf(history));
}

std::vector<VerificationRecord::Entry>
VerificationRecord::collect(const QString& folder, const QString& model, int paperKey)
{
    std::vector<Entry> entries;
    // Files with no record, a broken one, or another model or paper key contribute nothing.
    for (const QString& name : FileSearch::namesWithExtension(folder, QStringLiteral(".ton"))) {
        const std::optional<VerificationHistory> history =
            VerificationRecord(QDir(folder).filePath(name)).read();
        if (!history || history->model != model || history->paperKey != paperKey)
            continue;
        for (const Verification& verification : history->verifications)
            entries.push_back({name, verification});
    }
    // The stable sort keeps entries with equal dates in the order they were gathered.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.verification.date < b.verification.date;
    });
    return entries;
}
