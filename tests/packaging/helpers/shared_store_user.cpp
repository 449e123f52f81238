// One person's run of the program against the machine's shared folders, as
// far as the files go: the start's write of the error texts, the user's own
// quit-notice choice, then a save - an adjustment file in its model folder,
// and its path in the machine's settings. Prints what happened, one line
// each: "quit notice <flag before>", "start ok|refused", "save ok|refused".
// Ends with 0 when everything worked, 1 otherwise.
// Usage: shared_store_user <settings folder> <adjustment file to save>
#include "files/adjustment_kind.h"
#include "files/model_folder_resolver.h"
#include "files/registry_settings.h"
#include "platform/file_registry_store.h"
#include "platform/file_replacer.h"

#include <QFileInfo>
#include <QString>
#include <array>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    // The machine's file in the shared folder, the user's in the user's own.
    FileRegistryStore store(QString::fromLocal8Bit(argv[1]),
                            FileRegistryStore::userFolderFromEnvironment());
    RegistrySettings settings(store);
    const QString file = QString::fromLocal8Bit(argv[2]);

    std::printf("quit notice %d\n", settings.ReadQuitAttentionFlag());
    const bool started = settings.WriteErrorTexts() && settings.SetQuitAttentionFlag();
    std::printf("start %s\n", started ? "ok" : "refused");

    constexpr std::array<std::uint8_t, 4> kContent = {'T', 'O', 'N', '\n'};
    const bool saved =
        ModelFolderResolver::EnsureFolder(QFileInfo(file).path()) &&
        FileReplacer::replace(file, kContent) &&
        settings.WriteFileChoice(QStringLiteral("Lumen 9000"), AdjustmentKind::Ton, true, file);
    std::printf("save %s\n", saved ? "ok" : "refused");
    return started && saved ? 0 : 1;
}
