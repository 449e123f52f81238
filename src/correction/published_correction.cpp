/*
 * Writes and reads the published gray balance as PPD lines of the form *Keyword: "value". lines()
 * emits the state, its texts percent-encoded, the tables in hex and a SHA-256 check that check()
 * computes over all of them. read() gathers every published line of a PPD and refuses duplicates,
 * gaps, stray table lines and a wrong check. amend() puts fresh lines into the queue script's
 * block in place of all old ones, so reading the amended PPD gives back these values.
 */
#include "correction/published_correction.h"

#include <QCryptographicHash>
#include <QList>
#include <QMap>

namespace {

// The queue script's marks around its block (scripts/correct-queue writes
// the same lines).
constexpr QByteArrayView kBeginMark =
    "*% quillmere-correct-queue: the lines up to the end mark set "
    "the queue up for the gray balance filter";
constexpr QByteArrayView kEndMark = "*% quillmere-correct-queue: end";

// Every keyword published begins with one of these; the state's own keyword
// is the first prefix itself.
constexpr QByteArrayView kStatePrefix = "QuillmerePublished";
constexpr QByteArrayView kTablePrefix = "QuillmereTable";
// Every state keyword but the state's own extends kStatePrefix, so publishedLine() finds them all
// by that one prefix.
constexpr QByteArrayView kFile = "QuillmerePublishedFile";
constexpr QByteArrayView kFileDate = "QuillmerePublishedFileDate";
constexpr QByteArrayView kBy = "QuillmerePublishedBy";
constexpr QByteArrayView kFrom = "QuillmerePublishedFrom";
constexpr QByteArrayView kAt = "QuillmerePublishedAt";
constexpr QByteArrayView kCheck = "QuillmerePublishedCheck";

constexpr QByteArrayView kOn = "On";
constexpr QByteArrayView kOff = "Off";

// Each table keyword holds this many levels of one channel, two hex digits
// each: 128 characters, a line of about 150 bytes.
constexpr int kLevelsPerLine = 64;
// Four lines per channel, twelve in all; tableKeyword(0, 0) is "QuillmereTableRed1", and parts are
// numbered 1 to 4.
constexpr int kLinesPerChannel = 256 / kLevelsPerLine;
constexpr const char* kChannelNames[kChannelCount] = {"Red", "Green", "Blue"};

QByteArray tableKeyword(int channel, int part)
{
    return kTablePrefix.toByteArray() + kChannelNames[channel] + QByteArray::number(part + 1);
}

// Spaces are left unencoded, so "Lumen 7000" is written as it stands.
QByteArray encoded(const QString& text)
{
    // Percent-encoded UTF-8: a quote, a line break or a non-ASCII letter in a
    // file or host name can then neither end the value nor upset the parser.
    return text.toUtf8().toPercentEncoding(" ");
}

// read() decodes each value and check() encodes it again, so the check covers what a value says,
// not how it was spelled.
QString decoded(const QByteArray& value)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
}

bool isMark(QByteArrayView line, QByteArrayView mark)
{
    // forEachLine() splits at the line feed, so a line that ended in CR LF still carries its CR;
    // the mark matches with or without it.
    return line == mark || (line.endsWith('\r') && line.chopped(1) == mark);
}

// The keyword and raw value of a published line; nothing for any other line.
std::optional<std::pair<QByteArray, QByteArray>> publishedLine(QByteArrayView line)
{
    // The keyword is everything between the star and the first colon; the value is trimmed and
    // loses one pair of enclosing quotes, so *QuillmerePublished: "On" gives the pair
    // QuillmerePublished and On.
    if (!line.startsWith('*') ||
        !(line.sliced(1).startsWith(kStatePrefix) || line.sliced(1).startsWith(kTablePrefix)))
        return std::nullopt;
    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        return std::nullopt;
    QByteArray value = line.sliced(colon + 1).trimmed().toByteArray();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.sliced(1, value.size() - 2);
    return std::pair{line.sliced(1, colon - 1).toByteArray(), value};
}

template <typename Visit> void forEachLine(QByteArrayView ppd, Visit&& visit)
{
    // Lines come without their line feed, and `last` marks the one that reaches the end: "a\nb"
    // visits "a" (false) then "b" (true), while "a\n" visits only "a" (true). Empty text visits
    // nothing.
    for (qsizetype start = 0; start < ppd.size();) {
        qsizetype end = ppd.indexOf('\n', start);
        if (end < 0)
            end = ppd.size();
        visit(ppd.sliced(start, end - start), end + 1 >= ppd.size());
        start = end + 1;
    }
}

} // namespace

PublishedCorrection PublishedCorrection::inForce(const ChannelTables& tables,
                                                 const QString& fileName, const QString& fileDate,
                                                 const Origin& origin)
{
    PublishedCorrection published;
    published.m_state = State::InForce;
    published.m_tables = tables;
    published.m_fileName = fileName;
    published.m_fileDate = fileDate;
    published.m_origin = origin;
    return published;
}

PublishedCorrection PublishedCorrection::switchedOff(const Origin& origin)
{
    PublishedCorrection published;
    published.m_state = State::Off;
    published.m_origin = origin;
    return published;
}

QByteArray PublishedCorrection::check() const
{
    // The state comes first, then one line per text (empty file name and date when switched off),
    // then each table's 256 levels as 512 hex digits.
    QByteArray text = (m_state == State::InForce ? kOn : kOff).toByteArray();
    for (const QString& value : {m_fileName, m_fileDate, m_origin.by, m_origin.from, m_origin.at})
        text += '\n' + encoded(value);
    if (m_tables) {
        for (const ChannelTable& table : *m_tables)
            text += '\n' + QByteArray(reinterpret_cast<const char*>(table.data()), 256).toHex();
    }
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex();
}

QByteArray PublishedCorrection::lines() const
{
    const auto line = [](QByteArrayView keyword, const QByteArray& value) {
        return '*' + keyword.toByteArray() + ": \"" + value + "\"\n";
    };
    // The state line comes first and the check line last; the file lines are written only when in
    // force, and the table lines only when tables are present.
    QByteArray text = line(kStatePrefix, (m_state == State::InForce ? kOn : kOff).toByteArray());
    if (m_state == State::InForce) {
        text += line(kFile, encoded(m_fileName));
        text += line(kFileDate, encoded(m_fileDate));
    }
    text += line(kBy, encoded(m_origin.by));
    text += line(kFrom, encoded(m_origin.from));
    text += line(kAt, encoded(m_origin.at));
    if (m_tables) {
        for (int c = 0; c < kChannelCount; ++c) {
            for (int part = 0; part < kLinesPerChannel; ++part) {
                // Part 2 of green, for instance, is levels 128 to 191 of table 1.
                const auto* levels = reinterpret_cast<const char*>((*m_tables)[c].data());
                text += line(tableKeyword(c, part),
                             QByteArray(levels + part * kLevelsPerLine, kLevelsPerLine).toHex());
            }
        }
    }
    return text + line(kCheck, check());
}

PublishedCorrection PublishedCorrection::read(QByteArrayView ppd)
{
    // Lines are gathered from the whole PPD, inside the script's block or not. A keyword seen
    // twice is noted and refused below.
    QMap<QByteArray, QByteArray> values;
    QByteArray twice;
    forEachLine(ppd, [&](QByteArrayView line, bool) {
        if (const auto found = publishedLine(line)) {
            if (values.contains(found->first))
                twice = found->first;
            values.insert(found->first, found->second);
        }
    });
    PublishedCorrection published;
    // With no published line at all, the result is Absent, not Damaged.
    if (values.isEmpty())
        return published;
    published.m_state = State::Damaged;
    // Each refusal returns a Damaged copy carrying the reason and no tables.
    const auto refuse = [&](const QString& problem) {
        published.m_problem = problem;
        published.m_tables.reset();
        return published;
    };
    if (!twice.isEmpty())
        return refuse(QStringLiteral("the line %1 is there twice").arg(QString::fromLatin1(twice)));
    const QByteArray state = values.value(kStatePrefix.toByteArray());
    if (state != kOn && state != kOff)
        return refuse(
            state.isEmpty()
                ? QStringLiteral("the line %1 is missing").arg(QString::fromLatin1(kStatePrefix))
                : QStringLiteral("%1 says neither On nor Off")
                      .arg(QString::fromLatin1(kStatePrefix)));
    const bool on = state == kOn;
    // A switched-off block needs no file lines, but any it carries still feed the check.
    QList<QByteArrayView> needed{kBy, kFrom, kAt, kCheck};
    if (on)
        needed << kFile << kFileDate;
    for (QByteArrayView keyword : needed) {
        if (!values.contains(keyword.toByteArray()))
            return refuse(
                QStringLiteral("the line %1 is missing").arg(QString::fromLatin1(keyword)));
    }
    published.m_fileName = decoded(values.value(kFile.toByteArray()));
    published.m_fileDate = decoded(values.value(kFileDate.toByteArray()));
    published.m_origin = {decoded(values.value(kBy.toByteArray())),
                          decoded(values.value(kFrom.toByteArray())),
                          decoded(values.value(kAt.toByteArray()))};
    // Any key with the table prefix counts, so a stray QuillmereTableRed5 beside the twelve
    // expected lines makes 13 and is refused.
    qsizetype tableLines = 0;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        tableLines += it.key().startsWith(kTablePrefix) ? 1 : 0;
    if (on) {
        ChannelTables tables{};
        for (int c = 0; c < kChannelCount; ++c) {
            for (int part = 0; part < kLinesPerChannel; ++part) {
                const QByteArray keyword = tableKeyword(c, part);
                const QByteArray hex = values.value(keyword);
                const QByteArray levels = QByteArray::fromHex(hex);
                // The length checks alone do not prove that every character is a hex digit, since
                // fromHex() passes over others. Comparing the levels' hex with the lowercased line
                // does, and it still accepts upper-case digits.
                if (hex.size() != 2 * kLevelsPerLine || levels.size() != kLevelsPerLine ||
                    levels.toHex() != hex.toLower())
                    return refuse(hex.isEmpty() ? QStringLiteral("the table line %1 is missing")
                                                      .arg(QString::fromLatin1(keyword))
                                                : QStringLiteral("the table line %1 is not %2 "
                                                                 "levels in hex")
                                                      .arg(QString::fromLatin1(keyword))
                                                      .arg(kLevelsPerLine));
                std::copy(levels.cbegin(), levels.cend(),
                          tables[c].begin() + part * kLevelsPerLine);
            }
        }
        published.m_tables = tables;
    }
    if (tableLines != (on ? kChannelCount * kLinesPerChannel : 0))
        return refuse(QStringLiteral("it holds %1 table lines").arg(tableLines));
    // The state is set before check() because the check begins with On or Off; on a mismatch,
    // Damaged is put back.
    published.m_state = on ? State::InForce : State::Off;
    if (values.value(kCheck.toByteArray()) != published.check()) {
        published.m_state = State::Damaged;
        return refuse(QStringLiteral("its lines do not match their check"));
    }
    return published;
}

std::optional<QByteArray> PublishedCorrection::amend(const QByteArray& ppd) const
{
    QByteArray amended;
    amended.reserve(ppd.size() + 2048);
    // inBlock covers the lines from the first begin mark up to the next end mark. Once done is
    // set, any later block is copied untouched.
    bool inBlock = false;
    bool done = false;
    forEachLine(ppd, [&](QByteArrayView line, bool last) {
        // The mark lines themselves are kept. Published lines are dropped wherever they stand, so
        // the new lines are the PPD's only ones, just before the end mark.
        if (isMark(line, kBeginMark) && !done) {
            inBlock = true;
        } else if (isMark(line, kEndMark) && inBlock) {
            amended += lines();
            inBlock = false;
            done = true;
        } else if (publishedLine(line)) {
            return;
        }
        amended += line;
        // A line feed follows every line but the last, and the last too when the PPD ended in one.
        if (!last || ppd.endsWith('\n'))
            amended += '\n';
    });
    // With no begin mark, or no end mark after it, the result is nothing.
    if (!done)
        return std::nullopt;
    return amended;
}

bool PublishedCorrection::sameCorrection(const PublishedCorrection& other) const
{
    // The origin and the file date are left out, so the same file and tables published again by
    // someone else compare equal.
    return m_state == other.m_state && m_tables == other.m_tables && m_fileName == other.m_fileName;
}
