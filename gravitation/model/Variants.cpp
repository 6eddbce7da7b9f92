/*
 * Gives each body slot its default colour: slots 1 to 10 come from a constant table, and every
 * other number, zero and negatives included, yields white.
 */
#include "gravitation/model/Variants.h"

namespace gravitation {

TColor DefaultColor(int slot) {
    static constexpr TColor kTable[10] = {platform::RGBToColor(255, 255, 0),   platform::RGBToColor(100, 255, 100),
                                          platform::RGBToColor(0, 255, 255),   platform::RGBToColor(255, 100, 100),
                                          platform::RGBToColor(192, 192, 192), platform::RGBToColor(170, 130, 255),
                                          platform::RGBToColor(0, 162, 232),   platform::RGBToColor(34, 177, 76),
                                          platform::RGBToColor(255, 0, 255),   platform::RGBToColor(185, 0, 28)};
    // Slots count from 1 and the table from 0, so slot 10 reads kTable[9].
    if (slot >= 1 && slot <= 10) return kTable[slot - 1];
    return platform::clWhite;
}

}  // namespace gravitation
