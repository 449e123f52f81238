#include "platform/ppd_print_modes.h"

#include <QByteArray>
#include <QRegularExpression>

namespace {

// The quality options a driver prints by in place of its Resolution.
constexpr const char* kQualityKeywords[] = {"StpQuality"};

// The names CUPS (ippeve.ppd) and cups-filters (drvless.ppd) give the PPDs
// they write from a driverless printer's attributes.
const QRegularExpression& driverlessPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"re(^\*PCFileName:\s*"(ippeve|drvless)\.ppd")re"),
        QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& hwResolutionPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(/HWResolution\s*\[\s*(\d+)\s+\d+\s*\])"));
    return pattern;
}

const QRegularExpression& dpiNamePattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d+)(?:x\d+)?dpi$)"));
    return pattern;
}

int dpiOf(const QString& name, const QString& code)
{
    QRegularExpressionMatch match = hwResolutionPattern().match(code);
    if (!match.hasMatch())
        match = dpiNamePattern().match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The option `keyword` of a PPD's text: its "*OpenUI" text, its choices
// ("*Resolution 720dpi/720 DPI: "<code>"", the code perhaps over several
// lines) and its "*Default" line. Translations ("*es.Resolution") and
// comments are other keywords and do not match.
PpdPrintModes::Option readOption(const QString& text, const QString& keyword)
{
    PpdPrintModes::Option option;
    option.keyword = keyword;
    const QString key = QRegularExpression::escape(keyword);
    const QRegularExpression open(QStringLiteral(R"(^\*OpenUI[ \t]+\*%1(?:/([^:\n]*))?:)").arg(key),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch opened = open.match(text);
    option.label = opened.hasMatch() && !opened.captured(1).trimmed().isEmpty()
                       ? opened.captured(1).trimmed()
                       : keyword;

    const QRegularExpression choice(
        QStringLiteral(R"re(^\*%1[ \t]+([^/:\s]+)(?:/([^:\n]*))?:[ \t]*"([^"]*)")re").arg(key),
        QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator choices = choice.globalMatch(text);
    while (choices.hasNext()) {
        const QRegularExpressionMatch found = choices.next();
        const QString name = found.captured(1);
        if (option.find(name))
            continue; // the first one wins, as in the printing system
        const QString label = found.captured(2).trimmed();
        option.choices.push_back(
            {name, label.isEmpty() ? name : label, dpiOf(name, found.captured(3))});
    }

    const QRegularExpression byDefault(QStringLiteral(R"(^\*Default%1:[ \t]*(\S+))").arg(key),
                                       QRegularExpression::MultilineOption);
    const QRegularExpressionMatch defaulted = byDefault.match(text);
    if (defaulted.hasMatch() && option.find(defaulted.captured(1)))
        option.defaultChoice = defaulted.captured(1);
    return option;
}

} // namespace

const PpdPrintModes::Choice* PpdPrintModes::Option::find(const QString& name) const
{
    for (const Choice& choice : choices) {
        if (choice.name == name)
            return &choice;
    }
    return nullptr;
}

PpdPrintModes::PpdPrintModes(const QByteArray& ppd)
{
    // PPD files are ISO 8859-1 unless they say otherwise; keywords and
    // choice names are ASCII either way.
    const QString text = QString::fromLatin1(ppd);
    if (driverlessPattern().match(text).hasMatch())
        return;
    m_resolution = readOption(text, QStringLiteral("Resolution"));
    for (const char* keyword : kQualityKeywords) {
        m_quality = readOption(text, QString::fromLatin1(keyword));
        if (!m_quality.isEmpty())
            break;
    }
}
