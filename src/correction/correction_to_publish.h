#pragma once

// What a workstation publishes to a print server's queue for a printer
// model: the gray balance its store puts in force (the file's final tables,
// with its gray tone merged, its name and the date in its header), or the
// correction switched off when none is in force. Sending it is the caller's.

#include "correction/published_correction.h"

#include <QString>
#include <optional>

class RegistryStore;

// Nothing when the store names a file in force that cannot be used (missing
// or damaged): the program tells that where the file is chosen, and the
// server keeps what it had rather than a guess.
std::optional<PublishedCorrection> correctionToPublish(RegistryStore& store,
                                                       const QString& modelFolder,
                                                       const PublishedCorrection::Origin& origin);
