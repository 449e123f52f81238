#pragma once

// The options the program answers on standard output without opening a
// window, so that they work in a terminal with no display: --version and
// --help (or -h). Every other argument is left to Qt, which takes its own
// (such as -platform) and ignores the rest. The help speaks the language of
// the translations installed on the running application, Spanish without any.

#include <QString>
#include <QStringList>
#include <optional>

class CommandLineAnswer
{
public:
    // The text to print before ending, when the arguments (the program's
    // name first, as in argv) ask for one; nothing when the program should run.
    static std::optional<QString> forArguments(const QStringList& arguments);

private:
    static QString version();
    static QString help(const QString& programName);
};
