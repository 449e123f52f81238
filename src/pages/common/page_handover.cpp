/*
 * Each take returns the waiting value and empties its slot, so a second take before a new
 * hand-back gives nothing.
 */
#include "pages/common/page_handover.h"

#include <utility>

void PageHandover::saved(const FileTexts& texts)
{
    m_saved = texts;
    m_leadChanged = false;
}

std::optional<FileTexts> PageHandover::takeSaved()
{
    return std::exchange(m_saved, std::nullopt);
}

std::optional<PageHandover::Return> PageHandover::takeReturn()
{
    return std::exchange(m_return, std::nullopt);
}
