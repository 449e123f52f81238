#pragma once

// What an entry page hands back to the page that led to it while both show
// one gray balance file: the extra-point selection and its entry page, the
// realignment setup and the realignment page. A save on the entry page is
// the leading page's save too, and going back, the leading page shows what
// was typed on the entry page. Each hand-back waits here, as a value, until
// the leading page is shown again, so that neither page needs the other to
// exist. What a page does with what it is handed is its own business.

#include "pages/common/file_texts.h"

#include <optional>

class PageHandover
{
public:
    // What the entry page leaves when it goes back.
    struct Return
    {
        FileTexts texts;        // as the entry page shows them
        bool realigned = false; // whether it re-centred the lattices on its choices
    };

    // The leading page moves on to the entry page, with or without changes
    // that are not in the file yet.
    void moveOn(bool leadChanged) { m_leadChanged = leadChanged; }
    // Whether the leading page holds changes that no save has put in the
    // file yet.
    bool isLeadChanged() const { return m_leadChanged; }

    // The entry page saved the file with `texts`: they are the leading
    // page's saved texts too, and nothing there is unsaved any more.
    void saved(const FileTexts& texts);
    // Whether a save waits for the leading page to take it.
    bool hasSave() const { return m_saved.has_value(); }
    // The texts of the last save since the leading page was shown, once.
    std::optional<FileTexts> takeSaved();

    void goBack(const Return& back) { m_return = back; }
    // What the entry page left when it last went back, once.
    std::optional<Return> takeReturn();

private:
    bool m_leadChanged = false;
    std::optional<FileTexts> m_saved;
    std::optional<Return> m_return;
};
