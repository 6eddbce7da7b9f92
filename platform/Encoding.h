#pragma once
#include <string>
#include <string_view>

namespace platform {

bool IsValidUtf8(std::string_view bytes);
// Windows-1251 (the Cyrillic single-byte code page) to UTF-8.
std::string Cp1251ToUtf8(std::string_view bytes);
// UTF-8 to Windows-1251; characters the code page lacks become '?'.
std::string Utf8ToCp1251(std::string_view text);
// Text of a file as UTF-8: UTF-8 (a byte-order mark dropped) as it is,
// anything else read as Windows-1251.
std::string DecodeFileText(std::string_view bytes);

}  // namespace platform
