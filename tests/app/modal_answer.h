#pragma once

// Answers the next modal dialog of a test once it is up: `action` gets the
// dialog and is expected to close it, as a user would. A dialog still open a
// few seconds later is rejected and the test fails, so a dialog that does not
// close cannot hang the test run.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

class ModalAnswer
{
public:
    explicit ModalAnswer(std::function<void(QDialog&)> action) : m_action(std::move(action))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start(10);
    }

    // True once a modal dialog has been seen and answered.
    bool answered() const { return m_answered; }

private:
    static constexpr int kPollsBeforeGivingUp = 500;

    void poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (!m_answered) {
            m_answered = true;
            m_action(*dialog);
        } else if (++m_pollsSinceAnswer > kPollsBeforeGivingUp) {
            ADD_FAILURE() << "the dialog stayed open after it was answered";
            dialog->reject();
        }
    }

    std::function<void(QDialog&)> m_action;
    QTimer m_poll;
    bool m_answered = false;
    int m_pollsSinceAnswer = 0;
};
