/*
 * Loads the catalogue for the system locale once, at construction; each lookup then returns its
 * translation or, failing that, the marked Spanish source.
 */
#include "filter/job_language.h"

#include <QLocale>

namespace {

// The program's catalogues, compiled into the filter as into the program.
constexpr char kCatalogue[] = "quillmere";
constexpr char kFolder[] = ":/translations";

} // namespace

JobLanguage::JobLanguage()
    : m_loaded(m_catalogue.load(QLocale::system(), QString::fromLatin1(kCatalogue),
                                QStringLiteral("_"), QString::fromLatin1(kFolder)))
{
}

QString JobLanguage::text(const char* context, const char* source) const
{
    // Without a loaded catalogue, no lookup is tried.
    const QString translated = m_loaded ? m_catalogue.translate(context, source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}
