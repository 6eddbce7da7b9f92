/*
 * Builds one collision log line in columns whose widths count UTF-8 characters, so Cyrillic names
 * line up like Latin ones.
 */
#include "gravitation/model/CollisionLog.h"

namespace gravitation {

// Skips continuation bytes (10xxxxxx): "Тело" is 8 bytes but counts 4.
std::size_t Utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

namespace {
// Longer text is not cut; it pushes the later columns right.
void PadTo(std::string& s, std::size_t width) {
    const std::size_t n = Utf8Length(s);
    if (n < width) s.append(width - n, ' ');
}
}  // namespace

std::string CollisionLine(std::string_view first, std::string_view separator, std::string_view second,
                          std::string_view removed, int bodiesLeft) {
    std::string s = "Столкновение: ";
    s += first;
    s += separator;
    s += second;
    // The heading takes 14 characters, leaving 36 for both names and separator.
    PadTo(s, 50);
    s += "|   Удаление: ";
    s += removed;
    PadTo(s, 85);
    s += "|   Всего тел: ";
    s += std::to_string(bodiesLeft);
    return s;
}

}  // namespace gravitation
