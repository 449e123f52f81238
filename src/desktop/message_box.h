#pragma once

// The one routine through which the program shows its messages: a box titled
// with the product name, holding a string-table text and, for the messages
// about a file, the file's name. Which message to show, and when, is left to
// the page that calls it. Tests replace the box with a hook (see
// MessageResponder) that sees each message and answers it.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

enum class MessageStyle
{
    Error,    // stop icon and an OK button
    Question, // exclamation icon, OK and Cancel; only OK counts as yes
};

struct ShownMessage
{
    int id = 0;   // string-table number
    QString text; // the full text of the box
    MessageStyle style = MessageStyle::Error;
};

// Shows message `id` over `owner` and waits for the answer. True when the
// user chose OK, which is always the case for an error.
bool showMessage(QWidget* owner, int id, const QString& fileName = QString(),
                 MessageStyle style = MessageStyle::Error);

// Shows error message `id` over `owner` with `advice` below the stored
// sentence: what the person at the screen can do about it, in their language.
// A program started from the menu has no terminal, so the box is the only
// place that can say it. The advice can be selected, to copy a command.
void showMessageWithAdvice(QWidget* owner, int id, const QString& advice);

// Shows error message `id` over `owner` with its places %1, %2, ... filled
// from `figures` in order: the numbers a refusal names, such as the number
// typed and the range it should lie in.
void showFilledMessage(QWidget* owner, int id, const QStringList& figures);

// The text of message `id`: the string and a line break, followed by the file
// name and another line break for the messages that name a file, and by an
// empty line and the advice when there is one.
QString messageText(int id, const QString& fileName, const QString& advice = QString());

// When a hook is installed it takes the place of the box: it receives each
// message and returns the answer (true for OK). Returns the previous hook.
using MessageHook = std::function<bool(const ShownMessage&)>;
MessageHook setMessageHook(MessageHook hook);

// Shows a text of the program's own making (a print server's refusal, say)
// the way showMessage shows an error; a hook sees it with id 0.
void showNotice(QWidget* owner, const QString& text);
