#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Extended.h"

namespace platform {

// Whole file as bytes. Raises IOError naming the file.
std::string ReadFileBytes(const std::filesystem::path& path);
// The first line of a file, without reading the rest: at most `maxBytes`
// bytes of it (a longer line is cut there), decoded as TextReader decodes.
// Lets a reader refuse a file that is not its kind before reading a file of
// any size. Raises IOError as ReadFileBytes does.
std::string ReadFirstLine(const std::filesystem::path& path, std::size_t maxBytes);
// Replaces the file only once the new content is completely on disk: writes
// a temporary file beside it and renames it over the target. A symbolic
// link is followed: the file it names is replaced and the link stays. A file
// without write permission is refused. Raises IOError; the old file is then
// untouched.
void SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The same for a file written piece by piece: the pieces go into the
// temporary file beside the target, which Commit renames over it; without
// Commit (an error, an exception on the way) the target stays untouched and
// the temporary file is removed. Raises IOError.
class AtomicFileStream {
public:
    // `shown`: the name its messages give the file, when not `path` (a
    // member of a file set staged in a hidden folder).
    explicit AtomicFileStream(const std::filesystem::path& path, const std::filesystem::path& shown = {});
    ~AtomicFileStream();
    AtomicFileStream(const AtomicFileStream&) = delete;
    AtomicFileStream& operator=(const AtomicFileStream&) = delete;
    void Write(std::string_view bytes);
    void Commit();

private:
    [[noreturn]] void Fail(int err);

    std::filesystem::path target_, tmp_, shown_;
    int fd_ = -1;
    bool committed_ = false;
};

// Makes a write past the file-size limit (ulimit -f) fail with an error
// like any other, where the default would end the process in the middle of
// a save. Called once at program start.
void IgnoreFileSizeSignal();

// A token of a file as a message shows it: control characters (a binary
// file's bytes) as '?', and cut after 40 characters, so that the message
// stays whole and names its file.
std::string TokenForMessage(std::string_view token);

// Refuses a number read where a file must hold a physical value when it is
// not finite (INF, NAN, a number past the range): no dialog lets one in, and
// a model fed one turns to NaN. The InputError names the value (`what`),
// the token, the line and the file.
void RequireFiniteFileValue(Extended value, std::string_view token, const char* what, std::size_t line,
                            const std::string& file);

// Line reader with the old runtime's rules: lines end in CR LF, LF or CR;
// text is UTF-8, or Windows-1251 when the file is not valid UTF-8.
// A number is one blank-free token; blanks and empty lines before it are
// skipped and the rest of its line is ignored. Past the end of the file a
// line reads as empty text and a number as 0; a malformed number raises
// InputError.
class TextReader {
public:
    explicit TextReader(const std::filesystem::path& path);
    static TextReader FromText(std::string text, std::string name = "текст");

    bool Eof() const { return pos_ >= text_.size(); }
    // Number of the last line read, from 1.
    std::size_t LineNumber() const { return line_; }
    const std::string& Name() const { return name_; }

    std::string ReadLine();
    // The same line without a copy, valid as long as the reader.
    std::string_view ReadLineView();
    int ReadInt();  // the 32-bit integer of the old runtime
    std::int64_t ReadInt64();
    Extended ReadReal();
    // A real that stands for a physical value: as ReadReal, and one that is
    // not finite raises InputError (RequireFiniteFileValue).
    Extended ReadFiniteReal(const char* what);
    // "1" sets, "0" clears, any other line (past the end too) leaves the flag.
    void ReadBoolLine(bool& flag);
    // Skips n lines.
    void SkipLines(std::size_t n);

private:
    TextReader(std::string text, std::string name, int);
    std::string_view NextLine(bool& pastEnd);
    std::string_view NumberToken(bool& pastEnd);
    [[noreturn]] void Malformed(std::string_view token) const;

    std::string text_;
    std::string name_;
    std::size_t pos_ = 0;
    std::size_t line_ = 0;
};

// Line n (from 1) of a list file such as a help-link list, as it stands;
// nothing when the list has fewer lines. Raises IOError when the list cannot
// be read.
std::optional<std::string> ReadListLine(const std::filesystem::path& listFile, int n);

// Builds a text file in memory with CR LF line ends; SaveTo replaces the
// target atomically.
class TextWriter {
public:
    void Write(std::string_view s) { text_ += s; }
    void WriteLine(std::string_view s = {}) {
        text_ += s;
        text_ += "\r\n";
    }
    void WriteInt(std::int64_t v);
    // The 23-character scientific form. A value that is not finite is kept
    // in mind and SaveTo refuses the file: no reader of the suite takes it.
    void WriteReal(Extended v);
    void WriteFixed(Extended v, int decimals);
    void WriteBoolLine(bool flag) { WriteLine(flag ? "1" : "0"); }

    const std::string& Text() const { return text_; }
    void Reserve(std::size_t n) { text_.reserve(n); }
    // Throws IOError and leaves the old file when a value was not finite.
    void SaveTo(const std::filesystem::path& path) const;
    // The refusal SaveTo makes, alone: a save of several files checks them
    // all before it replaces any.
    void RequireFinite(const std::filesystem::path& path) const;
    // The line of the first value that was not finite, 0 when none.
    std::size_t NonFiniteLine() const { return nonFiniteLine_; }
    // For a file streamed in pieces: refuses like SaveTo, writes what it
    // holds into `out` and goes on empty, counting its lines on.
    void FlushTo(AtomicFileStream& out, const std::filesystem::path& path);

private:
    void NoteValue(Extended v, bool scientific);

    std::string text_;
    std::size_t nonFiniteLine_ = 0;
    std::string nonFiniteText_;
    std::size_t flushedLines_ = 0;
};

}  // namespace platform
