#pragma once

// The language of the interface. The program's own language is Spanish: its
// string table, dialog layouts and printed charts are written in it. The
// translation catalogue of the program (resources/translations, built into
// the program) turns them into English, and Qt's own catalogues do the same
// for Qt's texts (the standard buttons of message boxes and dialogs, the
// context menus of edit fields and the like, English unless translated).
//
// The user's languages are read from the locale as Qt reads them: the list in
// LANGUAGE first, else the one of LC_ALL, LC_MESSAGES or LANG, the first of
// these that is set. The first of them the program speaks wins; Spanish when
// it speaks none of them (C and POSIX included).
//
// Only what is shown changes: texts that are stored in files or in the
// settings stay in Spanish (see storedText() in platform/table_text.h).

#include <QLocale>

// Installs the program's translations and Qt's own for the user's language on
// the running application, which then owns them, and returns that language:
// QLocale::English or QLocale::Spanish. Qt's translations come from the
// system's Qt translations folder; where they are not installed Qt's texts
// stay in English and a warning says where they were looked for. Without a
// running application nothing is installed and the language is Spanish.
QLocale::Language installTranslations();
