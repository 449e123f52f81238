#include "app/command_line_answer.h"

#include <QFileInfo>

std::optional<QString> CommandLineAnswer::forArguments(const QStringList& arguments)
{
    // The first answering option wins, as with most command-line programs.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--version"))
            return version();
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return help(QFileInfo(arguments.value(0, QStringLiteral("quillmere"))).fileName());
    }
    return std::nullopt;
}

QString CommandLineAnswer::version()
{
    return QStringLiteral("quillmere " QUILL_VERSION "\n");
}

QString CommandLineAnswer::help(const QString& programName)
{
    return QStringLiteral(
               "Usage: %1 [--help | --version]\n"
               "Gray balance and gray tone calibration for photo inkjet printers.\n"
               "\n"
               "The program reads its data from the folder it is started in and saves the\n"
               "adjustment files below it; the installed command starts it in the shared\n"
               "working folder " QUILL_SHARED_FOLDER "/workdir. It runs only for root and\n"
               "the members of the group lpadmin.\n"
               "\n"
               "Environment:\n"
               "  QUILLMERE_REGISTRY_DIR   the settings folder (default " QUILL_SHARED_FOLDER
               "/registry)\n"
               "  QUILLMERE_SPOOLER        cups (the default) or virtual:<printers file>\n"
               "\n"
               "  -h, --help               show this text and end\n"
               "  --version                show the version and end\n")
        .arg(programName);
}
