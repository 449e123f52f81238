/*
 * Keeps a JSON side record beside an adjustment file, at the resolved file path plus the kind and
 * ".json". Reading gives nullopt, with a log line, unless the file parses as an object whose kind
 * and version match. Writing stamps both fields and hands the indented bytes to the file replacer.
 * Removal covers one kind, or every kind found by a folder scan.
 */
#include "files/adjustment_record.h"

#include "files/file_search.h"
#include "platform/file_replacer.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

namespace {

const QString kExtension = QStringLiteral(".json");
const QString kKindField = QStringLiteral("kind");
const QString kVersionField = QStringLiteral("version");

// One warning line naming the path, with the reason in parentheses; each rejection in read goes
// through it.
void logIgnored(const QString& path, const QString& why)
{
    qWarning().noquote() << "Ignoring the record" << path << u'(' + why + u')';
}

} // namespace

// The described path is resolved once here, so path() builds on the name as it was found on disk.
AdjustmentRecord::AdjustmentRecord(const QString& adjustmentPath, QString kind, int version)
    : m_adjustmentPath(FileSearch::resolve(adjustmentPath)), m_kind(std::move(kind)),
      m_version(version)
{
}

QString AdjustmentRecord::path() const
{
    return FileSearch::resolve(m_adjustmentPath + u'.' + m_kind + kExtension);
}

std::optional<QJsonObject> AdjustmentRecord::read() const
{
    const QString at = path();
    QFile file(at);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        logIgnored(at, error.errorString() + QStringLiteral(" at byte %1").arg(error.offset));
        return std::nullopt;
    }
    if (!document.isObject()) {
        logIgnored(at, QStringLiteral("not an object"));
        return std::nullopt;
    }
    QJsonObject content = document.object();
    // A record of another kind stored under this name is refused rather than read.
    if (content.value(kKindField).toString() != m_kind) {
        logIgnored(at, QStringLiteral("not a %1 record").arg(m_kind));
        return std::nullopt;
    }
    // A later program may lay the record out differently; guessing at it
    // could show the user figures that mean something else.
    if (content.value(kVersionField).toInt(-1) != m_version) {
        // The stored version goes through toVariant, so a string or missing value still shows in
        // the log.
        logIgnored(at, QStringLiteral("version %1, this program reads %2")
                           .arg(content.value(kVersionField).toVariant().toString())
                           .arg(m_version));
        return std::nullopt;
    }
    return content;
}

bool AdjustmentRecord::write(QJsonObject content) const
{
    content.insert(kKindField, m_kind);
    content.insert(kVersionField, m_version);
    const QByteArray bytes = QJsonDocument(content).toJson(QJsonDocument::Indented);
    return FileReplacer::replace(path(),
                                 std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                           std::size_t(bytes.size())));
}

bool AdjustmentRecord::remove() const
{
    const QString at = path();
    // Having nothing to delete counts as success; otherwise the result is whether the delete
    // worked.
    return !QFileInfo::exists(at) || QFile::remove(at);
}

bool AdjustmentRecord::removeAll(const QString& adjustmentPath)
{
    const QFileInfo described(FileSearch::resolve(adjustmentPath));
    const QString prefix = described.fileName() + u'.';
    const QDir folder = described.dir();
    bool removed = true;
    // Matching ignores case and needs text between the prefix and ".json": beside "Lustre.ton",
    // "lustre.TON.check.json" is deleted but "Lustre.ton.json" is not. A failed delete makes the
    // result false but does not stop the loop.
    for (const QString& name : FileSearch::namesWithExtension(folder.path(), kExtension)) {
        // "<file name>.<kind>.json" with a kind of at least one letter.
        if (name.size() > prefix.size() + kExtension.size() &&
            name.startsWith(prefix, Qt::CaseInsensitive))
            removed = QFile::remove(folder.filePath(name)) && removed;
    }
    return removed;
}
