/*
 * Reads a text file one value per line and turns bad input into InputError messages that carry the
 * file name and line number. Numeric reads go through Token and then a parser, and ReadCount
 * builds on ReadInt. Names bypass Token, since they may contain blanks.
 */
#include "gravitation/model/FileReader.h"

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace gravitation {

// Replaces each line break character with a blank, so the length stays the same: "a\r\nb" becomes
// "a", two blanks, "b".
std::string NameLine(std::string name) {
    for (char& c : name)
        if (c == '\r' || c == '\n') c = ' ';
    return name;
}

// The text is passed on without a move because bytes_ takes its size too.
FileReader::FileReader(std::string text, std::string name)
    : reader_(platform::TextReader::FromText(text, std::move(name))), bytes_(text.size()) {}

void FileReader::Fail(const std::string& what) const {
    throw platform::InputError("Файл «" + Name() + "», строка " + std::to_string(LineNumber()) + ": " + what);
}

// Returns the first word of the line and ignores the rest: "  12 abc" gives "12". A blank line
// gives an empty token, which differs from the end of the file, where this throws.
std::string FileReader::Token(const char* what) {
    if (reader_.Eof())
        throw platform::InputError("Файл «" + Name() + "» обрывается после строки " + std::to_string(LineNumber()) +
                                   ": нет значения «" + what + "»");
    const std::string line = reader_.ReadLine();
    std::size_t start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    std::size_t end = start;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    return line.substr(start, end - start);
}

std::string FileReader::ReadName(const char* what) {
    if (reader_.Eof())
        throw platform::InputError("Файл «" + Name() + "» обрывается после строки " + std::to_string(LineNumber()) +
                                   ": нет значения «" + what + "»");
    return reader_.ReadLine();
}

namespace {
// Being noreturn, it lets callers dereference the parsed value right after the check.
[[noreturn]] void Malformed(const FileReader& r, const std::string& token, const char* what) {
    throw platform::InputError("Неверный числовой ввод: «" + platform::TokenForMessage(token) + "» в строке " +
                               std::to_string(r.LineNumber()) + " файла «" + r.Name() + "» (ожидается «" + what + "»)");
}
}  // namespace

long long FileReader::ReadInt(const char* what) {
    const std::string token = Token(what);
    const auto v = platform::TryParseInteger(token);
    // The 32-bit range is what makes the cast to int in ReadCount lossless.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) Malformed(*this, token, what);
    return *v;
}

Extended FileReader::ReadReal(const char* what) {
    const std::string token = Token(what);
    const auto v = platform::TryParseReal(token);
    if (!v) Malformed(*this, token, what);
    platform::RequireFiniteFileValue(*v, token, what, LineNumber(), Name());
    return *v;
}

// The lines argument is how many lines one body takes. The extra 1 in the limit allows for a last
// line without a line break: in a 10-byte file, 2 bodies of 6 lines need 12, above 11, and are
// refused. The product is computed in long long, so a large count cannot overflow it.
int FileReader::ReadCount(const char* what, int lines) {
    const long long n = ReadInt(what);
    if (n < 0) Fail(std::string("отрицательное значение «") + what + "»");
    // Every line takes at least one byte: a count the file cannot hold is
    // refused before anything is sized for it.
    if (n * lines > static_cast<long long>(bytes_) + 1)
        throw platform::InputError("Файл «" + Name() + "» обрывается: в строке " + std::to_string(LineNumber()) +
                                   " значение «" + what + "» больше, чем помещается в файле");
    return static_cast<int>(n);
}

}  // namespace gravitation
