#pragma once

// The last step of every page's Save: write the record and, only when the
// file is written, record it in the registry as the model's file of its kind,
// in force, so that the printer driver applies it. Checking the name, filling
// the record and asking or telling the user are left to the page.

#include "files/adjustment_kind.h"
#include "files/file_outcome.h"

#include <QString>

class RecordFile;
class RegistryStore;

// Done when the file was written. With `askBeforeReplacing` on, an existing
// file gives the overwrite question instead, and the page calls again with it
// off once the user agrees; a failed write fails with its message. Either
// leaves the old file and the registry as they were. When the written file
// cannot be recorded in the registry the save is still done, with notice 141
// for the page to show. `registry` is the store of the choices.
FileOutcome SaveAdjustment(RecordFile& file, AdjustmentKind kind, const QString& modelFolderName,
                           const QString& path, RegistryStore& registry, bool askBeforeReplacing);
