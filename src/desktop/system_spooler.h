#pragma once

// The spooler of this process, made on first use from the environment:
// QUILLMERE_SPOOLER unset or "cups" for CUPS, "virtual:<printers file>" for
// the virtual spooler (output folder QUILLMERE_SPOOLER_OUTPUT, or "output"
// beside the printers file).

#include "platform/spooler.h"

#include <memory>

class SystemSpooler
{
public:
    static Spooler& get();

    // Puts another spooler in place of the process's one (tests, the demo);
    // returns the one it replaces, which may be null.
    static std::unique_ptr<Spooler> replace(std::unique_ptr<Spooler> spooler);
};
