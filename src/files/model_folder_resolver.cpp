#include "files/model_folder_resolver.h"

#include "files/adjustment_kind.h"
#include "platform/shared_folder.h"

#include <QDir>
#include <QFile>

namespace {

// A model name comes from a driver name, which nothing here controls: one
// that is not a plain folder name must not send files elsewhere.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar(0));
}

} // namespace

ModelFolderResolver::ModelFolderResolver(QString modelFolderName)
    : m_modelFolderName(std::move(modelFolderName))
{
}

QString ModelFolderResolver::modelFolder() const
{
    if (!isPlainName(m_modelFolderName))
        return {};
    return QDir::currentPath() + u'/' + m_modelFolderName;
}

bool ModelFolderResolver::ResolveFolder(const QString& kindFolderName, QString& folder) const
{
    if (kindFolderName.compare(kSharedToneFolder, Qt::CaseInsensitive) == 0 ||
        kindFolderName.compare(kImageFolder, Qt::CaseInsensitive) == 0) {
        folder = QDir::currentPath() + u'/' + kindFolderName;
        return true;
    }
    const QString model = modelFolder();
    if (model.isEmpty())
        return false;
    folder = model + u'/' + kindFolderName;
    return true;
}

bool ModelFolderResolver::EnsureFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Model folders of the shared working folder stay its group's to write.
    return SharedFolder::makePath(QFile::encodeName(path).toStdString());
}
