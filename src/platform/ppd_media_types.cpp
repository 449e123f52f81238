#include "platform/ppd_media_types.h"

#include <QByteArray>
#include <QRegularExpression>

namespace {

// A main-keyword line "*MediaType Glossy/Glossy Photo: "<code>"": the choice
// keyword, an optional text after "/", and the quoted code, which may run
// over several lines. Translations ("*es.MediaType") and the default
// ("*DefaultMediaType") are other keywords and do not match.
const QRegularExpression& choicePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"re(^\*MediaType[ \t]+([^/:\s]+)(?:/[^:\n]*)?:[ \t]*"([^"]*)")re"),
        QRegularExpression::MultilineOption);
    return pattern;
}

const QRegularExpression& mediaNumberPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(/cupsMediaType\s+(-?\d+)\b)"));
    return pattern;
}

} // namespace

PpdMediaTypes::PpdMediaTypes(const QByteArray& ppd)
{
    // PPD files are ISO 8859-1 unless they say otherwise; keywords and codes
    // are ASCII either way.
    const QString text = QString::fromLatin1(ppd);
    QRegularExpressionMatchIterator choices = choicePattern().globalMatch(text);
    while (choices.hasNext()) {
        const QRegularExpressionMatch choice = choices.next();
        const QRegularExpressionMatch number = mediaNumberPattern().match(choice.captured(2));
        if (number.hasMatch())
            m_choices.emplace(number.captured(1).toInt(), choice.captured(1)); // first one wins
    }
}

QString PpdMediaTypes::choiceFor(int media) const
{
    const auto found = m_choices.find(media);
    return found == m_choices.end() ? QString() : found->second;
}
