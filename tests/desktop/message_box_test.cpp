/*
 * Checks how messages are worded and shown. messageText builds the text from a string id and an
 * optional file name. showMessage either hands the message to the innermost MessageResponder or
 * opens a real QMessageBox, and the answer comes back as a bool. A MessageResponder installed for
 * a scope records each message, answers questions with its set answer, and puts back the hook that
 * was there before when it goes. The real-box tests answer the box from a zero-delay timer, which
 * fires inside the box's modal loop.
 */
#include "desktop/dialog_placement.h"
#include "desktop/message_box.h"
#include "desktop/message_responder.h"
#include "strings/string_ids.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The markup in the path lets the box tests show that the text is set as plain text, not rich
// text.
const QString kFile = QStringLiteral("/home/ana/RGB/<b>Mate</b>.ton");

} // namespace

TEST(MessageText, NamesTheFileOnlyForTheMessagesAboutAFile)
{
    // A message that names a file gets the name on a line of its own after the text, while the
    // other messages ignore the name.
    const struct
    {
        int id;
        const char* text;
        bool namesFile;
    } cases[] = {
        {Str::CannotOpenFile, "No se puede abrir el archivo.", true},
        {Str::AskDeleteFile, "¿Está seguro que quiere borrar este archivo?", true},
        {Str::AskDeleteReferencedFile,
         "Este archivo se utiliza en el archivo de ajustes, ¿quiere borrarlo?", true},
        {Str::CannotReadFile, "No se puede leer el archivo.", true},
        {Str::NotABitmap, "No bitmap file.", true},
        {Str::FileNotFound, "Archivo no encontrado.", true},
        {Str::CannotDeleteFile, "No se puede borrar este archivo.", true},
        {Str::CannotReadPicture, "No se puede leer el archivo de imágenes.", true},
        {Str::ErrorInvalidRgbTable, "Archivo de la tabla de ajustes RGB no válido. ", true},
        {Str::OutOfMemory, "Memoria insuficiente.", false},
        {Str::CannotCreateFile, "No se puede crear el archivo.", false},
        {Str::AskReplaceFile,
         "Este archivo ya existe. ¿Está seguro que quiere reemplazar el archivo existente por "
         "este otro archivo?",
         false},
        {Str::CannotWriteRegistry, "No se puede entrar el registro.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Worked case: a file message with a name gives text, newline, name, newline. With an
        // empty name it gives text and two newlines, leaving an empty line where the name goes.
        // Other messages give text and one newline either way.
        const QString base = QString::fromUtf8(c.text) + QLatin1Char('\n');
        const QString expected = c.namesFile ? base + kFile + QLatin1Char('\n') : base;
        EXPECT_EQ(messageText(c.id, kFile), expected);
        const QString withoutName = c.namesFile ? base + QLatin1Char('\n') : base;
        EXPECT_EQ(messageText(c.id, QString()), withoutName);
    }
}

TEST(MessageResponder, RecordsEachMessageAndAnswersIt)
{
    // This responder answers every question with false from the start.
    MessageResponder responder(false);
    EXPECT_FALSE(showMessage(nullptr, Str::AskDeleteFile, kFile, MessageStyle::Question));
    // An error box has only OK, whatever the responder says.
    EXPECT_TRUE(showMessage(nullptr, Str::OutOfMemory));
    // Changing the answer affects only later messages.
    responder.setAnswer(true);
    EXPECT_TRUE(showMessage(nullptr, Str::AskSaveFile, QString(), MessageStyle::Question));

    // Every message is recorded in order, questions and errors alike, with its full text and
    // style. The call made without a style is recorded as an error.
    EXPECT_EQ(responder.ids(),
              (std::vector<int>{Str::AskDeleteFile, Str::OutOfMemory, Str::AskSaveFile}));
    ASSERT_EQ(responder.messages().size(), 3u);
    EXPECT_EQ(responder.messages()[0].text, messageText(Str::AskDeleteFile, kFile));
    EXPECT_EQ(responder.messages()[0].style, MessageStyle::Question);
    EXPECT_EQ(responder.messages()[1].style, MessageStyle::Error);
}

TEST(MessageResponder, PutsThePreviousHookBack)
{
    // Built without an argument, this responder answers questions with true, as the final check
    // shows.
    MessageResponder outer;
    {
        // While the inner responder lives it alone gets messages, and the outer one records none
        // of them.
        MessageResponder inner(false);
        EXPECT_FALSE(showMessage(nullptr, Str::AskSaveFile, QString(), MessageStyle::Question));
        EXPECT_EQ(inner.ids().size(), 1u);
    }
    // Once the inner responder is gone, the outer hook is back and answers true.
    EXPECT_TRUE(showMessage(nullptr, Str::AskSaveFile, QString(), MessageStyle::Question));
    EXPECT_EQ(outer.ids(), std::vector<int>{Str::AskSaveFile});
}

// Without a responder the real box opens: this checks its title, icon,
// buttons and plain-text text, then answers it with `button`.
struct BoxSeen
{
    // These fields are filled from the open box before it is answered. They keep their defaults if
    // no modal box was found, and the title check then fails.
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
};

static bool answerRealBox(MessageStyle style, QMessageBox::StandardButton button, BoxSeen& seen)
{
    // Capturing by reference works because showMessage below does not return until the box is
    // closed, so seen is still alive when the timer fires.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Without a modal box nothing is clicked and seen keeps its defaults.
        if (!box)
            return;
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                box->textFormat()};
        box->button(button)->click();
    });
    return showMessage(nullptr, Str::CannotOpenFile, kFile, style);
}

TEST(MessageBox, ShowsTheProgramsBoxAndMapsTheAnswer)
{
    // An error box has a critical icon and only OK, and gives true. A question has a warning icon
    // with OK and Cancel, and Cancel gives false.
    const struct
    {
        MessageStyle style;
        QMessageBox::StandardButton press;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        bool result;
    } cases[] = {
        {MessageStyle::Error, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok, true},
        {MessageStyle::Question, QMessageBox::Ok, QMessageBox::Warning,
         QMessageBox::Ok | QMessageBox::Cancel, true},
        {MessageStyle::Question, QMessageBox::Cancel, QMessageBox::Warning,
         QMessageBox::Ok | QMessageBox::Cancel, false},
    };
    for (const auto& c : cases) {
        // The style and the expected answer tag each case in the trace.
        SCOPED_TRACE(int(c.style) * 10 + int(c.result));
        BoxSeen seen;
        EXPECT_EQ(answerRealBox(c.style, c.press, seen), c.result);
        // All cases show the same message, so the title and text are the same each time. The text
        // must equal messageText exactly, markup included, shown as plain text.
        EXPECT_EQ(seen.title, QStringLiteral("NALVO Quillmere"));
        EXPECT_EQ(seen.text, messageText(Str::CannotOpenFile, kFile));
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.format, Qt::PlainText);
    }
}

// The box opens centred over its owner's window, or over the screen when it
// has none or the owner is not shown yet (the main window's start-up
// messages), and is wide enough for its whole title.
TEST(MessageBox, OpensCentredOverItsOwnerWithItsWholeTitle)
{
    // One owner is shown at a known place, and one is never shown, which must be treated like
    // having no owner.
    QWidget shown;
    shown.setGeometry(200, 150, 600, 400);
    shown.show();
    QWidget hidden;
    hidden.setGeometry(0, 0, 300, 200);
    // Ownerless boxes are expected at the centre of the screen's available area.
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const struct
    {
        const char* name;
        QWidget* owner;
        QPoint centre;
    } cases[] = {
        {"shown owner", &shown, shown.frameGeometry().center()},
        {"owner not shown yet", &hidden, screenCentre},
        {"no owner", nullptr, screenCentre},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QRect seen;
        // The frame is read before the box is closed, so the check covers the size and place it
        // actually opened with.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = box->frameGeometry();
            box->button(QMessageBox::Ok)->click();
        });
        showMessage(c.owner, Str::OutOfMemory);
        // A Manhattan distance of up to two pixels is accepted rather than an exact match, and a
        // failure prints the centre actually seen.
        EXPECT_LE((seen.center() - c.centre).manhattanLength(), 2)
            << seen.center().x() << "," << seen.center().y();
        // Even for this short message, the box must be at least as wide as its title needs.
        EXPECT_GE(seen.width(), DialogPlacement::titleWidth(QStringLiteral("NALVO Quillmere")));
    }
}
