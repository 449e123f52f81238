#pragma once

// For tests: while it lives, messages shown through showMessage() do not open
// a box but are recorded here and answered with a set answer (OK by default).
// The hook that was installed before is put back when it goes away. What a
// test expects of the messages is left to the test.

#include "desktop/message_box.h"

#include <vector>

class MessageResponder
{
public:
    explicit MessageResponder(bool answer = true);
    ~MessageResponder();
    MessageResponder(const MessageResponder&) = delete;
    MessageResponder& operator=(const MessageResponder&) = delete;

    // The answer to the following questions: true for OK, false for Cancel.
    void setAnswer(bool answer) { m_answer = answer; }

    const std::vector<ShownMessage>& messages() const { return m_messages; }
    // The string-table numbers of the messages shown so far, in order.
    std::vector<int> ids() const;
    void clear() { m_messages.clear(); }

private:
    MessageHook m_previous;
    std::vector<ShownMessage> m_messages;
    bool m_answer = true;
};
