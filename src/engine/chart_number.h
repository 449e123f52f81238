#pragma once

// The three-digit numbers that name patches on a printed chart sheet and in
// the number boxes of the adjustment pages. A sheet holds up to four lattices;
// the darkest gray point shown is chart position 3 and box position 0, the
// next lighter one chart position 2 and box position 1, and so on.

#include <string>

namespace ChartNumber {

constexpr int PositionCount = 4;

// 100 x chart position + patch number: patch 46 of chart position 3 is 346.
int fromPatch(int chartPosition, int patchNumber);

// The range a number box accepts: 301 - 100 x box .. 391 - 100 x box.
int firstInBox(int boxPosition);
int lastInBox(int boxPosition);

// The patch number 1..91 a typed number stands for, or 0 (no selection) when
// the box position or the number lies outside what the box accepts.
int toPatch(int number, int boxPosition);

// The number as the chart prints it and the boxes show it: "%03d".
std::string text(int number);

} // namespace ChartNumber
