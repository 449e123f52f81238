#pragma once

// The rectangle a curve graph occupies in its control's client coordinates.
// Right and bottom are one past the last pixel column and row.

struct GraphRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }

    friend bool operator==(const GraphRect&, const GraphRect&) = default;
};
