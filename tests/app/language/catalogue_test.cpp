// The translation catalogues as committed: every text of the English one
// translated, and translated without losing what the program relies on.

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

std::vector<Message> readCatalogue(const QString& name)
{
    QFile file(QStringLiteral(QUILL_TRANSLATIONS "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    std::vector<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            messages.push_back({context, {}, {}, {}});
        else if (xml.name() == u"source")
            messages.back().source = xml.readElementText();
        else if (xml.name() == u"translation") {
            messages.back().type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The %1, %2... a text fills in, sorted.
QStringList placeholders(const QString& text)
{
    QStringList found;
    static const QRegularExpression kPlaceholder(QStringLiteral("%[1-9]"));
    for (const auto& match : kPlaceholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The key a caption gives its control with Alt, or a null character.
QChar mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

std::string describe(const Message& m)
{
    return (m.context + QStringLiteral(": ") + m.source).toStdString();
}

TEST(Catalogues, EveryTextOfTheEnglishCatalogueIsTranslatedWithItsPlaceholdersAndKey)
{
    const std::vector<Message> messages = readCatalogue(QStringLiteral("quillmere_en.ts"));
    ASSERT_GT(messages.size(), 100u);
    for (const Message& m : messages) {
        SCOPED_TRACE(describe(m));
        EXPECT_EQ(m.type, QString()) << "unfinished or no longer used";
        EXPECT_FALSE(m.translation.isEmpty());
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source));
        // A caption with a key keeps one, and a text without none.
        EXPECT_EQ(mnemonic(m.translation).isNull(), mnemonic(m.source).isNull());
    }
}

TEST(Catalogues, NoTwoCaptionsOfAnEnglishFormShareAKey)
{
    // Every context but these is a form (.ui) or a dialog: its captions are
    // on screen together.
    const QStringList notForms = {QStringLiteral("StringTable"),
                                  QStringLiteral("CommandLineAnswer")};
    std::map<QString, std::map<QChar, QString>> keys;
    for (const Message& m : readCatalogue(QStringLiteral("quillmere_en.ts"))) {
        const QChar key = mnemonic(m.translation);
        if (key.isNull() || notForms.contains(m.context))
            continue;
        const auto [at, added] = keys[m.context].emplace(key, m.translation);
        EXPECT_TRUE(added) << m.context.toStdString() << ": \"" << m.translation.toStdString()
                           << "\" and \"" << at->second.toStdString() << "\" share a key";
    }
}

TEST(Catalogues, TheSpanishCatalogueHoldsNoTexts)
{
    // Spanish is the sources' own language: its catalogue only makes Spanish
    // one the program speaks.
    EXPECT_TRUE(readCatalogue(QStringLiteral("quillmere_es.ts")).empty());
}

} // namespace
