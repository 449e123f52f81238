#pragma once

// What loading a picture of the working folder came to: loaded, failed with
// nothing to tell the user (a damaged photo the user can see for themselves),
// or failed with the string-table number of the message the page shows. The
// pictures never show the message: the window belongs to the page.

class [[nodiscard]] PictureLoad
{
public:
    enum class Kind
    {
        Loaded,
        FailedQuietly,
        Failed, // message() says why
    };

    static constexpr PictureLoad loaded() { return PictureLoad(Kind::Loaded, 0); }
    static constexpr PictureLoad failedQuietly() { return PictureLoad(Kind::FailedQuietly, 0); }
    static constexpr PictureLoad failed(int message) { return PictureLoad(Kind::Failed, message); }

    constexpr Kind kind() const { return m_kind; }
    constexpr bool isLoaded() const { return m_kind == Kind::Loaded; }
    // The string-table number of the message of a failure; 0 for the others.
    constexpr int message() const { return m_message; }

    friend constexpr bool operator==(const PictureLoad&, const PictureLoad&) = default;

private:
    constexpr PictureLoad(Kind kind, int message) : m_kind(kind), m_message(message) {}

    Kind m_kind = Kind::Loaded;
    int m_message = 0;
};
