#pragma once
// The grid file of the outside grid converter ("GridData.txt"): integers,
// each followed by one blank, all on the first line.
#include <cstddef>
#include <string>

namespace editor {

// The first line of a grid file read field by field.
class TBlankFieldLine {
public:
    explicit TBlankFieldLine(std::string line) : line_(std::move(line)) {}
    // Reads the characters up to the next blank (which is taken) or the
    // line end (which is never passed) and returns the integer they spell:
    // 0 when there are none (two blanks in a row, every read past the line
    // end) or they are no 32-bit integer.
    int ReadIntegerToBlank();

private:
    std::string line_;
    std::size_t pos_ = 0;
};

int ReadIntegerToBlank(TBlankFieldLine& f);

}  // namespace editor
