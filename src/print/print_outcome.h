#pragma once

// What a chart print came to, for the page that asked for it: printed,
// cancelled by the user in the printer's properties dialog, or failed with
// the message that tells why. The print side never shows the message itself:
// the window and the message routine belong to the pages.

class [[nodiscard]] PrintOutcome
{
public:
    enum class Kind
    {
        Printed,   // the sheet went to the spooler
        Cancelled, // the user cancelled the printer's properties dialog; nothing to tell
        Failed,    // nothing printed; message() says why
    };

    static PrintOutcome printed() { return PrintOutcome(Kind::Printed, 0); }
    static PrintOutcome cancelled() { return PrintOutcome(Kind::Cancelled, 0); }
    static PrintOutcome failed(int message) { return PrintOutcome(Kind::Failed, message); }

    Kind kind() const { return m_kind; }
    bool isFailed() const { return m_kind == Kind::Failed; }
    // The string-table number of the message of a failure; 0 otherwise.
    int message() const { return m_message; }

    friend bool operator==(const PrintOutcome&, const PrintOutcome&) = default;

private:
    PrintOutcome(Kind kind, int message) : m_kind(kind), m_message(message) {}

    Kind m_kind = Kind::Printed;
    int m_message = 0;
};
