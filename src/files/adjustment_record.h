#pragma once

// A small record of what the program learned about one adjustment file beyond
// the file's own format (a repeat-pick check, a dated verification): one JSON
// object with a version field, kept beside the file it describes as
// "<file name>.<kind>.json", so "Lustre.ton" may have "Lustre.ton.check.json".
// The adjustment file formats never carry these; a record is written through
// the file replacer like the files themselves, so it is whole or absent.
//
// A record that cannot be used (not JSON, not an object, another kind, a
// version this program does not know) is ignored with a word in the log: it
// never stops the adjustment file from being used. What a record holds is its
// writer's; this class only keeps it, and deletes it with the adjustment file
// when the program deletes that (FileList::DeleteFile). The program renames
// no adjustment file, so nothing moves a record.

#include <QJsonObject>
#include <QString>
#include <optional>

class AdjustmentRecord
{
public:
    // `adjustmentPath` is the described file (it need not exist yet);
    // `kind` a short lower-case word naming the record ("check"); `version`
    // the layout of the record's content this program reads and writes.
    AdjustmentRecord(const QString& adjustmentPath, QString kind, int version);

    // Where the record is kept, matched to an existing one without regard to
    // case as the adjustment files are.
    QString path() const;

    // The record's content with its "kind" and "version" fields; nullopt when
    // there is none or when it is ignored (then logged).
    std::optional<QJsonObject> read() const;

    // Replaces the record with `content` plus the "kind" and "version"
    // fields. False when it cannot be written; the old record is then intact.
    [[nodiscard]] bool write(QJsonObject content) const;

    // Deletes the record; true when there is none afterwards.
    [[nodiscard]] bool remove() const;

    // Deletes every record of any kind kept beside `adjustmentPath`, for the
    // deletion of the file itself; true when none is left.
    [[nodiscard]] static bool removeAll(const QString& adjustmentPath);

private:
    QString m_adjustmentPath;
    QString m_kind;
    int m_version;
};
