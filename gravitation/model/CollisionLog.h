#pragma once
#include <string>
#include <string_view>

namespace gravitation {

// The line of the collision log for one merge: "Столкновение: " + the two
// names with their separator, blanks up to 50 characters, "|   Удаление: " +
// the removed body, blanks up to 85 characters, "|   Всего тел: " + the
// moving bodies left. Characters, not bytes, are counted.
std::string CollisionLine(std::string_view first, std::string_view separator, std::string_view second,
                          std::string_view removed, int bodiesLeft);

// Characters of a UTF-8 text.
std::size_t Utf8Length(std::string_view s);

}  // namespace gravitation
