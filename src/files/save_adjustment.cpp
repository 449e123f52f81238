#include "files/save_adjustment.h"

#include "files/file_search.h"
#include "files/record_file.h"
#include "files/registry_settings.h"
#include "platform/registry_transaction.h"
#include "strings/string_ids.h"

FileOutcome SaveAdjustment(RecordFile& file, AdjustmentKind kind, const QString& modelFolderName,
                           const QString& path, RegistryStore& registry, bool askBeforeReplacing)
{
    FileOutcome written = file.Write(path, askBeforeReplacing);
    if (!written)
        return written;
    // The registry names the file as it is on disk, which may differ in case
    // from the name the user typed.
    const QString saved = FileSearch::resolve(path);
    // The path and the flag that puts it in force are one store.
    RegistryTransaction choice(registry);
    if (!RegistrySettings(choice).WriteFileChoice(modelFolderName, kind, true, saved) ||
        !choice.commit())
        return FileOutcome::done(Str::CannotWriteRegistry);
    return written;
}
