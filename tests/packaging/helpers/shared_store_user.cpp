// One person's run of the program against the machine's shared folders, as
// far as the files go: the start's write of the error texts, the user's own
// quit-notice choice, then a save as the program saves a gray balance file -
// the file in its model folder, and its path in the machine's settings, the
// settings written only where they change. Prints what happened, one line
// each: "quit notice <flag before>", "start ok|refused", "save ok|refused".
// Ends with 0 when everything worked, 1 otherwise.
// Usage: shared_store_user <settings folder> <adjustment file to save>
#include "files/adjustment_kind.h"
#include "files/gray_balance_file.h"
#include "files/model_folder_resolver.h"
#include "files/registry_settings.h"
#include "files/save_adjustment.h"
#include "platform/file_registry_store.h"

#include <QFileInfo>
#include <QString>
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

    const QString model = QStringLiteral("Lumen 9000");
    GrayBalanceFile balance;
    balance.writeHeader(model, QStringLiteral("shared"));
    // A file another member saved is replaced without asking, as after the
    // user's yes to the question.
    const auto save = [&] {
        const FileOutcome outcome =
            SaveAdjustment(balance, AdjustmentKind::Ton, model, file, store, false);
        // Done with a notice is the settings refusing the path.
        return outcome.isDone() && outcome.message() == 0;
    };
    const bool saved = ModelFolderResolver::EnsureFolder(QFileInfo(file).path()) && save();
    std::printf("save %s\n", saved ? "ok" : "refused");
    return started && saved ? 0 : 1;
}
