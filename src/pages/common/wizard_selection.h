#pragma once

// The user's choices that the main window hands to the first page of a
// wizard and that every page of that wizard reads and updates. It is a plain
// record: the pages decide what each field means at their step, and the
// main window reads the file name back when the wizard ends.

#include <QString>

struct WizardSelection
{
    QString printerName;
    QString modelName;    // the driver name, beginning with the maker word
    int otherPrinter = 0; // 1 when the generic "OtherPrinter" paper table is in use
    QString folder;       // full path of the folder the wizard saves into
    QString folderName;   // "RGB", "GAP", "DGT" or "CMB": where the current file was found
    QString fileName;     // current file, with extension; empty for a new adjustment
    QString testImage;    // test picture name in the "IMG" folder
    int paperKey = 999;   // 999: no particular paper
    QString paperName;
    int grayType = 0;  // 1 monitor-D65 gray, 2 standard gray, 0 none
    int curveMode = 0; // 1 RGB, 2 CMY, 0 none
    int stage = 0;     // adjustment stage of the gray balance file, 0..4
};
