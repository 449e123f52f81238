#pragma once

// Telling the user what a chart print came to. The print side returns an
// outcome; the page that asked shows the message of a failure here, through
// the program's message routine. A cancel was the user's own choice and a
// printed sheet speaks for itself: neither is told.

class PrintOutcome;
class QWidget;

// Shows the message of a failed print over `owner`; nothing for any other
// outcome. Returns `outcome`, so that a page can tell and decide in one step.
PrintOutcome showPrintOutcome(QWidget* owner, const PrintOutcome& outcome);
