/*
 * Reads a text file of numbers one line at a time, taking the first token of a line and ignoring
 * the rest. ReadInt and ReadReal both go through NumberToken, which uses up one line per call, so
 * callers must ask for values in the order of the file's lines. A missing or malformed value ends
 * in platform::InputError, its message built from the file name, the line number and the caller's
 * what.
 */
#include "solver/region/RegionFileReader.h"

#include <cstdint>

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace solver {

namespace {
// The number of a line: its first blank-free token.
std::string_view FirstToken(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    // For "  12 cells" start stops at 2 and end at 4, giving "12"; a blank line gives an empty
    // token. The result is a view into the caller's line and must not outlive it.
    std::size_t end = start;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    return line.substr(start, end - start);
}
}  // namespace

RegionFileReader::RegionFileReader(const std::filesystem::path& path) : reader_(path) {}

RegionFileReader RegionFileReader::FromText(std::string text, std::string name) {
    return RegionFileReader(platform::TextReader::FromText(std::move(text), std::move(name)));
}

void RegionFileReader::Fail(const std::string& what) const {
    throw platform::InputError("Файл «" + Name() + "», строка " + std::to_string(LineNumber()) + ": " + what);
}

std::string_view RegionFileReader::NumberToken(const char* what) {
    // Tested before reading, so the message names the last line that was there.
    if (reader_.Eof())
        throw platform::InputError("Файл «" + Name() + "» обрывается после строки " + std::to_string(LineNumber()) +
                                   ": нет значения «" + what + "»");
    return FirstToken(reader_.ReadLineView());
}

namespace {
[[noreturn]] void Malformed(const std::string& name, std::size_t line, std::string_view token, const char* what) {
    throw platform::InputError("Неверный числовой ввод: «" + platform::TokenForMessage(token) + "» в строке " +
                               std::to_string(line) + " файла «" + name + "» (ожидается «" + what + "»)");
}

[[noreturn]] void Malformed(const RegionFileReader& r, std::string_view token, const char* what) {
    Malformed(r.Name(), r.LineNumber(), token, what);
}

// Enough of a first line to tell a number from anything else.
constexpr std::size_t kFirstLineBytes = 4096;
}  // namespace

// Refuses a file whose first token is not an integer before any reader is built on it. The reader
// returned starts afresh from the path, so the checked number is still there to be read.
RegionFileReader RegionFileReader::NumberFirst(const std::filesystem::path& path, const char* what) {
    const std::string first = platform::ReadFirstLine(path, kFirstLineBytes);
    // An empty first line is left to the reader, which tells an empty file.
    if (const std::string_view token = FirstToken(first); !token.empty() && !platform::TryParseInteger(token))
        Malformed(path.string(), 1, token, what);
    return RegionFileReader(path);
}

int RegionFileReader::ReadInt(const char* what) {
    const std::string_view token = NumberToken(what);
    const auto v = platform::TryParseInteger(token);
    // The range is tested before the cast: 2147483648 is refused, not narrowed to a wrong int.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) Malformed(*this, token, what);
    return static_cast<int>(*v);
}

Extended RegionFileReader::ReadReal(const char* what) {
    const std::string_view token = NumberToken(what);
    const auto v = platform::TryParseReal(token);
    if (!v) Malformed(*this, token, what);
    // A token can parse as a real and still not be finite, hence this second check.
    platform::RequireFiniteFileValue(*v, token, what, LineNumber(), Name());
    return *v;
}

}  // namespace solver
