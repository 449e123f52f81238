#pragma once

// The sheet correction of the virtual spooler: the picture of each printed
// sheet goes through the gray balance in force for the printer's model, as
// the printer driver would apply it, so that the demo shows the result chart
// corrected beside the uncorrected reference chart. What is in force is read
// at each print; a file that does not fit leaves the sheet as drawn, with a
// warning in the program's log.

#include "desktop/sheet_correction.h"

class RegistryStore;

// The correction over `store`, which must outlive the spooler that keeps it.
SheetCorrection printedSheetCorrection(RegistryStore& store);
