#include "platform/TextFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <random>

#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/FileSetSave.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
std::string Quoted(const fs::path& p) { return "«" + p.string() + "»"; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::string ReadFileBytes(const fs::path& path) {
    // Plain system calls: every load reads its file through here, and a
    // stream's set-up costs more than reading a small file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::error_code ec;
        throw IOError("Не удалось открыть файл " + Quoted(path) + (fs::is_directory(path, ec) ? ": это папка" : ""));
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw IOError("Не удалось открыть файл " + Quoted(path) + ": это папка");
    }
    // The size the file has now; a file that grows meanwhile is read on.
    std::string bytes(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0, '\0');
    std::size_t got = 0;
    char more[4096];
    for (;;) {
        const bool inPlace = got < bytes.size();
        char* into = inPlace ? bytes.data() + got : more;
        const ssize_t n = ::read(fd, into, inPlace ? bytes.size() - got : sizeof more);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            throw IOError("Не удалось прочитать файл " + Quoted(path));
        }
        if (n == 0) break;
        if (!inPlace) bytes.append(more, static_cast<std::size_t>(n));
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

std::string ReadFirstLine(const fs::path& path, std::size_t maxBytes) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) throw IOError("Не удалось открыть файл " + Quoted(path) + ": это папка");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOError("Не удалось открыть файл " + Quoted(path));
    std::string bytes;
    bool cut = true;
    char chunk[512];
    while (bytes.size() < maxBytes) {
        in.read(chunk, static_cast<std::streamsize>(std::min(sizeof chunk, maxBytes - bytes.size())));
        const std::string_view got(chunk, static_cast<std::size_t>(in.gcount()));
        const std::size_t end = got.find_first_of("\r\n");
        bytes.append(got.substr(0, end));
        if (end != std::string_view::npos || !in) {
            cut = false;
            break;
        }
    }
    if (in.bad()) throw IOError("Не удалось прочитать файл " + Quoted(path));
    // A line cut inside a UTF-8 character is still UTF-8 without its tail.
    std::string_view line(bytes);
    if (cut && !IsValidUtf8(line))
        for (std::size_t drop = 1; drop <= 3 && drop < bytes.size(); ++drop)
            if (IsValidUtf8(line.substr(0, bytes.size() - drop))) {
                line = line.substr(0, bytes.size() - drop);
                break;
            }
    return DecodeFileText(line);
}

namespace {
// The file a save writes. A symbolic link stays a link: the save goes to the
// file it names, beside which the temporary file is made.
fs::path SaveTarget(const fs::path& path) {
    fs::path target = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec))) return target;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) return target;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    throw IOError("Не удалось записать файл " + Quoted(path) + ": слишком длинная цепочка символических ссылок");
}

// A hidden temporary name beside `name` that the folder accepts: a name near
// the length limit is shortened at a character boundary.
std::string TemporaryName(const fs::path& dir, const std::string& name, unsigned number) {
    const long limit = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    const std::size_t nameMax = limit > 0 ? static_cast<std::size_t>(limit) : 255;
    const std::string digits = std::to_string(number);
    const std::size_t tail = 4 + digits.size();  // ".tmp" and the number
    std::string temporary = ".";
    if (1 + name.size() + tail <= nameMax) {
        temporary += name;
    } else {
        std::size_t keep = nameMax > tail + 2 ? nameMax - tail - 2 : 0;
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
        temporary.append(name, 0, keep);
        temporary += '~';
    }
    temporary += ".tmp";
    temporary += digits;
    return temporary;
}

// A file without write permission is refused, as editors refuse it, even
// where the folder would let it be replaced (and for root, by its mode).
bool IsReadOnlyFile(const fs::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0;
}

void RefuseReadOnly(const fs::path& path, const fs::path& target) {
    if (IsReadOnlyFile(target))
        throw IOError("Файл " + Quoted(path) +
                      " доступен только для чтения и не перезаписан. Сохраните под другим именем или разрешите "
                      "запись в файл.");
}
}  // namespace

void IgnoreFileSizeSignal() { ::signal(SIGXFSZ, SIG_IGN); }

namespace {
// The number in a temporary name: a generator per thread, seeded once, since
// setting up the system's random source costs more than a small save. A name
// taken already is tried again (O_EXCL).
unsigned TemporaryNumber() {
    thread_local std::minstd_rand generator{std::random_device{}()};
    return static_cast<unsigned>(generator() % 1000000);
}

// A new file takes the permissions of the one it replaces.
void KeepPermissions(const fs::path& replaced, const fs::path& replacement) {
    std::error_code ec;
    const auto perms = fs::status(replaced, ec).permissions();
    if (!ec) fs::permissions(replacement, perms, ec);
}
}  // namespace

AtomicFileStream::AtomicFileStream(const fs::path& path, const fs::path& shown)
    : target_(SaveTarget(path)), shown_(shown.empty() ? path : shown) {
    RefuseReadOnly(shown_, target_);
    const fs::path dir = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
        tmp_ = dir / TemporaryName(dir, target_.filename().string(), TemporaryNumber());
        fd_ = ::open(tmp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) throw IOError("Не удалось записать файл " + Quoted(shown_) + ": " + std::strerror(errno));
}

AtomicFileStream::~AtomicFileStream() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) {
        std::error_code ec;
        fs::remove(tmp_, ec);
    }
}

void AtomicFileStream::Fail(int err) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    std::error_code ec;
    fs::remove(tmp_, ec);
    throw IOError("Не удалось записать файл " + Quoted(shown_) + ": " + std::strerror(err));
}

void AtomicFileStream::Write(std::string_view bytes) {
    if (fd_ < 0) throw IOError("Не удалось записать файл " + Quoted(shown_));
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

void AtomicFileStream::Commit() {
    if (fd_ < 0) throw IOError("Не удалось записать файл " + Quoted(shown_));
    if (::fsync(fd_) != 0) Fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        fd_ = -1;
        Fail(errno);
    }
    std::error_code ec;
    if (fs::exists(target_, ec)) KeepPermissions(target_, tmp_);
    if (std::rename(tmp_.c_str(), target_.c_str()) != 0) Fail(errno);
    committed_ = true;
}

void SaveFileAtomically(const fs::path& path, std::string_view bytes) {
    AtomicFileStream f(path);
    f.Write(bytes);
    f.Commit();
}

// ---------------------------------------------------------------- file sets

FileSetSave::FileSetSave(const fs::path& folder) : folder_(folder) {
    std::error_code ec;
    if (!fs::is_directory(folder_, ec)) throw IOError("Папка " + Quoted(folder_) + " не найдена");
}

FileSetSave::~FileSetSave() {
    std::error_code ec;
    if (!staging_.empty()) fs::remove_all(staging_, ec);
}

const fs::path& FileSetSave::Staging(const std::string& name) {
    for (int attempt = 0; attempt < 16 && staging_.empty(); ++attempt) {
        const fs::path dir = folder_ / TemporaryName(folder_, "set", TemporaryNumber());
        if (::mkdir(dir.c_str(), 0700) == 0) staging_ = dir;
        else if (errno != EEXIST) break;
    }
    if (staging_.empty())
        throw IOError("Не удалось записать файл " + Quoted(folder_ / name) + ": " + std::strerror(errno));
    return staging_;
}

namespace {
// A target the set cannot replace: a folder (or anything but a file) where
// the name or its link leads, or a file without write permission.
void CheckSetTarget(const fs::path& path) {
    const fs::path target = SaveTarget(path);
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(target, ec);
    if (fs::exists(st) && !fs::is_regular_file(st) && !fs::is_symlink(st))
        throw IOError("Не удалось записать файл " + Quoted(path) + ": на его месте папка");
    if (fs::is_regular_file(st)) RefuseReadOnly(path, target);
}
}  // namespace

fs::path FileSetSave::Stage(const std::string& name) {
    CheckSetTarget(folder_ / name);
    const fs::path staged = Staging(name) / name;
    if (std::find(names_.begin(), names_.end(), name) == names_.end()) names_.push_back(name);
    return staged;
}

void FileSetSave::Write(const std::string& name, std::string_view bytes) {
    // Named in messages by the file it will replace, not by the hidden folder.
    AtomicFileStream f(Stage(name), Target(name));
    f.Write(bytes);
    f.Commit();
}

void FileSetSave::Commit() {
    for (const std::string& name : names_) {
        CheckSetTarget(folder_ / name);
        std::error_code ec;
        if (!fs::is_regular_file(staging_ / name, ec))
            throw IOError("Не удалось записать файл " + Quoted(folder_ / name) + ": он не был записан");
    }
    if (names_.empty()) return;
    const fs::path old = staging_ / ".old";
    if (::mkdir(old.c_str(), 0700) != 0)
        throw IOError("Не удалось записать файл " + Quoted(folder_ / names_.front()) + ": " + std::strerror(errno));
    // Each member: the file it replaces (where its link leads) aside, then
    // the new one in its place with the old one's permissions.
    struct Done {
        fs::path target;
        fs::path aside;
        bool replaced;
    };
    std::vector<Done> done;
    for (std::size_t n = 0; n < names_.size(); ++n) {
        const std::string& name = names_[n];
        const fs::path target = SaveTarget(folder_ / name);
        const fs::path aside = old / std::to_string(n);
        const fs::path staged = staging_ / name;
        std::error_code ec;
        const bool replaced = fs::exists(fs::symlink_status(target, ec));
        if (replaced) KeepPermissions(target, staged);
        int err = 0;
        if (replaced && std::rename(target.c_str(), aside.c_str()) != 0) err = errno;
        if (err == 0 && std::rename(staged.c_str(), target.c_str()) != 0) {
            err = errno;
            if (replaced) std::rename(aside.c_str(), target.c_str());
        }
        if (err == 0) {
            done.push_back({target, aside, replaced});
            continue;
        }
        // Back as it was, in the reverse order.
        for (auto it = done.rbegin(); it != done.rend(); ++it) {
            if (it->replaced)
                std::rename(it->aside.c_str(), it->target.c_str());
            else
                fs::remove(it->target, ec);
        }
        throw IOError("Не удалось записать файл " + Quoted(folder_ / name) + ": " + std::strerror(err));
    }
}

TextReader::TextReader(const fs::path& path) : text_(DecodeFileText(ReadFileBytes(path))), name_(path.string()) {}

TextReader::TextReader(std::string text, std::string name, int) : text_(std::move(text)), name_(std::move(name)) {}

std::optional<std::string> ReadListLine(const fs::path& listFile, int n) {
    TextReader f(listFile);
    std::string line;
    for (int i = 1; i <= n; ++i) {
        if (f.Eof()) return std::nullopt;
        line = f.ReadLine();
    }
    return line;
}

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
    // The line end is looked for with memchr, a window at a time, so that a
    // file of LF or of CR lines alone is read in one pass.
    std::size_t end = start;
    for (;;) {
        const std::size_t n = std::min<std::size_t>(256, text_.size() - end);
        if (n == 0) break;
        const char* p = text_.data() + end;
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', n));
        const std::size_t m = lf ? static_cast<std::size_t>(lf - p) : n;
        if (const auto* cr = static_cast<const char*>(std::memchr(p, '\r', m))) {
            end += static_cast<std::size_t>(cr - p);
            break;
        }
        end += m;
        if (lf) break;
    }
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

std::string TokenForMessage(std::string_view token) { return TextForMessage(token, 40); }

void RequireFiniteFileValue(Extended value, std::string_view token, const char* what, std::size_t line,
                            const std::string& file) {
    if (std::isfinite(value)) return;
    throw InputError("Файл «" + file + "», строка " + std::to_string(line) + ": значение «" + what +
                     "» не является конечным числом: «" + TokenForMessage(token) + "»");
}

void TextReader::Malformed(std::string_view token) const {
    throw InputError("Неверный числовой ввод: «" + TokenForMessage(token) + "» в строке " + std::to_string(line_) +
                     " файла «" + name_ + "»");
}

std::string TextReader::ReadLine() { return std::string(ReadLineView()); }

std::string_view TextReader::ReadLineView() {
    bool pastEnd;
    return NextLine(pastEnd);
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

Extended TextReader::ReadFiniteReal(const char* what) {
    bool pastEnd;
    const std::string_view token = NumberToken(pastEnd);
    if (pastEnd) return 0;
    const auto v = TryParseReal(token);
    if (!v) Malformed(token);
    RequireFiniteFileValue(*v, token, what, line_, name_);
    return *v;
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
namespace {
// The scientific form keeps 15 digits: from here up a value is written as
// 1.79769313486232E+0308, beyond the largest number, and reads back as none.
constexpr Extended kLargestScientific = 1.797693134862315e308;
}  // namespace

void TextWriter::NoteValue(Extended v, bool scientific) {
    if ((scientific ? std::fabs(v) < kLargestScientific : std::isfinite(v)) || nonFiniteLine_ != 0) return;
    // Counted only here, on the failure: a whole save costs no extra pass.
    nonFiniteLine_ = flushedLines_ + static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n')) + 1;
    nonFiniteText_ = FormatScientific(v);
}

void TextWriter::WriteReal(Extended v) {
    NoteValue(v, true);
    AppendScientific(text_, v);
    text_ += "\r\n";
}

void TextWriter::WriteFixed(Extended v, int decimals) {
    NoteValue(v, false);
    AppendFixed(text_, v, decimals);
    text_ += "\r\n";
}

void TextWriter::FlushTo(AtomicFileStream& out, const std::filesystem::path& path) {
    RequireFinite(path);
    out.Write(text_);
    flushedLines_ += static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n'));
    text_.clear();
}

void TextWriter::RequireFinite(const std::filesystem::path& path) const {
    if (nonFiniteLine_ != 0)
        throw IOError("Файл «" + path.filename().string() + "» не записан: значение в строке " +
                      std::to_string(nonFiniteLine_) + " не является конечным числом («" +
                      TextForMessage(nonFiniteText_, 40) + "»). Прежний файл сохранен.");
}

void TextWriter::SaveTo(const std::filesystem::path& path) const {
    RequireFinite(path);
    SaveFileAtomically(path, text_);
}

}  // namespace platform
