#pragma once

// Applies the gray tone chosen for a printer model to the gray balance file
// chosen for it: the tone's tables are stored in the gray balance file and
// subtracted from its current curves, giving the final tables the printer
// driver uses. Which files are chosen is the registry's; when the merge is
// due is the caller's.

#include "files/file_outcome.h"

#include <QString>

class RegistryStore;

// Reads the model's in-force gray balance file and its gray tone file (none
// counts as all-zero tables), merges and writes the gray balance file back in
// place without the overwrite question. Fails with no message when no gray
// balance file is in force, with "cannot read" (137) when it cannot be read
// and with "cannot save" (147) when the write fails, each naming the file.
// `registry` is the store of the choices.
FileOutcome MergeToneIntoBalance(const QString& modelFolderName, RegistryStore& registry);
