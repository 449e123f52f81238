#pragma once

// Telling the user why a picture of the working folder could not be loaded.
// The pictures report a result code; the page that asked shows its message.

#include <QString>

class QWidget;

// Shows the message of a failed load of `fileName` (a file of the working
// folder) over `owner`; nothing for a load that failed quietly.
void reportPictureFailure(QWidget* owner, int result, const QString& fileName);
