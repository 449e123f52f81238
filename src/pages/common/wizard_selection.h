#pragma once

// The user's choices that the main window hands to the first page of a
// wizard and that every page of that wizard reads and updates. It is a plain
// record with the few texts every page shows of it: the pages decide what
// each field means at their step, and the main window reads the file name
// back when the wizard ends.

#include "engine/adjustment_codes.h"

#include <QString>

struct GrayBalanceValues;

struct WizardSelection
{
    QString printerName;
    QString modelName;    // the driver name, beginning with the maker word
    PaperTableUse otherPrinter = PaperTableUse::ModelTable;
    QString folder;       // full path of the folder the wizard saves into
    QString folderName;   // "RGB", "GAP", "DGT" or "CMB": where the current file was found
    QString fileName;     // current file, with extension; empty for a new adjustment
    QString testImage;    // test picture name in the "IMG" folder
    int paperKey = GeneralPaperKey;
    QString paperName;
    GrayType grayType = GrayType::None;
    CurveMode curveMode = CurveMode::None;
    AdjustmentStage stage = AdjustmentStage::New; // of the gray balance file

    // The model name without the maker word: the name of the model's paper
    // table, registry key and folder.
    QString shortModelName() const;
    // What the printer field of the pages shows: the model, or the generic
    // table's name when its papers are in use.
    QString printerText() const;
    // What the file field of the pages shows: the file without its
    // extension, or "no settings" for a new adjustment.
    QString fileText() const;

    // The values a gray balance file carries, taken from one or given to one
    // saved at `stage`.
    void takeBalanceValues(const GrayBalanceValues& values);
    GrayBalanceValues balanceValues(AdjustmentStage savedStage) const;
};
