/*
 * Shows what a file operation came to and, when the outcome asks a question, runs the operation a
 * second time once the user agrees.
 */
#include "pages/common/file_outcome_message.h"

#include "desktop/message_box.h"
#include "files/file_outcome.h"

#include <QWidget>

bool showFileOutcome(QWidget* owner, const FileOutcome& outcome, QWidget* nameField)
{
    // The refused name field takes the focus before any message is shown.
    if (outcome.nameAtFault() && nameField)
        nameField->setFocus();
    if (outcome.message() != 0) {
        const MessageStyle style = outcome.kind() == FileOutcome::Kind::Question
                                       ? MessageStyle::Question
                                       : MessageStyle::Error;
        showMessage(owner, outcome.message(), outcome.fileName(), style);
    }
    return outcome.isDone();
}

bool settleFileOutcome(QWidget* owner, const FileAttempt& attempt)
{
    // The first try is made with no answer; if the question is declined, false is returned and
    // nothing more is shown.
    FileOutcome outcome = attempt(false);
    if (outcome.kind() == FileOutcome::Kind::Question) {
        if (!showMessage(owner, outcome.message(), outcome.fileName(), MessageStyle::Question))
            return false;
        outcome = attempt(true);
    }
    return showFileOutcome(owner, outcome);
}
