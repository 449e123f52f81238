#pragma once

// One drop-down list of adjustment files (or of test pictures) for the
// current printer model: which folders it shows, its fixed entries, how an
// entry becomes a file name and a path, and how the choice is kept in the
// registry for the printer driver. The widget is reached through a
// ListControl; confirming a deletion and reacting to a choice are left to the
// page that owns the list.
//
// | list          | folders (created?)               | entries beyond the files        |
// | Setting       | model "CMB" (yes)                | "***Sin Ajustes***" first       |
// | GrayBalance   | model "RGB" (yes)                | "***Sin Ajustes***", "Original" |
// | GrayTone      | model "GAP" (yes), then "DGT"    | "Neutro" moved to the top       |
// | TestImage     | "IMG" (no)                       | none                            |

#include "files/model_folder_resolver.h"

#include <QString>

class ListControl;
class RecordFile;
class RegistrySettings;
class RegistryStore;

enum class FileListKind
{
    Setting,
    GrayBalance,
    GrayTone,
    TestImage
};

// Where Locate found a file. Only the list's own files are the user's to delete.
enum class FileFound
{
    Nowhere,
    Own,    // in the list's first folder; for gray balance files, any but the default one
    Shared, // a gray tone of the shared "DGT" folder, or the default gray balance file
};

struct FileLocation
{
    FileFound found = FileFound::Nowhere;
    QString folderName; // "CMB", "RGB", "GAP", "DGT" or "IMG"
    QString path;       // the file as it is on disk
};

class FileList
{
public:
    static constexpr int kNotFound = -1;

    // `registry` is the store of the file choices; it outlives the list.
    FileList(FileListKind kind, ListControl& control, RegistryStore& registry);

    FileListKind kind() const { return m_kind; }
    ListControl& control() { return m_control; }
    void setResolver(ModelFolderResolver resolver) { m_resolver = std::move(resolver); }
    const ModelFolderResolver& resolver() const { return m_resolver; }

    // Refills the list and selects `selectName` (with extension) or, without
    // one, the registry's choice. True when at least one file was listed;
    // false with an empty list when the model or a folder is missing.
    [[nodiscard]] bool Fill(const QString& selectName = {});

    // The selected file with the kind's extension; empty for no selection
    // and for "***Sin Ajustes***".
    QString CurrentName() const;
    FileLocation Locate(const QString& name) const;
    // The file's path, or empty when Locate does not find it.
    QString FullPath(const QString& name) const;
    // Reads the named file; an empty name succeeds without reading.
    [[nodiscard]] bool Load(const QString& name, RecordFile& file) const;
    // Records the named file (empty for none) as the model's choice of this
    // kind; a name whose file is not found is recorded as none.
    [[nodiscard]] bool StoreChoice(const QString& name) const;
    // Deletes the named file from the list's own folder, and the records kept
    // beside it (AdjustmentRecord). A gray tone file of the shared folder is
    // never deleted, which counts as success.
    [[nodiscard]] bool DeleteFile(const QString& name) const;
    // Selects the entry of `name` less its extension (case ignored) and
    // returns its position; selects entry 0 and returns kNotFound otherwise.
    int SelectByName(const QString& name);

private:
    QString extension() const;
    bool listFolders();
    void placeFixedEntries();
    void moveEntry(int stringId, int position);
    void ensureDefaultBalanceFile(const QString& folder) const;
    void selectRegistryChoice();
    template <typename Work> auto withRegistry(Work work) const;

    FileListKind m_kind;
    ListControl& m_control;
    RegistryStore& m_registry;
    ModelFolderResolver m_resolver;
};
