#pragma once

// The program's string table: every text a user sees, and the few file and
// font names that travel with them, looked up by number. Texts are UTF-8 and
// compiled into the program; the numbers themselves are named once, in
// string_ids.h, and nowhere else. The table holds the Spanish originals; their
// translations live in the translation catalogues under this context.

#include <string_view>

inline constexpr char kStringTableContext[] = "StringTable";

// The Spanish text of string `id`, or an empty view when the table has no such
// entry. A text found ends in a NUL, just past the view.
std::string_view stringText(int id);
