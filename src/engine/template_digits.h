#pragma once

// The digits the chart template numbers its patches with: 3 x 5 cells a
// digit, one string a row, '#' inked. The template is drawn with them, and
// the check chart letters its own numbers in the same hand.

#include <array>

constexpr std::array<std::array<const char*, 5>, 10> TemplateDigits = {{
    {"###", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"},
    {"###", "..#", ".##", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"},
    {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
}};
