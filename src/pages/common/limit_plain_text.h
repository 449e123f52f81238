#pragma once

// The length limit of the multi-line comment fields: the files keep a fixed
// number of characters of comment, and what goes beyond is refused where it
// was typed or pasted, as a length-limited field does. The limit itself is
// the page's.

class QPlainTextEdit;

// Removes the characters just typed or pasted that take `edit` beyond
// `limit`, leaving the cursor where the typing stopped. Meant for the field's
// textChanged signal.
void limitPlainText(QPlainTextEdit& edit, int limit);
