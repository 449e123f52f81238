/*
 * Converts patch numbers to and from the three-digit numbers the boxes accept; box b takes exactly
 * the numbers of chart position 3 - b.
 */
#include "engine/chart_number.h"

#include <cstdio>

namespace ChartNumber {

namespace {

bool isBox(int boxPosition)
{
    return boxPosition >= 0 && boxPosition < PositionCount;
}

} // namespace

int fromPatch(int chartPosition, int patchNumber)
{
    return 100 * chartPosition + patchNumber;
}

int firstInBox(int boxPosition)
{
    return 301 - 100 * boxPosition;
}

int lastInBox(int boxPosition)
{
    return 391 - 100 * boxPosition;
}

int toPatch(int number, int boxPosition)
{
    if (!isBox(boxPosition) || number < firstInBox(boxPosition) || number > lastInBox(boxPosition))
        return 0;
    // In box 1 (201..291), 246 gives 246 - 300 + 100 = 46.
    return number - 300 + 100 * boxPosition;
}

std::string text(int number)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", number);
    return buffer;
}

} // namespace ChartNumber
