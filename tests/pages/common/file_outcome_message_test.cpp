// Showing what a file operation came to: the question asked before calling
// again, and the message or notice that follows.

#include "desktop/message_responder.h"
#include "files/file_outcome.h"
#include "pages/common/file_outcome_message.h"
#include "strings/string_ids.h"

#include <gtest/gtest.h>

// settleFileOutcome calls the attempt with false; when that returns a question, it asks it and, on
// OK only, calls the attempt again with true and shows what that comes to.
TEST(FileOutcomeMessage, AsksTheQuestionAndCallsAgainOnlyOnOk)
{
    // The attempt asks before replacing a file and, once agreed, comes to
    // `then`.
    struct Case
    {
        const char* name;
        bool answer;
        FileOutcome then;
        bool done;
        std::vector<int> shown;
        std::vector<bool> calls; // the answers the attempt was called with
    };
    const Case cases[] = {
        {"OK, saved", true, FileOutcome::done(), true, {Str::AskReplaceFile}, {false, true}},
        {"Cancel", false, FileOutcome::done(), false, {Str::AskReplaceFile}, {false}},
        {"OK, then the disk is full",
         true,
         FileOutcome::failed(Str::CannotSaveToDisk, "a.cmb"),
         false,
         {Str::AskReplaceFile, Str::CannotSaveToDisk},
         {false, true}},
        {"OK, saved but not recorded",
         true,
         FileOutcome::done(Str::CannotWriteRegistry),
         true,
         {Str::AskReplaceFile, Str::CannotWriteRegistry},
         {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers each question with the case's answer and records every message shown.
        MessageResponder responder(c.answer);
        std::vector<bool> calls;
        const bool done = settleFileOutcome(nullptr, [&](bool answered) {
            calls.push_back(answered);
            // The call with false always asks about replacing; the call with true returns the
            // case's outcome.
            return answered ? c.then : FileOutcome::question(Str::AskReplaceFile);
        });
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(responder.ids(), c.shown);
        // In every case the first message shown is the replace question.
        EXPECT_EQ(responder.messages().front().style, MessageStyle::Question);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST(FileOutcomeMessage, ShowsAFailureOnceAndNothingForAQuietOne)
{
    MessageResponder responder;
    // A failure with id 0 shows nothing, though the call still reports failure.
    EXPECT_FALSE(settleFileOutcome(nullptr, [](bool) { return FileOutcome::failed(0); }));
    EXPECT_TRUE(responder.ids().empty());
    EXPECT_TRUE(settleFileOutcome(nullptr, [](bool) { return FileOutcome::done(); }));
    EXPECT_TRUE(responder.ids().empty());

    // A refused name is shown as an error, and the call returns false.
    EXPECT_FALSE(showFileOutcome(nullptr, FileOutcome::nameRefused(Str::NoFileName)));
    ASSERT_EQ(responder.ids(), std::vector<int>{Str::NoFileName});
    EXPECT_EQ(responder.messages()[0].style, MessageStyle::Error);
}
