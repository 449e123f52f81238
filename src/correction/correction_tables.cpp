#include "correction/correction_tables.h"

void CorrectionTables::apply(std::span<std::uint8_t> rgb) const
{
    // Local copies of the table addresses: the pixel stores cannot then make
    // the compiler fetch them again for every byte. This loop is what every
    // printed pixel goes through, so it is kept to three loads and three
    // stores per pixel.
    const std::uint8_t* const red = m_tables[0].data();
    const std::uint8_t* const green = m_tables[1].data();
    const std::uint8_t* const blue = m_tables[2].data();
    std::uint8_t* pixel = rgb.data();
    const std::uint8_t* const end = pixel + rgb.size() / 3 * 3;
    for (; pixel != end; pixel += 3) {
        pixel[0] = red[pixel[0]];
        pixel[1] = green[pixel[1]];
        pixel[2] = blue[pixel[2]];
    }
}
