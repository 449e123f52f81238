#pragma once

// The last step of every page's Save: write the record with the overwrite
// question and, only when the file is written, record it in the registry as
// the model's file of its kind, in force, so that the printer driver applies
// it. Checking the name and filling the record are left to the page.

#include "files/adjustment_kind.h"

#include <QString>

class QWidget;
class RecordFile;
class RegistryStore;

// True when the file was written. A refused overwrite or a failed write
// leaves the old file and the registry as they were. When the written file
// cannot be recorded in the registry, message 141 says so; the file stays
// saved and the result is still true. `registry` is the store of the
// choices.
bool SaveAdjustment(RecordFile& file, AdjustmentKind kind, const QString& modelFolderName,
                    const QString& path, QWidget* owner, RegistryStore& registry);
