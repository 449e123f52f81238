#pragma once

// The gray balance's final tables applied to a picture's pixels. Every
// picture comes out RGB: a gray one gives its level to each of the three
// channels, and each channel goes through its own table, because the
// correction is exactly what makes a neutral gray print neutral. 8-bit
// samples take the table entry at their level; 16-bit samples fall between
// two entries and take the value on the straight line between them. Extra
// samples (alpha) pass unchanged.

#include "apply/pixels.h"
#include "correction/correction_tables.h"

#include <array>
#include <cstdint>
#include <vector>

class PictureCorrection
{
public:
    explicit PictureCorrection(const CorrectionTables& tables);

    // `out` takes the corrected samples of `in`, a band of rows or a whole
    // picture: the same size, three colour channels and `in`'s extra ones.
    // Its bytes are reused where they are large enough.
    void apply(const Pixels& in, Pixels& out) const;

    // The 16-bit value of channel `channel` for the 16-bit level `level`.
    std::uint16_t wide(int channel, std::uint16_t level) const { return m_wide[channel][level]; }

private:
    void applyEight(const Pixels& in, Pixels& out) const;
    void applySixteen(const Pixels& in, Pixels& out) const;

    CorrectionTables m_tables;
    // The interpolated 16-bit tables, worked out once: a picture has many
    // more pixels than there are levels.
    std::array<std::vector<std::uint16_t>, kChannelCount> m_wide;
};
