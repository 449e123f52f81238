#pragma once

// Finds the gray balance correction in force for a printer model the way the
// printer driver does at print time: the model's "Flag" bit value 1 in the
// registry store, then the gray balance file named by "TonFN", then that
// file's final correction tables. When no correction applies it says why,
// with the error code and the text the program stored for the driver under
// "ErrorCode". Reporting the reason, and applying the tables, is left to the
// caller. It never writes to the store or to the file.

#include "correction/correction_tables.h"

#include <QString>
#include <optional>

class RegistryStore;

// Why a print gets no correction.
enum class CorrectionProblem
{
    None,         // the tables of the file in force apply
    NotInForce,   // no gray balance file is in force for the model: nothing to report
    FileMissing,  // E0001: the file in force cannot be opened
    WrongSize,    // E0101: the file is not the size of a gray balance file, or cannot be read
    WrongVersion, // E1002: its header puts the final tables somewhere else
};

struct CorrectionInForce
{
    std::optional<CorrectionTables> tables; // present exactly when problem is None
    CorrectionProblem problem = CorrectionProblem::NotInForce;
    QString path;      // the gray balance file in force, as the store names it
    QString errorCode; // "E0001", "E0101" or "E1002" for a file that does not fit
    QString errorText; // the program's text for that code; empty when it stored none
};

class CorrectionLookup
{
public:
    explicit CorrectionLookup(RegistryStore& store) : m_store(store) {}

    // The correction for the model folder name ("Lumen 7000": the printer's
    // model name without the maker word), read afresh on every call, since
    // the program may change it between two prints.
    CorrectionInForce forModel(const QString& modelFolder) const;
    // The correction of one gray balance file, in force or not, checked as
    // the one in force would be (a missing file is E0001 and so on).
    CorrectionInForce forFile(const QString& path) const;

private:
    CorrectionInForce problem(CorrectionProblem problem, const QString& path) const;

    RegistryStore& m_store;
};
