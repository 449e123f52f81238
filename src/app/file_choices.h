#pragma once

// The adjustment files chosen for the selected printer in the main window:
// the setting, gray balance and gray tone lists, the file names that are
// current, the values read from the gray balance file, and the rules that
// keep the three consistent. A choice is written to the registry, where the
// printer driver finds it, and the chosen gray tone is merged into the chosen
// gray balance file. A setting stays selected only while both of its files
// are the chosen ones. Opening pages, printing and the window itself are left
// to the main window.
//
// Every pick, printer change and refresh runs one pass over the steps, in
// the order the choices depend on each other: the setting chooses its two
// files, the gray balance file decides whether a gray tone may apply, the
// gray tone is read. Only then are the choices written, each at most once
// and all of them in one store of the registry, and the gray tone merged once
// into the gray balance file.

#include "files/file_list.h"
#include "files/gray_balance_file.h"
#include "pages/common/combo_list_control.h"
#include "platform/registry_transaction.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>

class GrayToneFile;
class RegistryStore;
class SettingFile;

class FileChoices
{
public:
    // The widgets of the form that show the choices: the three lists, the
    // comments of the chosen files, and the gray tone controls, which are
    // only usable with a gray balance file.
    struct Widgets
    {
        QPointer<QComboBox> settings;
        QPointer<QComboBox> balances;
        QPointer<QComboBox> tones;
        QPointer<QPlainTextEdit> settingComment;
        QPointer<QPlainTextEdit> balanceComment;
        QPointer<QPlainTextEdit> toneComment;
        QPointer<QWidget> toneGroup;
    };

    // The widgets and the store must outlive the object; messages are shown
    // over `owner`.
    FileChoices(const Widgets& widgets, RegistryStore& registry, QWidget* owner);

    // The printer model whose files are listed (the driver name without the
    // maker word).
    void setModel(const QString& modelFolderName);
    const ModelFolderResolver& resolver() const { return m_resolver; }

    // A new printer: makes sure its model folder exists (message 143 and
    // false when it cannot be made), refills the three lists from the
    // registry and applies the choices.
    [[nodiscard]] bool printerChanged();
    // Empties the three lists and the comments: nothing is chosen, for a
    // printer whose model folder could not be made.
    void clearLists();

    // The user picked an entry of one of the lists.
    void settingChosen();
    void balanceChosen();
    void toneChosen();

    // The delete buttons: each asks first, never deletes the default gray
    // balance file or a shared gray tone file, and deletes the settings that
    // use a deleted file when the user agrees.
    void deleteSetting();
    void deleteBalance();
    void deleteTone();

    // Before a page starts: every current file must still be there;
    // otherwise message 144 names the first missing one.
    bool checkCurrentNames() const;

    // After a page returns: the lists are refilled, the one of the page's
    // kind selecting `fileName`, and the choices applied again.
    void refreshAfterSettings(const QString& fileName);
    void refreshAfterGrayBalance(const QString& fileName);
    void refreshAfterGrayTone(const QString& fileName);

    // A gray balance adjustment starts from the plain curves: no gray tone on
    // top ("Neutro") and not the default file.
    bool grayBalanceMayStart() const;

    const QString& settingName() const { return m_settingName; }
    const QString& balanceName() const { return m_balanceName; }
    const QString& toneName() const { return m_toneName; }
    // "GAP" or "DGT": where the current gray tone file was found.
    const QString& toneFolderName() const { return m_toneFolderName; }
    const GrayBalanceValues& balanceValues() const { return m_balanceValues; }
    const QString& balanceDateText() const { return m_balanceDateText; }

private:
    // Where a pass starts; the steps after it follow. `AllLists` runs the
    // gray balance and gray tone steps even when no setting is selected, for
    // lists that were all refilled.
    enum class From
    {
        AllLists,
        Setting,
        GrayBalance,
        GrayTone,
    };
    // What the setting step found: the selected setting's name and comment,
    // and whether both of its files are in the lists.
    struct SettingPick
    {
        QString name;
        QString comment;
        bool filesFound = true;
    };

    void apply(From first);
    SettingPick takeSetting();
    // False when the file is there but cannot be read: nothing of the
    // choice in force is changed then, and nothing said.
    bool takeBalance();
    void tellDamaged(const QString& balanceName) const;
    void takeTone();
    bool settingStands(const SettingPick& pick) const;
    bool settingSelected() const;
    // Finds `name` in the gray tone folders and reads it.
    bool readTone(const QString& name, GrayToneFile& file, FileLocation& where) const;
    void mergeTone();
    // Refills the list and selects `selectName` or the registry's choice.
    static void refill(FileList& list, const QString& selectName = {});
    // Records `name` as the list's choice in the registry.
    void store(const FileList& list, const QString& name) const;
    using SettingField = QString (SettingFile::*)() const;
    bool deleteSettingsUsing(const QString& name, SettingField field);
    bool ask(int messageId, const QString& fileName) const;
    void tell(int messageId, const QString& fileName = {}) const;

    Widgets m_widgets;
    RegistryStore& m_registry;
    // What the lists record during a pass, written when the pass is done.
    RegistryTransaction m_pendingChoices;
    QPointer<QWidget> m_owner;
    ModelFolderResolver m_resolver;
    ComboListControl m_settingControl;
    ComboListControl m_balanceControl;
    ComboListControl m_toneControl;
    FileList m_settings;
    FileList m_balances;
    FileList m_tones;

    QString m_settingName;
    QString m_balanceName;
    QString m_toneName;
    QString m_toneFolderName;
    // The two files of the selected setting; empty once it is dropped.
    QString m_settingBalanceName;
    QString m_settingToneName;
    GrayBalanceValues m_balanceValues = GrayBalanceValues::general();
    // The damaged gray balance file in force the user was last told of when
    // the lists were refilled; empty when the one in force could be read.
    QString m_damagedInForce;
    QString m_balanceDateText;
};
