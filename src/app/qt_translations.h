#pragma once

// Qt's own texts in the language of the program's interface, Spanish: the
// standard buttons of message boxes and dialogs ("Aceptar", "Cancelar"), the
// context menus of edit fields and the like, which Qt shows in English
// unless its translations are loaded. The program's own texts come from its
// string table, not from here.

class QTranslator;

// Installs Qt's Spanish translations (from the system's Qt translations
// folder) on the running application, which then owns them. Returns the
// installed translator, or nullptr when the translations are not installed on
// this system; Qt's texts then stay in English and a warning says where they
// were looked for.
QTranslator* installQtTranslations();
