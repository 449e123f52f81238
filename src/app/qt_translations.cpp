#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtDebug>
#include <memory>

namespace {

// The catalogue of the Qt modules the program uses (core, gui, widgets,
// print support).
constexpr char kCatalogue[] = "qtbase";

} // namespace

QTranslator* installQtTranslations()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return nullptr;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    if (!translator->load(spanish, QString::fromLatin1(kCatalogue), QStringLiteral("_"), folder)) {
        qWarning().noquote() << "Qt's Spanish translations not found in" << folder;
        return nullptr;
    }
    translator->setParent(application);
    QCoreApplication::installTranslator(translator.get());
    return translator.release();
}
