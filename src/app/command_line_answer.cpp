#include "app/command_line_answer.h"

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

CommandLineAnswer refusal(const QString& usage, const QString& problem)
{
    return {QStringLiteral("quillmere: %1\n").arg(problem) + usage +
                QStringLiteral("Try --help for more.\n"),
            CommandLineAnswer::UsageStatus, true};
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
                return refusal(usage(programName),
                               QStringLiteral("the option %1 needs a value").arg(argument));
            continue;
        }
        return refusal(usage(programName),
                       argument.startsWith(u'-')
                           ? QStringLiteral("unknown option %1").arg(argument)
                           : QStringLiteral("unexpected argument %1").arg(argument));
    }
    return std::nullopt;
}

QString CommandLineAnswer::version()
{
    return QStringLiteral("quillmere " QUILL_VERSION "\n");
}

QString CommandLineAnswer::usage(const QString& programName)
{
    return QStringLiteral("Usage: %1 [--help | --version]\n").arg(programName);
}

QString CommandLineAnswer::help(const QString& programName)
{
    return usage(programName) +
           QStringLiteral(
               "Gray balance and gray tone calibration for photo inkjet printers.\n"
               "\n"
               "The program reads its data from the folder it is started in and saves the\n"
               "adjustment files below it; the installed command starts it in the shared\n"
               "working folder " QUILL_SHARED_FOLDER "/workdir. It runs only for root and\n"
               "the members of the group lpadmin, one copy per user at a time: a second\n"
               "start brings the running copy's window to the front.\n"
               "\n"
               "Environment:\n"
               "  QUILLMERE_REGISTRY_DIR    the settings folder (default " QUILL_SHARED_FOLDER
               "/registry);\n"
               "                            when set, the user's own settings lie there too\n"
               "  XDG_CONFIG_HOME           the user's own settings lie in its folder\n"
               "                            quillmere (default ~/.config/quillmere)\n"
               "  QUILLMERE_SPOOLER         cups (the default) or virtual:<printers file>\n"
               "  QUILLMERE_SPOOLER_OUTPUT  where the virtual spooler writes its jobs\n"
               "                            (default: output beside the printers file)\n"
               "  CUPS_SERVER               the CUPS server to ask (default: the system's)\n"
               "  CUPS_SERVERROOT           the server's folder of queue PPD files\n"
               "                            (default /etc/cups)\n"
               "  XDG_RUNTIME_DIR           where the lock of the running copy lies\n"
               "                            (default /tmp)\n"
               "\n"
               "Options:\n"
               "  -h, --help                show this text and end\n"
               "  --version                 show the version and end\n"
               "and the options of the Qt toolkit, such as -platform NAME or -style NAME.\n");
}
