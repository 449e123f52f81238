#include "app/command_line_answer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <array>

namespace {

// The options of Qt's application object the program lets through: those
// that take a value, and those that stand alone.
constexpr std::array<QLatin1String, 11> kQtOptionsWithValue = {
    QLatin1String("-platform"),        QLatin1String("-platformpluginpath"),
    QLatin1String("-platformtheme"),   QLatin1String("-plugin"),
    QLatin1String("-display"),         QLatin1String("-style"),
    QLatin1String("-stylesheet"),      QLatin1String("-session"),
    QLatin1String("-qwindowgeometry"), QLatin1String("-qwindowtitle"),
    QLatin1String("-qwindowicon"),
};
constexpr std::array<QLatin1String, 4> kQtFlags = {
    QLatin1String("-reverse"),
    QLatin1String("-nograb"),
    QLatin1String("-dograb"),
    QLatin1String("-sync"),
};

template <std::size_t N>
bool isOneOf(const QString& argument, const std::array<QLatin1String, N>& options)
{
    return std::find(options.begin(), options.end(), argument) != options.end();
}

} // namespace

std::optional<CommandLineAnswer> CommandLineAnswer::forArguments(const QStringList& arguments)
{
    const QString programName =
        QFileInfo(arguments.value(0, QStringLiteral("quillmere"))).fileName();
    // The first answering option wins, as with most command-line programs;
    // a word the program does not know ends the start at once.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--version"))
            return CommandLineAnswer{version()};
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return CommandLineAnswer{help(programName)};
        if (isOneOf(argument, kQtFlags))
            continue;
        if (isOneOf(argument, kQtOptionsWithValue)) {
            if (++i == arguments.size())
                return refusal(programName,
                               QCoreApplication::translate("CommandLineAnswer",
                                                           "la opción %1 necesita un valor")
                                   .arg(argument));
            continue;
        }
        return refusal(
            programName,
            argument.startsWith(u'-')
                ? QCoreApplication::translate("CommandLineAnswer", "opción desconocida %1")
                      .arg(argument)
                : QCoreApplication::translate("CommandLineAnswer", "argumento inesperado %1")
                      .arg(argument));
    }
    return std::nullopt;
}

QString CommandLineAnswer::version()
{
    return QStringLiteral("quillmere " QUILL_VERSION "\n");
}

QString CommandLineAnswer::usage(const QString& programName)
{
    return QCoreApplication::translate("CommandLineAnswer", "Uso: %1 [--help | --version]\n")
        .arg(programName);
}

CommandLineAnswer CommandLineAnswer::refusal(const QString& programName, const QString& problem)
{
    return {QStringLiteral("quillmere: %1\n").arg(problem) + usage(programName) +
                QCoreApplication::translate("CommandLineAnswer", "Pruebe --help para saber más.\n"),
            UsageStatus, true};
}

QString CommandLineAnswer::help(const QString& programName)
{
    // In the language of the user's locale, as the program's window would be.
    return usage(programName) +
           QCoreApplication::translate(
               "CommandLineAnswer",
               "Balance y tono de grises para impresoras fotográficas de inyección de tinta.\n"
               "\n"
               "El programa lee sus datos de la carpeta en la que se inicia y guarda en ella\n"
               "los archivos de ajuste; la orden instalada lo inicia en la carpeta de trabajo\n"
               "compartida %1/workdir. Solo se ejecuta para root y los miembros del\n"
               "grupo lpadmin, una copia por usuario: un segundo inicio trae al frente la\n"
               "ventana de la copia que ya se ejecuta.\n"
               "\n"
               "Entorno:\n"
               "  QUILLMERE_REGISTRY_DIR    la carpeta de los ajustes (por omisión\n"
               "                            %1/registry); si se da, guarda también\n"
               "                            los ajustes propios del usuario\n"
               "  XDG_CONFIG_HOME           los ajustes propios del usuario están en su\n"
               "                            carpeta quillmere (por omisión ~/.config/quillmere)\n"
               "  QUILLMERE_SPOOLER         cups (por omisión) o virtual:<archivo de impresoras>\n"
               "  QUILLMERE_SPOOLER_OUTPUT  donde la cola virtual escribe sus trabajos\n"
               "                            (por omisión output, junto al archivo de impresoras)\n"
               "  CUPS_SERVER               el servidor CUPS al que se pregunta\n"
               "                            (por omisión el del sistema)\n"
               "  CUPS_SERVERROOT           la carpeta de los PPD de las colas del servidor\n"
               "                            (por omisión /etc/cups)\n"
               "  XDG_RUNTIME_DIR           donde está el bloqueo de la copia que se ejecuta\n"
               "                            (por omisión /tmp)\n"
               "  LANGUAGE, LC_ALL, LC_MESSAGES, LANG\n"
               "                            el idioma: inglés para una configuración regional\n"
               "                            inglesa, español para cualquier otra\n"
               "\n"
               "Opciones:\n"
               "  -h, --help                muestra este texto y termina\n"
               "  --version                 muestra la versión y termina\n"
               "y las opciones de Qt, como -platform NOMBRE o -style NOMBRE.\n")
               .arg(QStringLiteral(QUILL_SHARED_FOLDER));
}
