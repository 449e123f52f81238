#pragma once

// The program's string table: every text a user sees, and the few file and
// font names that travel with them, looked up by number. Texts are UTF-8 and
// compiled into the program; the numbers themselves are named once, in
// string_ids.h, and nowhere else.

#include <string_view>

// The text of string `id`, or an empty view when the table has no such entry.
std::string_view stringText(int id);
