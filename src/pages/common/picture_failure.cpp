#include "pages/common/picture_failure.h"

#include "desktop/message_box.h"
#include "render/picture.h"

#include <QDir>

void reportPictureFailure(QWidget* owner, int result, const QString& fileName)
{
    if (result == Picture::Loaded || result == Picture::FailedQuietly)
        return;
    showMessage(owner, result, QDir::current().filePath(fileName));
}
