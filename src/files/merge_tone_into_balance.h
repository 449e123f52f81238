#pragma once

// Applies the gray tone chosen for a printer model to the gray balance file
// chosen for it: the tone's tables are stored in the gray balance file and
// subtracted from its current curves, giving the final tables the printer
// driver uses. Which files are chosen is the registry's; when the merge is
// due is the caller's.

#include <QString>

class QWidget;
class RegistryStore;

// Reads the model's in-force gray balance file and its gray tone file (none
// counts as all-zero tables), merges and writes the gray balance file back in
// place without the overwrite question. False when no gray balance file is in
// force, it cannot be read, or the write fails (which shows "cannot save" over
// `owner`). `registry` is the store of the choices.
bool MergeToneIntoBalance(const QString& modelFolderName, QWidget* owner,
                          RegistryStore& registry);
