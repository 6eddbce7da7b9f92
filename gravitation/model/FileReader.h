#pragma once
#include <cstddef>
#include <string>

#include "platform/Extended.h"
#include "platform/TextFile.h"

namespace gravitation {

// Line reader of the body and recording files. It refuses what would
// silently zero or shift the data: a line past the end of the file, a
// malformed number, a negative or impossible count. Every refusal is the
// platform's input error naming the file and the line.
class FileReader {
public:
    // bytes: the size of the file, which bounds the counts it can hold.
    FileReader(std::string text, std::string name);

    const std::string& Name() const { return reader_.Name(); }
    std::size_t LineNumber() const { return reader_.LineNumber(); }

    std::string ReadName(const char* what);
    std::string ReadText() { return reader_.ReadLine(); }
    long long ReadInt(const char* what);
    Extended ReadReal(const char* what);
    // A count of blocks of `lines` lines each that the rest of the file
    // could hold.
    int ReadCount(const char* what, int lines);
    [[noreturn]] void Fail(const std::string& what) const;

private:
    std::string Token(const char* what);
    platform::TextReader reader_;
    std::size_t bytes_;
};

}  // namespace gravitation
