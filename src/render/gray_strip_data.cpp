/*
 * Interpolates the 21 gray point levels linearly to 201 positions, ten per interval, and the last
 * position takes the final level.
 */
#include "render/gray_strip_data.h"

#include "engine/rounding.h"

void GrayStripData::buildLevelTable()
{
    for (int k = 0; k + 1 < PointCount; ++k) {
        const int step = levels[k] - levels[k + 1];
        for (int j = 0; j < 10; ++j)
            levelTable[10 * k + j] = roundHalfAway(levels[k] - step * 0.1 * j);
    }
    levelTable[PositionCount - 1] = levels[PointCount - 1];
}
