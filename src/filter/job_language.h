#pragma once

// The language of the person whose job the filter runs. The printing system
// starts each filter with LANG set to the language the job was sent in (the
// language of the user's print dialog or lp), and the filter speaks to that
// person in the program's language for them: English or Spanish, chosen by
// the same rule and from the same catalogue as the program's own
// (app/qt_translations.h), Spanish when they speak neither. Texts for the
// administrator stay in English; only what the person who printed reads of
// their job is translated here.

#include <QTranslator>

class JobLanguage
{
public:
    // Loads the catalogue of the job's language.
    JobLanguage();
    JobLanguage(const JobLanguage&) = delete;
    JobLanguage& operator=(const JobLanguage&) = delete;

    // `source`, a Spanish text marked with QT_TRANSLATE_NOOP under `context`,
    // in the job's language.
    QString text(const char* context, const char* source) const;

private:
    QTranslator m_catalogue;
    bool m_loaded = false;
};
