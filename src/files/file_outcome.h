#pragma once

// What an operation on the adjustment files came to, for the page that asked
// for it: done (perhaps with a notice to show), failed with the message the
// page must show, or waiting for the answer to a question that the page asks
// before calling again. The files never ask or show anything themselves: the
// window and the message routine belong to the pages.

#include <QString>

class [[nodiscard]] FileOutcome
{
public:
    enum class Kind
    {
        Done,     // the operation is done; message() is a notice, or 0
        Failed,   // nothing was changed; message() says why, or 0 when there is nothing to say
        Question, // nothing was changed yet: ask message(), and on OK call again with the answer
    };

    static FileOutcome done(int notice = 0, const QString& fileName = QString());
    static FileOutcome failed(int message, const QString& fileName = QString());
    // A failure of the name the user typed: the page puts the cursor back there.
    static FileOutcome nameRefused(int message);
    static FileOutcome question(int message);

    Kind kind() const { return m_kind; }
    bool isDone() const { return m_kind == Kind::Done; }
    explicit operator bool() const { return isDone(); }

    // The string-table number of the message, notice or question; 0 for none.
    int message() const { return m_message; }
    // The file the message names; empty for a message that names none.
    const QString& fileName() const { return m_fileName; }
    bool nameAtFault() const { return m_nameAtFault; }

private:
    FileOutcome(Kind kind, int message, const QString& fileName, bool nameAtFault);

    Kind m_kind = Kind::Done;
    int m_message = 0;
    QString m_fileName;
    bool m_nameAtFault = false;
};
