#pragma once

// The numbers printed on a check chart. The chart template writes each
// patch's reference number into the patch in blocky digits on a grid of
// 3 x 5 cells; a check chart keeps the patch digits and writes another
// hundreds digit in front of them (CheckChart::checkNumber), in the same
// cells and the same ink, so that the sheet reads like a reference chart but
// no number on it is one the user has seen. It finds where the template
// writes each number before the picture is composed, and rewrites the
// hundreds digits afterwards. The colours of the patches are the composer's.

#include <array>

class CheckChart;
class Picture;

class CheckNumbering
{
public:
    // Finds the number of every patch in the template, as loaded.
    explicit CheckNumbering(const Picture& chartTemplate);

    // Writes the check series' hundreds digits on the charts of `chart` in
    // the composed picture.
    void rewrite(Picture& composed, const CheckChart& chart) const;

private:
    // Where one patch's number is written, top row 0; empty when the
    // template writes none.
    struct Box
    {
        int left = 0;
        int top = 0;
        int right = -1; // inclusive
        int bottom = -1;
        bool isEmpty() const { return right < left; }
    };

    static constexpr int Positions = 4;
    static constexpr int Patches = 91;
    std::array<std::array<Box, Patches>, Positions> m_boxes{};
};
