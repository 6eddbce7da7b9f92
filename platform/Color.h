/*
 * Packs red, green and blue into one 32-bit value and takes them apart again, usable in constant
 * expressions. The three readers undo RGBToColor, and the named constants share its layout, so
 * their hex digits read blue, green, red.
 */
#pragma once
#include <cstdint>

namespace platform {

// Colours of the files and palettes: $00BBGGRR, red in the low byte.
using TColor = std::uint32_t;

// Each channel is masked to its low 8 bits, not clamped, so 256 becomes 0. RGBToColor(255, 128, 0)
// gives 0x0080FF.
constexpr TColor RGBToColor(int r, int g, int b) {
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

// The named colours the windows use.
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clBtnFace = 0xF0F0F0;

}  // namespace platform
