#pragma once
// Names with a number, as the controls' ("N25", "ToolButton7").
#include <string>
#include <string_view>

namespace platform {

// NumberedName("N", 25) is "N25". Use it in place of "N" + std::to_string(n),
// in which GCC 12 at -O3 sees overlapping copies that are not there
// (-Wrestrict).
inline std::string NumberedName(std::string_view stem, long long number) {
    std::string name(stem);
    name += std::to_string(number);
    return name;
}

}  // namespace platform
