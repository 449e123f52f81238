// Starts the program the way main() does, with the single-instance lock in the
// runtime folder given, on a supported system with administrator rights.
// Instead of a main window it prints "main window <family>" and keeps running
// until its standard input closes, printing "raised" each time a second start
// asks it to raise its window; every message it would show is printed as
// "message <number>". Ends with the program's exit status.
// Usage: startup_probe <runtime folder>
#include "app/application.h"
#include "app/running_copy.h"
#include "desktop/message_box.h"
#include "platform/file_instance_lock.h"
#include "platform/system_info.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QString>
#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace {

const QString kName = QStringLiteral("NALVO Quillmere");

class SupportedSystem : public SystemInfo
{
public:
    std::optional<int> kernelMajorVersion() const override { return 6; }
    bool isAdministrator() const override { return true; }
};

// Runs the event loop until standard input reaches its end.
void runUntilInputCloses()
{
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    QCoreApplication app(argc, argv);
    const QString runtime = QString::fromLocal8Bit(argv[1]);
    const QString address = FileInstanceLock(runtime).socketPath(kName);
    setMessageHook([](const ShownMessage& message) {
        std::cout << "message " << message.id << std::endl;
        return true;
    });
    Application application(
        [&address](int family) {
            RunningCopy runningCopy(address);
            runningCopy.listen([] { std::cout << "raised" << std::endl; });
            std::cout << "main window " << family << std::endl;
            runUntilInputCloses();
        },
        std::make_unique<FileInstanceLock>(runtime), std::make_unique<SupportedSystem>(),
        [&address] { return RunningCopy(address).knock(); });
    application.StartUp();
    return application.exitStatus();
}
