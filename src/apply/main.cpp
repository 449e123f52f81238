// quillmere-apply: the gray balance correction applied to picture files and
// exported for other colour tools (see ApplyCommand).

#include "apply/apply_command.h"
#include "platform/terminal.h"

#include <QString>
#include <cstdio>
#include <iostream>

namespace {

// What the libraries underneath have to say (an unreadable settings file,
// say) comes as one line of the command's own.
void toStandardError(QtMsgType, const QMessageLogContext&, const QString& message)
{
    std::fprintf(stderr, "quillmere-apply: %s\n", message.toUtf8().constData());
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(toStandardError);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return ApplyCommand(std::move(arguments), std::cout, std::cerr, standardOutputIsTerminal())
        .run();
}
