/*
 * Answers --version and --help from the program's arguments before any window exists.
 * forArguments() scans them in order and hands back the first answer; version() is fixed at build
 * time, while help() fills the program's name and the shared folder into a translated text.
 */
#include "app/command_line_answer.h"

#include <QCoreApplication>
#include <QFileInfo>

std::optional<QString> CommandLineAnswer::forArguments(const QStringList& arguments)
{
    // The first answering option wins, as with most command-line programs.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Exact matches only: an argument such as --version=x is not answered here.
        if (argument == QLatin1String("--version"))
            return version();
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return help(QFileInfo(arguments.value(0, QStringLiteral("quillmere"))).fileName());
    }
    return std::nullopt;
}

QString CommandLineAnswer::version()
{
    // QUILL_VERSION must be a string literal, joined to the text at compile time.
    return QStringLiteral("quillmere " QUILL_VERSION "\n");
}

// %1 takes the program's name and %2 the shared folder; without a loaded translation the Spanish
// text is returned.
QString CommandLineAnswer::help(const QString& programName)
{
    // In the language of the user's locale, as the program's window would be.
    return QCoreApplication::translate(
               "CommandLineAnswer",
               "Uso: %1 [--help | --version]\n"
               "Balance y tono de grises para impresoras fotográficas de inyección de tinta.\n"
               "\n"
               "El programa lee sus datos de la carpeta en la que se inicia y guarda en ella\n"
               "los archivos de ajuste; la orden instalada lo inicia en la carpeta de trabajo\n"
               "compartida %2/workdir. Solo se ejecuta para root y los miembros del\n"
               "grupo lpadmin.\n"
               "\n"
               "Entorno:\n"
               "  QUILLMERE_REGISTRY_DIR   la carpeta de los ajustes (por omisión %2/registry)\n"
               "  QUILLMERE_SPOOLER        cups (por omisión) o virtual:<archivo de impresoras>\n"
               "  LANGUAGE, LC_ALL, LC_MESSAGES, LANG\n"
               "                           el idioma: inglés para una configuración regional\n"
               "                           inglesa, español para cualquier otra\n"
               "\n"
               "  -h, --help               muestra este texto y termina\n"
               "  --version                muestra la versión y termina\n")
        .arg(programName, QStringLiteral(QUILL_SHARED_FOLDER));
}
