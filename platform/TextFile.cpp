#include "platform/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
std::string Quoted(const fs::path& p) { return "«" + p.string() + "»"; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::string ReadFileBytes(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) throw IOError("Не удалось открыть файл " + Quoted(path) + ": это папка");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOError("Не удалось открыть файл " + Quoted(path));
    std::string bytes;
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        in.read(bytes.data(), size);
    }
    if (in.bad()) throw IOError("Не удалось прочитать файл " + Quoted(path));
    return bytes;
}

void SaveFileAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::random_device rd;
    fs::path tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        // Built by appending: the chained "." + ... form trips a false -Wrestrict in GCC 12.
        std::string name = ".";
        name += path.filename().string();
        name += ".tmp";
        name += std::to_string(rd() % 1000000);
        tmp = dir / name;
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) throw IOError("Не удалось записать файл " + Quoted(path) + ": " + std::strerror(errno));
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    bool ok = true;
    int err = 0;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            err = errno;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    // Keep the permissions of the file being replaced.
    std::error_code ec;
    if (ok && fs::exists(path, ec)) {
        const auto perms = fs::status(path, ec).permissions();
        if (!ec) fs::permissions(tmp, perms, ec);
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        fs::remove(tmp, ec);
        throw IOError("Не удалось записать файл " + Quoted(path) + ": " + std::strerror(err));
    }
}

TextReader::TextReader(const fs::path& path) : text_(DecodeFileText(ReadFileBytes(path))), name_(path.string()) {}

TextReader::TextReader(std::string text, std::string name, int) : text_(std::move(text)), name_(std::move(name)) {}

TextReader TextReader::FromText(std::string text, std::string name) {
    return TextReader(DecodeFileText(text), std::move(name), 0);
}

std::string_view TextReader::NextLine(bool& pastEnd) {
    if (pos_ >= text_.size()) {
        pastEnd = true;
        return {};
    }
    pastEnd = false;
    ++line_;
    const std::size_t start = pos_;
    std::size_t end = start;
    while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
    std::size_t next = end;
    if (next < text_.size()) {
        if (text_[next] == '\r' && next + 1 < text_.size() && text_[next + 1] == '\n')
            next += 2;
        else
            next += 1;
    }
    pos_ = next;
    return std::string_view(text_).substr(start, end - start);
}

std::string_view TextReader::NumberToken(bool& pastEnd) {
    // Like the old runtime's number reader: blanks and empty lines before the
    // number are skipped; at the end of the file there is no number.
    for (;;) {
        std::string_view line = NextLine(pastEnd);
        if (pastEnd) return {};
        while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
        if (line.empty()) continue;
        std::size_t n = 0;
        while (n < line.size() && !IsBlank(line[n])) ++n;
        return line.substr(0, n);
    }
}

std::string TokenForMessage(std::string_view token) {
    constexpr std::size_t kShown = 40;
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < token.size(); ++i) {
        const auto c = static_cast<unsigned char>(token[i]);
        // A new character starts at every byte but a UTF-8 continuation.
        if ((c & 0xC0) != 0x80 && characters++ == kShown) {
            shown += "…";
            break;
        }
        shown += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
    }
    return shown;
}

void TextReader::Malformed(std::string_view token) const {
    throw InputError("Неверный числовой ввод: «" + TokenForMessage(token) + "» в строке " + std::to_string(line_) +
                     " файла «" + name_ + "»");
}

std::string TextReader::ReadLine() {
    bool pastEnd;
    return std::string(NextLine(pastEnd));
}

int TextReader::ReadInt() {
    const std::int64_t v = ReadInt64();
    if (v < INT32_MIN || v > INT32_MAX) Malformed(std::to_string(v));
    return static_cast<int>(v);
}

std::int64_t TextReader::ReadInt64() {
    bool pastEnd;
    const std::string_view token = NumberToken(pastEnd);
    if (pastEnd) return 0;
    if (auto v = TryParseInteger(token)) return *v;
    Malformed(token);
}

Extended TextReader::ReadReal() {
    bool pastEnd;
    const std::string_view token = NumberToken(pastEnd);
    if (pastEnd) return 0;
    if (auto v = TryParseReal(token)) return *v;
    Malformed(token);
}

void TextReader::ReadBoolLine(bool& flag) {
    bool pastEnd;
    const std::string_view line = NextLine(pastEnd);
    if (line == "1")
        flag = true;
    else if (line == "0")
        flag = false;
}

void TextReader::SkipLines(std::size_t n) {
    bool pastEnd = false;
    for (std::size_t i = 0; i < n && !pastEnd; ++i) NextLine(pastEnd);
}

void TextWriter::WriteInt(std::int64_t v) { WriteLine(IntToStr(v)); }
void TextWriter::WriteReal(Extended v) { WriteLine(FormatScientific(v)); }
void TextWriter::WriteFixed(Extended v, int decimals) { WriteLine(FormatFixed(v, decimals)); }

}  // namespace platform
