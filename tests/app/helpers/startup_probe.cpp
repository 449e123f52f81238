// Starts the program the way main() does, with the single-instance lock in the
// runtime folder given, on a supported system with administrator rights.
// Instead of a main window it prints "main window <family>" and keeps running
// until its standard input closes; every message it would show is printed as
// "message <number>".
// Usage: startup_probe <runtime folder>
#include "app/application.h"
#include "platform/file_instance_lock.h"
#include "platform/message_box.h"
#include "platform/system_info.h"

#include <QString>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

class SupportedSystem : public SystemInfo
{
public:
    std::optional<int> kernelMajorVersion() const override { return 6; }
    bool isAdministrator() const override { return true; }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    setMessageHook([](const ShownMessage& message) {
        std::cout << "message " << message.id << std::endl;
        return true;
    });
    Application application(
        [](int family) {
            std::cout << "main window " << family << std::endl;
            std::string line;
            while (std::getline(std::cin, line)) {
            }
        },
        std::make_unique<FileInstanceLock>(QString::fromLocal8Bit(argv[1])),
        std::make_unique<SupportedSystem>());
    return application.StartUp() ? 1 : 0;
}
