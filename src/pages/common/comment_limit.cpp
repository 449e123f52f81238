/*
 * Trims a plain-text edit back to a limit by removing the excess just before the cursor.
 */
#include "pages/common/comment_limit.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

void holdCommentLength(QPlainTextEdit& edit, int limit)
{
    QString text = edit.toPlainText();
    const int excess = int(text.size()) - limit;
    if (excess <= 0)
        return;
    QTextCursor cursor = edit.textCursor();
    // For example, with a limit of 128, a 130-character text and the cursor at 50, characters 48
    // and 49 go and the cursor moves to 48.
    const int end = std::max(cursor.position(), excess);
    text.remove(end - excess, excess);
    edit.setPlainText(text);
    cursor = edit.textCursor();
    cursor.setPosition(end - excess);
    edit.setTextCursor(cursor);
}
