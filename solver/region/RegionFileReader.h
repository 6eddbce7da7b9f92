#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Extended.h"
#include "platform/TextFile.h"

namespace solver {

// Line reader for the solver's own files. Unlike the plain text reader it
// refuses what would silently shift or zero the data: a number line past the
// end of the file, a blank or malformed number line, a real that is not
// finite. Flag lines keep the old rule ("1", "0", anything else leaves the
// flag).
class RegionFileReader {
public:
    explicit RegionFileReader(const std::filesystem::path& path);
    // A file whose first line must hold an integer (named `what`): a file
    // whose first line does not is refused by that line alone, before the
    // rest of a file of any size is read.
    static RegionFileReader NumberFirst(const std::filesystem::path& path, const char* what);
    static RegionFileReader FromText(std::string text, std::string name);

    const std::string& Name() const { return reader_.Name(); }
    std::size_t LineNumber() const { return reader_.LineNumber(); }
    bool Eof() const { return reader_.Eof(); }

    // One whole line; past the end an empty text.
    std::string ReadLine() { return reader_.ReadLine(); }
    // `what` names the value in the message of a failure.
    int ReadInt(const char* what);
    Extended ReadReal(const char* what);
    void ReadBoolLine(bool& flag) { reader_.ReadBoolLine(flag); }

    // The input error for a file whose content makes no sense at this line.
    [[noreturn]] void Fail(const std::string& what) const;

private:
    explicit RegionFileReader(platform::TextReader reader) : reader_(std::move(reader)) {}
    // The token, valid as long as the reader.
    std::string_view NumberToken(const char* what);

    platform::TextReader reader_;
};

}  // namespace solver
