#include "desktop/message_box.h"

#include "desktop/dialog_placement.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QMessageBox>
#include <algorithm>
#include <array>

namespace {

MessageHook& installedHook()
{
    static MessageHook hook;
    return hook;
}

bool namesFile(int id)
{
    // The texts of the printer driver's error codes name the file too when
    // the program says them of a gray balance file the user picked.
    static constexpr std::array kFileMessages = {
        Str::CannotOpenFile,       Str::AskDeleteFile,        Str::AskDeleteReferencedFile,
        Str::CannotReadFile,       Str::NotABitmap,           Str::FileNotFound,
        Str::CannotDeleteFile,     Str::CannotReadPicture,    Str::ErrorInvalidFile,
        Str::ErrorInvalidRgbTable, Str::ErrorVersionMismatch,
    };
    return std::find(kFileMessages.begin(), kFileMessages.end(), id) != kFileMessages.end();
}

bool showText(QWidget* owner, const ShownMessage& message, bool selectable)
{
    const MessageStyle style = message.style;
    const bool isError = style == MessageStyle::Error;
    if (const MessageHook& hook = installedHook())
        return hook(message) || isError;

    QMessageBox box(isError ? QMessageBox::Critical : QMessageBox::Warning,
                    tableText(Str::ProductTitle), message.text,
                    isError ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel, owner);
    // File names come from the user's disk; they must never be taken for markup.
    box.setTextFormat(Qt::PlainText);
    if (selectable)
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(isError ? QMessageBox::Ok : QMessageBox::Cancel);
    DialogPlacement::fitTitle(box);
    // The box takes its final size only when shown, so it is placed then;
    // left to itself it would open over the corner of an owner not shown yet.
    box.setWindowModality(Qt::ApplicationModal);
    box.adjustSize();
    DialogPlacement::centreOver(box, owner);
    box.show();
    DialogPlacement::centreOver(box, owner);
    return box.exec() == QMessageBox::Ok || isError;
}

} // namespace

QString messageText(int id, const QString& fileName, const QString& advice)
{
    QString text = tableText(id) + QLatin1Char('\n');
    if (namesFile(id))
        text += fileName + QLatin1Char('\n');
    if (!advice.isEmpty())
        text += QLatin1Char('\n') + advice + QLatin1Char('\n');
    return text;
}

bool showMessage(QWidget* owner, int id, const QString& fileName, MessageStyle style)
{
    return showText(owner, ShownMessage{id, messageText(id, fileName), style}, false);
}

void showMessageWithAdvice(QWidget* owner, int id, const QString& advice)
{
    static_cast<void>(showText(
        owner, ShownMessage{id, messageText(id, QString(), advice), MessageStyle::Error}, true));
}

void showFilledMessage(QWidget* owner, int id, const QStringList& figures)
{
    QString text = tableText(id);
    for (const QString& figure : figures)
        text = text.arg(figure);
    static_cast<void>(
        showText(owner, ShownMessage{id, text + QLatin1Char('\n'), MessageStyle::Error}, false));
}

void showNotice(QWidget* owner, const QString& text)
{
    static_cast<void>(
        showText(owner, ShownMessage{0, text + QLatin1Char('\n'), MessageStyle::Error}, true));
}

MessageHook setMessageHook(MessageHook hook)
{
    MessageHook previous = std::move(installedHook());
    installedHook() = std::move(hook);
    return previous;
}
