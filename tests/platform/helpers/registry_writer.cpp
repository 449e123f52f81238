// Writes `count` string values named <prefix><i> into "Software\Test" of the
// machine root of the registry folder given, each `length` copies of one
// letter, so that a reader can tell a whole value from a torn one.
// Usage: registry_writer <folder> <prefix> <count> <length>
#include "platform/file_registry_store.h"

#include <QString>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    FileRegistryStore store(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    const int length = std::atoi(argv[4]);
    const QString key = QStringLiteral("Software\\Test");
    if (!store.createKey(RegistryRoot::LocalMachine, key))
        return 1;
    for (int i = 0; i < count; ++i) {
        const QString text(length, QChar(u'a' + i % 26));
        if (!store.writeString(RegistryRoot::LocalMachine, key, prefix + QString::number(i), text))
            return 1;
    }
    return 0;
}
