/*
 * Converts a RegistryHive to and from the text of a hive file. parse splits the bytes at line
 * feeds and decodes each line as UTF-8 on its own. It requires the header before anything else,
 * then hands section lines to createKey and value lines to setValue on the key of the last
 * section; the first line it cannot take ends the parse with that line's number. serialize writes
 * every key and value through escaped, in the hive's order, so that readEscaped and parseValue
 * read back exactly what it wrote.
 */
#include "platform/reg_file_format.h"

#include <QList>
#include <QStringDecoder>
#include <algorithm>

namespace {

// Compared with the whole trimmed first non-blank line, so any text after the version makes the
// file unreadable.
constexpr QLatin1StringView kHeader("WINE REGISTRY Version 2");
constexpr QLatin1StringView kDwordPrefix("dword:");

// Inside quotes and brackets a backslash starts an escape: \\ \" \n \r \t, or
// \x with one to four hex digits for any other character.
QString escaped(const QString& text, bool inKeyName)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            // Control characters, DEL and, in a key name, the closing bracket become four-digit
            // escapes, so "]" becomes \x005d and never ends a section early; the padding keeps a
            // following hex digit, as in \x0001a, out of the escape.
            if (c.unicode() < 0x20 || c.unicode() == 0x7f || (inKeyName && c == QLatin1Char(']')))
                out += QStringLiteral("\\x%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

// Gives -1 for anything but an ASCII hex digit, which ends an escape or makes dword text
// unreadable.
int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Reads escaped text from `pos` up to the unescaped `closing` character and
// leaves `pos` just after it. False when the text ends first, an escape is
// unknown, or escapes leave half a character: a lone surrogate cannot be
// written back as UTF-8, so taking it would change the text at the next save.
bool readEscaped(const QString& line, qsizetype& pos, QChar closing, QString& out)
{
    out.clear();
    while (pos < line.size()) {
        const QChar c = line[pos++];
        // The closing character is checked only outside an escape, so an escaped quote or bracket
        // stays part of the text.
        if (c == closing)
            return QStringView(out).isValidUtf16();
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        // A backslash as the line's last character leaves nothing to escape.
        if (pos >= line.size())
            return false;
        const QChar e = line[pos++];
        switch (e.unicode()) {
        case '\\':
        case '"':
            out += e;
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'x': {
            int code = 0;
            int digits = 0;
            // Stops at four digits or at the first non-hex character: "\x41g" gives A then g, and
            // "\x00411" gives A then 1.
            while (digits < 4 && pos < line.size() && hexDigit(line[pos]) >= 0) {
                code = code * 16 + hexDigit(line[pos++]);
                ++digits;
            }
            if (digits == 0)
                return false;
            // Four hex digits give at most 0xffff, so the code always fits one UTF-16 unit;
            // surrogate halves are checked together at the closing character.
            out += QChar(char16_t(code));
            break;
        }
        default:
            return false;
        }
    }
    // Reached when the line ends before the closing character.
    return false;
}

// A section line: "[Key\\Path]", optionally followed by a time stamp.
bool parseSection(const QString& line, QString& path)
{
    // Starts after the "[" that parse has already seen.
    qsizetype pos = 1;
    if (!readEscaped(line, pos, QLatin1Char(']'), path))
        return false;
    const QString rest = line.mid(pos).trimmed();
    // Only digits may follow the bracket; an empty rest passes too, since all_of holds on an empty
    // range.
    const bool restIsStamp =
        std::all_of(rest.begin(), rest.end(), [](QChar c) { return c.isDigit(); });
    // A path with an empty name, from a leading, trailing or doubled separator, is refused.
    return restIsStamp && RegistryHive::isValidKeyPath(path);
}

// A value line: "Name"="text" or "Name"=dword:hhhhhhhh.
bool parseValue(const QString& line, QString& name, RegistryHive::Value& value)
{
    // Starts after the name's opening quote, which parse has checked.
    qsizetype pos = 1;
    if (!readEscaped(line, pos, QLatin1Char('"'), name))
        return false;
    // No blank is allowed between the name's closing quote and "=".
    if (pos >= line.size() || line[pos] != QLatin1Char('='))
        return false;
    const QString data = line.mid(pos + 1);
    if (data.startsWith(QLatin1Char('"'))) {
        QString text;
        qsizetype textPos = 1;
        // textPos must reach the end, so anything after the closing quote, even a comment, makes
        // the line unreadable.
        if (!readEscaped(data, textPos, QLatin1Char('"'), text) || textPos != data.size())
            return false;
        value = text;
        return true;
    }
    if (!data.startsWith(kDwordPrefix))
        return false;
    const QString digits = data.mid(kDwordPrefix.size());
    // One to eight hex digits always fit a quint32, and "dword:a" reads as 10, like the padded
    // form serialize writes.
    if (digits.isEmpty() || digits.size() > 8)
        return false;
    quint32 number = 0;
    for (const QChar c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return false;
        number = number * 16 + quint32(d);
    }
    value = number;
    return true;
}

} // namespace

RegFileFormat::ParseResult RegFileFormat::parse(const QByteArray& bytes)
{
    RegistryHive hive;
    // No bytes at all is an empty hive, but text of only blank lines fails for want of a header.
    if (bytes.isEmpty())
        return {hive, 0};

    bool headerSeen = false;
    QString currentKey;
    // Splitting at line feeds alone leaves the carriage return of a CRLF line at its end, where
    // trimmed removes it.
    const QList<QByteArray> rawLines = bytes.split('\n');
    for (qsizetype i = 0; i < rawLines.size(); ++i) {
        const int lineNumber = int(i + 1);
        const ParseResult failure{std::nullopt, lineNumber};

        // Decode line by line so that a bad byte is reported where it is.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString line = QString(decoder(rawLines[i])).trimmed();
        if (decoder.hasError())
            return failure;
        if (line.isEmpty())
            continue;
        // Blank lines may come before the header, but any other first line, even a comment, fails.
        if (!headerSeen) {
            if (line != kHeader)
                return failure;
            headerSeen = true;
            continue;
        }
        if (line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // A section repeating an earlier path in any case reuses that key, since createKey
            // does not add it twice.
            if (!parseSection(line, currentKey) || !hive.createKey(currentKey))
                return failure;
            continue;
        }
        QString name;
        RegistryHive::Value value;
        // A value line before any section fails; a name repeated in a section overwrites the
        // earlier value, so the last one wins.
        if (currentKey.isEmpty() || !line.startsWith(QLatin1Char('"')) ||
            !parseValue(line, name, value) || !hive.setValue(currentKey, name, value))
            return failure;
    }
    if (!headerSeen)
        return {std::nullopt, int(rawLines.size())};
    return {hive, 0};
}

QByteArray RegFileFormat::serialize(const RegistryHive& hive, const QString& rootName)
{
    QString text = QString(kHeader) + QLatin1Char('\n');
    // Starts with a semicolon, so parse skips it and rootName is never read back.
    text += QLatin1String(";; All keys relative to ") + rootName + QLatin1String("\n\n");
    for (const RegistryHive::Key& key : hive.keys()) {
        // Every key gets a section even with no values, so empty keys survive a round trip.
        text += QLatin1Char('[') + escaped(key.path, true) + QLatin1String("]\n");
        for (const RegistryHive::NamedValue& v : key.values) {
            text += QLatin1Char('"') + escaped(v.name, false) + QLatin1String("\"=");
            if (const quint32* number = std::get_if<quint32>(&v.value))
                text += kDwordPrefix + QStringLiteral("%1").arg(*number, 8, 16, QLatin1Char('0'));
            else
                text += QLatin1Char('"') + escaped(std::get<QString>(v.value), false) +
                        QLatin1Char('"');
            text += QLatin1Char('\n');
        }
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}
