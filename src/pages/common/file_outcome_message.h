#pragma once

// Telling the user what an operation on the adjustment files came to. The
// files return an outcome (a message, a notice or a question); the page that
// asked shows it here, through the program's message routine.

#include <QString>
#include <functional>

class FileOutcome;
class QWidget;

// Shows the message or notice of `outcome` over `owner`, if it has one; for
// a name the user typed that was refused, first puts the cursor back in
// `nameField`. True when the operation was done.
bool showFileOutcome(QWidget* owner, const FileOutcome& outcome, QWidget* nameField = nullptr);

// Runs `attempt` with no answer given yet. When it asks a question, asks it
// over `owner` and, only on OK, runs it once more with the answer given.
// Then shows the outcome as above. True when the operation was done.
using FileAttempt = std::function<FileOutcome(bool answered)>;
bool settleFileOutcome(QWidget* owner, const FileAttempt& attempt);
