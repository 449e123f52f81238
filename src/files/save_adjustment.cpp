#include "files/save_adjustment.h"

#include "files/file_search.h"
#include "files/record_file.h"
#include "files/registry_settings.h"
#include "platform/message_box.h"
#include "strings/string_ids.h"

bool SaveAdjustment(RecordFile& file, AdjustmentKind kind, const QString& modelFolderName,
                    const QString& path, QWidget* owner, RegistryStore& registry)
{
    if (!file.Write(path, true))
        return false;
    // The registry names the file as it is on disk, which may differ in case
    // from the name the user typed.
    const QString saved = FileSearch::resolve(path);
    if (!RegistrySettings(registry).WriteFileChoice(modelFolderName, kind, true, saved))
        showMessage(owner, Str::CannotWriteRegistry);
    return true;
}
