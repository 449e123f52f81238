/*
 * Installs a hook that records each message and answers it with m_answer, and puts the previous
 * hook back on destruction, so the responder must outlive every message.
 */
#include "desktop/message_responder.h"

MessageResponder::MessageResponder(bool answer) : m_answer(answer)
{
    m_previous = setMessageHook([this](const ShownMessage& message) {
        m_messages.push_back(message);
        return m_answer;
    });
}

MessageResponder::~MessageResponder()
{
    setMessageHook(std::move(m_previous));
}

std::vector<int> MessageResponder::ids() const
{
    std::vector<int> ids;
    for (const ShownMessage& message : m_messages)
        ids.push_back(message.id);
    return ids;
}
