/*
 * Only a failed load is told, and the file is named by its path in the current working folder.
 */
#include "pages/common/picture_failure.h"

#include "desktop/message_box.h"
#include "render/picture_load.h"

#include <QDir>

void reportPictureFailure(QWidget* owner, const PictureLoad& result, const QString& fileName)
{
    if (result.kind() != PictureLoad::Kind::Failed)
        return;
    showMessage(owner, result.message(), QDir::current().filePath(fileName));
}
