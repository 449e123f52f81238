/*
 * Exercises the tracker that decides whether a page's tracked text fields hold unsaved changes.
 * The fixture fills a name field and a comment field and initialises the tracker for a new or an
 * existing file. It registers the fields as numbers 1 and 2 and connects each field's text signal
 * to noteEdit with its number. The texts set before this come back on revert; tests then edit the
 * fields and check isChanged, revert and saved.
 */
#include "pages/common/edit_tracker.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// A page's name and comment fields wired as a page wires them: every text
// change is reported to the tracker.
class EditTrackerTest : public ::testing::Test
{
protected:
    void openPage(bool newFile)
    {
        name.setText(QStringLiteral("Mate01"));
        comment.setPlainText(QStringLiteral("Papel mate"));
        tracker.initialise(newFile);
        ASSERT_TRUE(tracker.track(1, &name));
        ASSERT_TRUE(tracker.track(2, &comment));
        // Connected after the texts are set, so the setup notes no edit; each call adds another
        // connection.
        QObject::connect(&name, &QLineEdit::textChanged, [this] { tracker.noteEdit(1); });
        QObject::connect(&comment, &QPlainTextEdit::textChanged, [this] { tracker.noteEdit(2); });
    }

    QLineEdit name;
    QPlainTextEdit comment;
    EditTracker tracker;
};

TEST_F(EditTrackerTest, ANewTrackerCountsAsChanged)
{
    EXPECT_TRUE(EditTracker().isChanged());
}

TEST_F(EditTrackerTest, EditsThatDifferMarkTheExistingFileChanged)
{
    struct Case
    {
        const char* name;
        void (*edit)(QLineEdit&, QPlainTextEdit&);
        bool changed;
    };
    const Case cases[] = {
        {"same name set again", [](QLineEdit& n, QPlainTextEdit&) { n.setText("Mate01"); }, false},
        {"name differs in case only", [](QLineEdit& n, QPlainTextEdit&) { n.setText("mate01"); },
         true},
        {"comment extended", [](QLineEdit&, QPlainTextEdit& c) { c.appendPlainText("x"); }, true},
        {"character typed and deleted again",
         [](QLineEdit& n, QPlainTextEdit&) {
             // The text is back to its first value, yet the noted edits leave the file changed.
             n.setText("Mate01x");
             n.setText("Mate01");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openPage(false);
        ASSERT_FALSE(tracker.isChanged());
        c.edit(name, comment);
        EXPECT_EQ(tracker.isChanged(), c.changed);
        // Drops this case's connections so the next openPage does not add a second noteEdit per
        // change.
        QObject::disconnect(&name, nullptr, nullptr, nullptr);
        QObject::disconnect(&comment, nullptr, nullptr, nullptr);
    }
}

TEST_F(EditTrackerTest, RevertGoesBackToTheBaselineAndTheRecordedTexts)
{
    openPage(false);
    name.setText(QStringLiteral("Otro"));
    comment.setPlainText(QStringLiteral("otro comentario"));
    // Revert writes the recorded texts back and leaves the flag clear, even though those writes
    // reach noteEdit through the connections.
    tracker.revert();
    EXPECT_FALSE(tracker.isChanged());
    EXPECT_EQ(name.text(), QStringLiteral("Mate01"));
    EXPECT_EQ(comment.toPlainText(), QStringLiteral("Papel mate"));

    // A page opened for a new file stays changed until it is saved.
    openPage(true);
    tracker.revert();
    EXPECT_TRUE(tracker.isChanged());
}

TEST_F(EditTrackerTest, SavedRecordsTheGivenTextsAndClearsTheFlag)
{
    openPage(true);
    // The texts given here become the recorded ones that a later revert writes into the fields.
    tracker.saved(false, QStringLiteral("Brillo02"), QStringLiteral("guardado en la otra página"));
    EXPECT_FALSE(tracker.isChanged());

    // The page's own fields now differ from the recorded texts.
    tracker.noteEdit(1);
    EXPECT_TRUE(tracker.isChanged());
    tracker.revert();
    EXPECT_FALSE(tracker.isChanged());
    EXPECT_EQ(name.text(), QStringLiteral("Brillo02"));
    EXPECT_EQ(comment.toPlainText(), QStringLiteral("guardado en la otra página"));
}

TEST_F(EditTrackerTest, OutOfRangeFieldNumbersAreRefusedAndIgnored)
{
    openPage(false);
    QLineEdit stray(QStringLiteral("x"));
    QWidget notAnEdit;
    // Only numbers 1 and 2 are accepted, only for a line edit or plain-text edit; a plain QWidget
    // or null is refused.
    EXPECT_FALSE(tracker.track(0, &stray));
    EXPECT_FALSE(tracker.track(3, &stray));
    EXPECT_FALSE(tracker.track(1, &notAnEdit));
    EXPECT_FALSE(tracker.track(2, nullptr));
    name.setText(QStringLiteral("Mate01"));
    // Unknown numbers are ignored, so the file stays unchanged.
    tracker.noteEdit(-1);
    tracker.noteEdit(3);
    EXPECT_FALSE(tracker.isChanged());
}

} // namespace
