#include "app/file_choices.h"

#include "correction/correction_lookup.h"
#include "desktop/message_box.h"
#include "files/adjustment_kind.h"
#include "files/gray_tone_file.h"
#include "files/merge_tone_into_balance.h"
#include "files/registry_settings.h"
#include "files/setting_file.h"
#include "pages/common/file_outcome_message.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QStringList>
#include <utility>

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString shownText(const ListControl& control)
{
    return control.text(control.currentIndex());
}

} // namespace

FileChoices::FileChoices(const Widgets& widgets, RegistryStore& registry, QWidget* owner)
    : m_widgets(widgets), m_registry(registry), m_pendingChoices(registry), m_owner(owner),
      m_settingControl(widgets.settings), m_balanceControl(widgets.balances),
      m_toneControl(widgets.tones),
      m_settings(FileListKind::Setting, m_settingControl, m_pendingChoices),
      m_balances(FileListKind::GrayBalance, m_balanceControl, m_pendingChoices),
      m_tones(FileListKind::GrayTone, m_toneControl, m_pendingChoices)
{
}

void FileChoices::setModel(const QString& modelFolderName)
{
    m_resolver = ModelFolderResolver(modelFolderName);
    m_settings.setResolver(m_resolver);
    m_balances.setResolver(m_resolver);
    m_tones.setResolver(m_resolver);
}

bool FileChoices::printerChanged()
{
    if (!ModelFolderResolver::EnsureFolder(m_resolver.modelFolder())) {
        tell(Str::CannotCreateFolder);
        return false;
    }
    refill(m_balances);
    refill(m_tones);
    refill(m_settings);
    // The registry's setting counts only while it still pairs the registry's
    // gray balance and gray tone files.
    if (settingSelected()) {
        SettingFile setting;
        const bool pairsTheChoices =
            m_settings.Load(m_settings.CurrentName(), setting) &&
            sameName(setting.grayBalanceName(), m_balances.CurrentName()) &&
            sameName(setting.grayToneName(), m_tones.CurrentName());
        if (!pairsTheChoices)
            m_settings.control().setCurrentIndex(0);
    }
    apply(From::AllLists);
    return true;
}

void FileChoices::clearLists()
{
    for (QComboBox* list : {m_widgets.settings, m_widgets.balances, m_widgets.tones})
        list->clear();
    for (QPlainTextEdit* comment :
         {m_widgets.settingComment, m_widgets.balanceComment, m_widgets.toneComment})
        comment->clear();
    m_widgets.toneGroup->setEnabled(false);
    m_settingName.clear();
    m_balanceName.clear();
    m_toneName.clear();
    m_toneFolderName.clear();
    m_settingBalanceName.clear();
    m_settingToneName.clear();
    m_balanceValues = GrayBalanceValues::general();
    m_balanceDateText.clear();
}

void FileChoices::settingChosen()
{
    apply(From::Setting);
}

void FileChoices::balanceChosen()
{
    apply(From::GrayBalance);
}

void FileChoices::toneChosen()
{
    apply(From::GrayTone);
}

void FileChoices::deleteSetting()
{
    const QString name = m_settingName;
    if (name.isEmpty() || !ask(Str::AskDeleteFile, name))
        return;
    if (!m_settings.DeleteFile(name))
        tell(Str::CannotDeleteFile, name);
    refill(m_settings);
    apply(From::Setting);
}

void FileChoices::deleteBalance()
{
    // Only an ordinary file: "Original" is every model's default.
    const QString name = m_balanceName;
    if (name.isEmpty() || m_balances.Locate(name).found != FileFound::Own)
        return;
    if (!ask(Str::AskDeleteFile, name) || !deleteSettingsUsing(name, &SettingFile::grayBalanceName))
        return;
    if (!m_balances.DeleteFile(name))
        tell(Str::CannotDeleteFile, name);
    refill(m_balances);
    apply(From::GrayBalance);
}

void FileChoices::deleteTone()
{
    // Only a file of the model's own folder; the shared ones stay.
    const QString name = m_toneName;
    if (name.isEmpty() || m_tones.Locate(name).found != FileFound::Own)
        return;
    if (!ask(Str::AskDeleteFile, name) || !deleteSettingsUsing(name, &SettingFile::grayToneName))
        return;
    if (!m_tones.DeleteFile(name))
        tell(Str::CannotDeleteFile, name);
    refill(m_tones);
    apply(From::GrayTone);
}

bool FileChoices::checkCurrentNames() const
{
    const std::pair<const FileList*, QString> current[] = {
        {&m_settings, m_settingName},
        {&m_balances, m_balanceName},
        {&m_tones, m_toneName},
    };
    for (const auto& [list, name] : current) {
        if (!name.isEmpty() && list->Locate(name).found == FileFound::Nowhere) {
            tell(Str::FileNotFound, name);
            return false;
        }
    }
    return true;
}

void FileChoices::refreshAfterSettings(const QString& fileName)
{
    refill(m_balances);
    refill(m_tones);
    refill(m_settings, fileName);
    // The settings page may have changed the registry's other choices too.
    apply(From::AllLists);
}

void FileChoices::refreshAfterGrayBalance(const QString& fileName)
{
    refill(m_settings);
    refill(m_tones);
    refill(m_balances, fileName);
    apply(From::GrayBalance);
}

void FileChoices::refreshAfterGrayTone(const QString& fileName)
{
    refill(m_balances);
    refill(m_settings);
    refill(m_tones, fileName);
    // The gray balance file is applied again too: its values and comment
    // follow the refilled list, and it decides whether a gray tone may apply.
    apply(From::GrayBalance);
}

bool FileChoices::grayBalanceMayStart() const
{
    return sameName(shownText(m_toneControl), storedText(Str::NeutralName)) &&
           !sameName(shownText(m_balanceControl), storedText(Str::OriginalName));
}

bool FileChoices::settingSelected() const
{
    return m_settingControl.currentIndex() > 0;
}

void FileChoices::apply(From first)
{
    const bool settingStep = first == From::AllLists || first == From::Setting;
    const QString settingBalanceBefore = m_settingBalanceName;
    const QString settingToneBefore = m_settingToneName;
    SettingPick setting;
    if (settingStep)
        setting = takeSetting();
    // Picking no setting (or one that cannot be read) leaves the files as
    // they are; refilled lists are all applied again.
    const bool balanceStep = first == From::AllLists || first == From::GrayBalance ||
                             (first == From::Setting && settingSelected());
    const bool toneStep = balanceStep || first == From::GrayTone;
    // A gray balance file that is there but cannot be read is never taken:
    // the choice in force stays, in the lists and in the registry, where the
    // printer driver would otherwise print every later picture uncorrected.
    bool balanceKept = false;
    if (balanceStep && !takeBalance()) {
        const QString damaged = m_balances.CurrentName();
        if (first != From::AllLists) {
            tellDamaged(damaged);
            m_settingBalanceName = settingBalanceBefore;
            m_settingToneName = settingToneBefore;
            m_settings.SelectByName(m_settingName);
            m_balances.SelectByName(m_balanceName);
            m_tones.SelectByName(m_toneName);
            return;
        }
        // Lists refilled for a printer or after a page have no earlier pick
        // of this window to go back to: they show none, and the registry
        // keeps the file in force until the user picks another. They are
        // refilled whenever the window comes back to the front, too: the
        // user hears of the file once.
        const QString damagedPath = m_balances.FullPath(damaged);
        if (damagedPath != m_damagedInForce)
            tellDamaged(damaged);
        m_damagedInForce = damagedPath;
        balanceKept = true;
        m_balances.control().setCurrentIndex(0);
        takeBalance();
    }
    if (first == From::AllLists && !balanceKept)
        m_damagedInForce.clear();
    if (toneStep)
        takeTone();

    const bool dropped = settingSelected() && !settingStands(setting);
    if (dropped) {
        m_settings.control().setCurrentIndex(0);
        m_settingBalanceName.clear();
        m_settingToneName.clear();
    }

    // Only now, with every step done, is each choice written: once, all in
    // one store, and the gray tone merged once with both of its choices
    // recorded. A dropped setting is recorded as none; recording it would put
    // it back in force behind the user's back.
    if (settingStep || dropped) {
        m_settingName = settingSelected() ? setting.name : QString();
        m_widgets.settingComment->setPlainText(settingSelected() ? setting.comment
                                                                 : tableText(Str::BusyPrinting));
        store(m_settings, m_settingName);
    }
    if (balanceStep && !balanceKept)
        store(m_balances, m_balanceName);
    if (toneStep && !balanceKept) {
        // Without a gray balance file there is nothing the driver could apply
        // a gray tone to, so none is recorded.
        store(m_tones, m_balances.control().currentIndex() > 0 ? m_toneName : QString());
    }
    // The lists keep showing the picks; the user learns that the printer
    // driver will not see them.
    if (!m_pendingChoices.commit())
        tell(Str::CannotWriteRegistry);
    if (toneStep && !balanceKept)
        mergeTone();
}

// Reads the selected setting and selects its two files in their lists; the
// steps after it apply them.
FileChoices::SettingPick FileChoices::takeSetting()
{
    m_settingBalanceName.clear();
    m_settingToneName.clear();
    SettingPick pick;
    const QString name = m_settings.CurrentName();
    SettingFile setting;
    if (!m_settings.Load(name, setting)) {
        tell(Str::FileNotFound, name);
        m_settings.control().setCurrentIndex(0);
        return pick;
    }
    if (name.isEmpty())
        return pick;
    pick.name = name;
    pick.comment = setting.comment();
    pick.filesFound = m_balances.SelectByName(setting.grayBalanceName()) != FileList::kNotFound;
    if (!pick.filesFound) {
        tell(Str::FileNotFound, setting.grayBalanceName());
        return pick;
    }
    m_settingBalanceName = setting.grayBalanceName();
    if (m_balances.control().currentIndex() > 0) {
        pick.filesFound = m_tones.SelectByName(setting.grayToneName()) != FileList::kNotFound;
        if (pick.filesFound)
            m_settingToneName = setting.grayToneName();
        else
            tell(Str::FileNotFound, setting.grayToneName());
    }
    return pick;
}

bool FileChoices::takeBalance()
{
    QString name = m_balances.CurrentName();
    GrayBalanceFile file;
    const bool read = m_balances.Load(name, file);
    if (!read && m_balances.Locate(name).found != FileFound::Nowhere)
        return false;
    m_balanceValues = GrayBalanceValues::general();
    m_balanceDateText.clear();
    if (!read) {
        tell(Str::FileNotFound, name);
        m_balances.control().setCurrentIndex(0);
        name.clear();
    }
    QString comment;
    if (!name.isEmpty()) {
        m_balanceValues = file.values();
        m_balanceDateText = file.headerDateText();
        comment = file.comment();
    }
    m_widgets.balanceComment->setPlainText(comment);
    m_balanceName = name;

    // A gray tone only ever applies on top of a gray balance file.
    const bool noBalance = m_balances.control().currentIndex() <= 0;
    if (noBalance)
        m_tones.SelectByName(GrayToneFile::neutralName());
    m_widgets.toneGroup->setEnabled(!noBalance);
    return true;
}

// Says what the printer driver would say of the file: the text of its error code.
void FileChoices::tellDamaged(const QString& balanceName) const
{
    const CorrectionInForce found =
        CorrectionLookup(m_registry).forFile(m_balances.FullPath(balanceName));
    tell(RegistrySettings::ErrorMessage(found.errorCode), balanceName);
}

void FileChoices::takeTone()
{
    QString name = m_tones.CurrentName();
    GrayToneFile file;
    FileLocation where;
    if (!readTone(name, file, where)) {
        if (!name.isEmpty())
            tell(Str::FileNotFound, name);
        // One fall back to "Neutro": when that cannot be read either, there
        // is no gray tone to choose, and falling back again would never end.
        m_tones.SelectByName(GrayToneFile::neutralName());
        const QString fallback = m_tones.CurrentName();
        const bool another = !fallback.isEmpty() && !sameName(fallback, name);
        if (another && readTone(fallback, file, where)) {
            name = fallback;
        } else {
            if (another)
                tell(Str::FileNotFound, fallback);
            name.clear();
            where = {};
        }
    }
    m_widgets.toneComment->setPlainText(name.isEmpty() ? QString() : file.comment());
    m_toneName = name;
    m_toneFolderName = where.folderName;
}

// A selected setting stays in force only while both of its files could be
// chosen and are still the chosen ones.
bool FileChoices::settingStands(const SettingPick& pick) const
{
    return pick.filesFound && sameName(m_settingBalanceName, m_balanceName) &&
           sameName(m_settingToneName, m_toneName);
}

bool FileChoices::readTone(const QString& name, GrayToneFile& file, FileLocation& where) const
{
    where = m_tones.Locate(name);
    return where.found != FileFound::Nowhere && file.Read(where.path);
}

void FileChoices::mergeTone()
{
    showFileOutcome(m_owner, MergeToneIntoBalance(m_resolver.modelFolderName(), m_registry));
}

void FileChoices::refill(FileList& list, const QString& selectName)
{
    // A list with nothing in it shows itself so. A folder that cannot be made
    // is told where it matters: choosing the printer tells a model folder
    // that cannot be made, and a save into a missing folder fails with its
    // own message.
    static_cast<void>(list.Fill(selectName));
}

void FileChoices::store(const FileList& list, const QString& name) const
{
    // The list keeps showing the pick; the user learns that the printer
    // driver will not see it.
    if (!list.StoreChoice(name))
        tell(Str::CannotWriteRegistry);
}

// Deletes every setting that names `name` in `field`, after asking; false
// when the user declines or a setting cannot be deleted, and the file that
// the settings use must then stay.
bool FileChoices::deleteSettingsUsing(const QString& name, SettingField field)
{
    QStringList users;
    ListControl& control = m_settings.control();
    for (int i = 1; i < control.count(); ++i) {
        const QString settingName = control.text(i) + adjustmentExtension(AdjustmentKind::Cmb);
        SettingFile setting;
        if (m_settings.Load(settingName, setting) && sameName((setting.*field)(), name))
            users << settingName;
    }
    if (users.isEmpty())
        return true;
    if (!ask(Str::AskDeleteReferencedFile, name))
        return false;
    bool deleted = true;
    for (const QString& user : users) {
        if (!m_settings.DeleteFile(user)) {
            tell(Str::CannotDeleteFile, user);
            deleted = false;
            break;
        }
    }
    refill(m_settings);
    apply(From::Setting);
    return deleted;
}

bool FileChoices::ask(int messageId, const QString& fileName) const
{
    return showMessage(m_owner, messageId, fileName, MessageStyle::Question);
}

void FileChoices::tell(int messageId, const QString& fileName) const
{
    showMessage(m_owner, messageId, fileName);
}
