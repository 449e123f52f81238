#pragma once

// The few values this program keeps in the registry: the file of each kind
// chosen last for a printer model (read also by the printer driver at print
// time), the error texts the driver shows, the quit-notice flag and the
// default printer. Stateless: each operation opens what it needs, does its
// work and is done; it shows no message and leaves that to the caller. Where
// the values are kept is left to the RegistryStore it is given.

#include "files/adjustment_kind.h"

#include <QString>
#include <optional>

class RegistryStore;

class RegistrySettings
{
public:
    explicit RegistrySettings(RegistryStore& store);

    // The key below the machine root that holds the file choices of a model.
    static QString modelKeyPath(const QString& modelFolder);
    // The key and value below the user root whose text up to the first ","
    // names the default printer; the spooler side keeps it up to date.
    static QString deviceKeyPath();
    static QString deviceValueName();

    // Records the file of `kind` for a model. The in-force switch sets or
    // clears the model's "Flag" bit of kinds Ton and Cal; without a path only
    // the flag changes and the stored path is kept. On a failed path store the
    // flag has already been written.
    [[nodiscard]] bool WriteFileChoice(const QString& modelFolder, AdjustmentKind kind, bool inForce,
                                       const std::optional<QString>& path = std::nullopt);
    // The path stored for `kind`; nothing when it is missing or, for kinds Ton
    // and Cal, when the file is not in force.
    std::optional<QString> ReadFileChoice(const QString& modelFolder, AdjustmentKind kind) const;
    // Stores the four error texts the driver shows, unless they are stored
    // already; false only when their key cannot be created or opened for
    // writing.
    [[nodiscard]] bool WriteErrorTexts();
    // The error text stored under `code` ("E0001" ...) for the printing side
    // to report; nothing when the program has not stored it.
    std::optional<QString> ReadErrorText(const QString& code) const;
    // The string-table message the text of `code` begins with, for the
    // program to say the same of a file; 112 for a code it does not store.
    static int ErrorMessage(const QString& code);
    // The low 16 bits of the user's "QuitAttentionFlag", or 65535 when it is
    // missing. Kept below the user root: each user decides for themselves.
    int ReadQuitAttentionFlag() const;
    [[nodiscard]] bool SetQuitAttentionFlag();
    // The name of the default printer: the "Device" text up to the first ",".
    std::optional<QString> ReadDefaultPrinter() const;

private:
    RegistryStore& m_store;
};
