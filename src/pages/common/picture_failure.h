#pragma once

// Telling the user why a picture of the working folder could not be loaded.
// The pictures report what a load came to; the page that asked shows its message.

#include <QString>

class PictureLoad;
class QWidget;

// Shows the message of a failed load of `fileName` (a file of the working
// folder) over `owner`; nothing for a load that failed quietly.
void reportPictureFailure(QWidget* owner, const PictureLoad& result, const QString& fileName);
