#include "files/file_list.h"

#include "files/adjustment_kind.h"
#include "files/adjustment_record.h"
#include "files/default_balance_file.h"
#include "files/file_search.h"
#include "files/list_control.h"
#include "files/record_file.h"
#include "files/registry_settings.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <array>

namespace {

struct FolderSpec
{
    QLatin1StringView name;
    bool create = false; // made when missing before listing
};

// The folders of a list, in listing (and look-up) order; unused slots have
// an empty name.
std::array<FolderSpec, 2> foldersOf(FileListKind kind)
{
    switch (kind) {
    case FileListKind::Setting:
        return {{{adjustmentFolder(AdjustmentKind::Cmb), true}, {}}};
    case FileListKind::GrayBalance:
        return {{{adjustmentFolder(AdjustmentKind::Ton), true}, {}}};
    case FileListKind::GrayTone:
        return {{{adjustmentFolder(AdjustmentKind::Gap), true}, {kSharedToneFolder, false}}};
    case FileListKind::TestImage:
        break;
    }
    return {{{kImageFolder, false}, {}}};
}

AdjustmentKind adjustmentKindOf(FileListKind kind)
{
    switch (kind) {
    case FileListKind::Setting:
        return AdjustmentKind::Cmb;
    case FileListKind::GrayBalance:
        return AdjustmentKind::Ton;
    case FileListKind::GrayTone:
    case FileListKind::TestImage:
        break;
    }
    return AdjustmentKind::Gap;
}

// Lists whose entry 0 stands for "no file".
bool hasNoneEntry(FileListKind kind)
{
    return kind == FileListKind::Setting || kind == FileListKind::GrayBalance;
}

// A name from a list or a setting file names a file in one folder, never a
// path elsewhere.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(QChar(0)) && name != u"." &&
           name != u"..";
}

// The file name part of a stored path; paths written on the system the files
// come from use backslashes.
QString fileNameOfPath(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

} // namespace

FileList::FileList(FileListKind kind, ListControl& control, RegistryStore& registry)
    : m_kind(kind), m_control(control), m_registry(registry)
{
}

template <typename Work> auto FileList::withRegistry(Work work) const
{
    RegistrySettings settings(m_registry);
    return work(settings);
}

QString FileList::extension() const
{
    if (m_kind == FileListKind::TestImage)
        return QStringLiteral(".jpg");
    return adjustmentExtension(adjustmentKindOf(m_kind));
}

bool FileList::Fill(const QString& selectName)
{
    m_control.clear();
    if (!listFolders()) {
        m_control.clear();
        return false;
    }
    const bool listed = m_control.count() > 0;
    placeFixedEntries();
    if (m_control.count() == 0)
        return false;
    m_control.setCurrentIndex(0);
    if (!selectName.isEmpty())
        SelectByName(selectName);
    else if (m_kind != FileListKind::TestImage)
        selectRegistryChoice();
    return listed;
}

bool FileList::listFolders()
{
    const QString ext = extension();
    for (const FolderSpec& place : foldersOf(m_kind)) {
        if (place.name.isEmpty())
            continue;
        QString folder;
        if (!m_resolver.ResolveFolder(place.name, folder))
            return false;
        if (place.create && !ModelFolderResolver::EnsureFolder(folder))
            return false;
        if (m_kind == FileListKind::GrayBalance)
            ensureDefaultBalanceFile(folder);
        for (const QString& name : FileSearch::namesWithExtension(folder, ext))
            m_control.addSorted(name.chopped(kExtensionLength));
    }
    return true;
}

void FileList::placeFixedEntries()
{
    switch (m_kind) {
    case FileListKind::Setting:
        m_control.insertAt(0, tableText(Str::NoSettings));
        break;
    case FileListKind::GrayBalance:
        m_control.insertAt(0, tableText(Str::NoSettings));
        moveEntry(Str::OriginalName, 1);
        break;
    case FileListKind::GrayTone:
        moveEntry(Str::NeutralName, 0);
        break;
    case FileListKind::TestImage:
        break;
    }
}

void FileList::moveEntry(int stringId, int position)
{
    const QString entry = storedText(stringId);
    const int at = m_control.findExact(entry);
    if (at < 0)
        return;
    m_control.removeAt(at);
    m_control.insertAt(position, entry);
}

void FileList::ensureDefaultBalanceFile(const QString& folder) const
{
    const QString path = folder + u'/' + DefaultBalanceFile::fileName();
    if (QFileInfo(FileSearch::resolve(path)).isFile())
        return;
    GrayBalanceFile file;
    DefaultBalanceFile::fill(file, m_resolver.modelFolderName());
    // A folder that cannot take the file lists without it; a save there
    // fails later with its own message, where the user asked for one.
    static_cast<void>(file.Write(path, false));
}

void FileList::selectRegistryChoice()
{
    const QString model = m_resolver.modelFolderName();
    const auto kind = adjustmentKindOf(m_kind);
    const std::optional<QString> path =
        withRegistry([&](RegistrySettings& s) { return s.ReadFileChoice(model, kind); });
    if (path && !path->isEmpty())
        SelectByName(fileNameOfPath(*path));
    else
        m_control.setCurrentIndex(0);
}

QString FileList::CurrentName() const
{
    const int at = m_control.currentIndex();
    if (at < 0 || (at == 0 && hasNoneEntry(m_kind)))
        return {};
    return m_control.text(at) + extension();
}

FileLocation FileList::Locate(const QString& name) const
{
    if (!isPlainFileName(name))
        return {};
    const auto folders = foldersOf(m_kind);
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (folders[i].name.isEmpty())
            continue;
        QString folder;
        if (!m_resolver.ResolveFolder(folders[i].name, folder))
            return {};
        const QString path = FileSearch::resolve(folder + u'/' + name);
        if (!QFileInfo(path).isFile())
            continue;
        FileFound found = i == 0 ? FileFound::Own : FileFound::Shared;
        if (m_kind == FileListKind::GrayBalance)
            found = name.compare(DefaultBalanceFile::fileName(), Qt::CaseInsensitive) == 0
                        ? FileFound::Shared
                        : FileFound::Own;
        return FileLocation{found, folders[i].name, path};
    }
    return {};
}

QString FileList::FullPath(const QString& name) const
{
    return Locate(name).path;
}

bool FileList::Load(const QString& name, RecordFile& file) const
{
    if (name.isEmpty())
        return true;
    const QString path = FullPath(name);
    return !path.isEmpty() && file.Read(path);
}

bool FileList::StoreChoice(const QString& name) const
{
    if (m_kind == FileListKind::TestImage || m_resolver.modelFolder().isEmpty())
        return false;
    const QString path = name.isEmpty() ? QString() : FullPath(name);
    // Gray tone and setting choices always stay in force; a gray balance file
    // is in force only while one is chosen.
    const bool inForce = !path.isEmpty() || m_kind != FileListKind::GrayBalance;
    const QString model = m_resolver.modelFolderName();
    const auto kind = adjustmentKindOf(m_kind);
    return withRegistry(
        [&](RegistrySettings& s) { return s.WriteFileChoice(model, kind, inForce, path); });
}

bool FileList::DeleteFile(const QString& name) const
{
    if (m_kind == FileListKind::TestImage || !isPlainFileName(name))
        return false;
    QString folder;
    if (!m_resolver.ResolveFolder(foldersOf(m_kind)[0].name, folder))
        return false;
    const QString own = FileSearch::resolve(folder + u'/' + name);
    // Gray tones supplied with the program are shared by every model and are
    // never deleted; asking to delete one is not an error. A model's own file
    // of the same name is still deleted: it is the one the list showed.
    if (m_kind == FileListKind::GrayTone && !QFileInfo(own).isFile()) {
        QString shared;
        if (m_resolver.ResolveFolder(kSharedToneFolder, shared) &&
            QFileInfo(FileSearch::resolve(shared + u'/' + name)).isFile())
            return true;
    }
    if (!QFile::remove(own))
        return false;
    // The file is gone, which is what the user asked; a record left behind
    // would only be found again by a later file of the same name, whose
    // writer replaces or removes it.
    if (!AdjustmentRecord::removeAll(own))
        qWarning().noquote() << "Cannot delete every record beside" << own;
    return true;
}

int FileList::SelectByName(const QString& name)
{
    const int at = name.size() >= kExtensionLength
                       ? m_control.findExact(QStringView(name).chopped(kExtensionLength))
                       : kNotFound;
    m_control.setCurrentIndex(at >= 0 ? at : 0);
    return at >= 0 ? at : kNotFound;
}
