/*
 * The outcome is returned unchanged, whether or not a message was shown.
 */
#include "pages/common/print_outcome_message.h"

#include "desktop/message_box.h"
#include "print/print_outcome.h"

PrintOutcome showPrintOutcome(QWidget* owner, const PrintOutcome& outcome)
{
    if (outcome.isFailed())
        showMessage(owner, outcome.message());
    return outcome;
}
