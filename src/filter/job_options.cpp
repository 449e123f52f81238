/*
 * Parses the options argument in one left-to-right pass: each name is read up to a blank or "=",
 * lower-cased, and stored with the value readValue reads after "=", or with "true" or "false" when
 * bare. A later duplicate replaces the earlier value.
 */
#include "filter/job_options.h"

namespace {

// Reads a value from `i` on: quoted, braced or bare, backslashes escaping
// the next character; stops after the value.
QString readValue(const QString& text, qsizetype& i)
{
    QString value;
    QChar closing;
    if (i < text.size() && (text[i] == u'\'' || text[i] == u'"'))
        closing = text[i++];
    else if (i < text.size() && text[i] == u'{')
        closing = u'}';
    while (i < text.size()) {
        const QChar c = text[i];
        // A bare value ends at a blank; a quoted or braced one ends at its closing character,
        // which is consumed, and an unclosed one runs to the end.
        if (closing.isNull() ? c.isSpace() : c == closing) {
            if (closing == u'}')
                value += c; // a collection keeps its braces
            if (!closing.isNull())
                ++i;
            break;
        }
        if (c == u'\\' && i + 1 < text.size())
            ++i;
        value += text[i++];
    }
    return value;
}

} // namespace

JobOptions::JobOptions(const QString& argument)
{
    qsizetype i = 0;
    while (i < argument.size()) {
        while (i < argument.size() && argument[i].isSpace())
            ++i;
        const qsizetype start = i;
        while (i < argument.size() && !argument[i].isSpace() && argument[i] != u'=')
            ++i;
        const QString name = argument.mid(start, i - start).toLower();
        if (name.isEmpty()) {
            ++i; // a stray "=": nothing to name
            continue;
        }
        if (i < argument.size() && argument[i] == u'=') {
            ++i;
            m_values.insert(name, readValue(argument, i));
        } else if (name.startsWith(QLatin1String("no")) && name.size() > 2) {
            m_values.insert(name.mid(2), QStringLiteral("false"));
        } else {
            m_values.insert(name, QStringLiteral("true"));
        }
    }
}
