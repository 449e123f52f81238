#pragma once

// What the program says to its command line before the window system starts
// (it would need a display, and ends in an abort on options it cannot use):
// --version and --help (or -h) are answered on standard output, and anything
// else that is not one of Qt's own options (such as -platform NAME) is
// refused with the usage on standard error and status 2, as command-line
// programs do. The texts speak the language of the translations installed on
// the running application, Spanish without any. Running the program is left
// to main().

#include <QString>
#include <QStringList>
#include <optional>

class CommandLineAnswer
{
public:
    // Status of a refused command line.
    static constexpr int UsageStatus = 2;

    QString text;           // what to print, ending in a line break
    int status = 0;         // the exit status to end with
    bool isRefusal = false; // printed on standard error rather than output

    // The answer when the arguments (the program's name first, as in argv)
    // ask for one or are refused; nothing when the program should run.
    static std::optional<CommandLineAnswer> forArguments(const QStringList& arguments);

private:
    static QString version();
    static QString usage(const QString& programName);
    static QString help(const QString& programName);
    static CommandLineAnswer refusal(const QString& programName, const QString& problem);
};
