#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtDebug>
#include <memory>

namespace {

// The program's catalogues, built into it: an English one, and a Spanish one
// without a single message, which makes Spanish a language the program
// speaks, so that "LANGUAGE=es:en" gets Spanish rather than the English next
// in the list.
constexpr char kProgramCatalogue[] = "quillmere";
constexpr char kProgramFolder[] = ":/translations";
// The catalogue of the Qt modules the program uses (core, gui, widgets,
// print support).
constexpr char kQtCatalogue[] = "qtbase";

void install(std::unique_ptr<QTranslator> translator)
{
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.release());
}

QLocale::Language installProgramTranslations()
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale::system(), QString::fromLatin1(kProgramCatalogue),
                          QStringLiteral("_"), QString::fromLatin1(kProgramFolder)))
        return QLocale::Spanish;
    const QLocale::Language language = QLocale(translator->language()).language();
    install(std::move(translator));
    return language;
}

void installQtTranslations(QLocale::Language language)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(language), QString::fromLatin1(kQtCatalogue),
                          QStringLiteral("_"), folder)) {
        // Qt speaks English by itself.
        if (language != QLocale::English)
            qWarning().noquote() << "Qt's" << QLocale::languageToString(language)
                                 << "translations not found in" << folder;
        return;
    }
    install(std::move(translator));
}

} // namespace

QLocale::Language installTranslations()
{
    if (!QCoreApplication::instance())
        return QLocale::Spanish;
    const QLocale::Language language = installProgramTranslations();
    installQtTranslations(language);
    return language;
}
