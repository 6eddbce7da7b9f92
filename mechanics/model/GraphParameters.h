#pragma once
// The plot-bounds file "par.txt" that carries a plot window's bounds to
// another window or program started in the same folder, and the decimals
// of the value labels.
#include <filesystem>

#include "platform/Extended.h"

namespace mechanics {

// The seven fields of the file, in its order.
struct TGraphBounds {
    Extended xmn = 0;    // left end of the time range
    Extended xmx = 0;    // right end of the time range
    Extended ymn = 0;    // bottom of the value range
    Extended ymx = 0;    // top of the value range
    Extended fixt = 0;   // length of the fixed time window, s
    bool autoy = false;  // automatic value range
    bool adx = false;    // whole time range
    bool operator==(const TGraphBounds&) const = default;
};

inline constexpr const char* kGraphParametersFile = "par.txt";

// The file's bytes for the given bounds.
std::string GraphParametersText(const TGraphBounds& bounds);
// Reads a text into the bounds by the file's rules: blanks and line ends
// before a number are skipped and the rest of its line is ignored; a
// missing real reads as 0 and a missing flag clears it; 1 sets a flag, 0
// clears it, another integer leaves it; a token that is not a number
// (or not a finite one) ends the reading and leaves its field and the
// later ones as they were.
void ReadGraphParametersText(const std::string& text, TGraphBounds& bounds);

// Writes "par.txt" in `folder` atomically; raises platform::IOError, the
// old file then untouched.
void SaveGraphParameters(const std::filesystem::path& folder, const TGraphBounds& bounds);
// Reads "par.txt" of `folder` silently; a missing or unreadable file
// changes nothing. Returns whether the file was read.
bool LoadGraphParameters(const std::filesystem::path& folder, TGraphBounds& bounds);

// What a plot window needs of its program to reach the file.
class TGraphParametersHost {
public:
    virtual ~TGraphParametersHost() = default;
    virtual void SaveGraphParameters(const TGraphBounds& bounds) = 0;
    virtual void LoadGraphParameters(TGraphBounds& bounds) = 0;
};

// The file in a folder (the program's start folder).
class TFolderGraphParameters final : public TGraphParametersHost {
public:
    explicit TFolderGraphParameters(std::filesystem::path folder) : folder_(std::move(folder)) {}
    void SaveGraphParameters(const TGraphBounds& bounds) override;
    void LoadGraphParameters(TGraphBounds& bounds) override;
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

// A program without the file: copying does nothing, pasting reads nothing.
class TNoGraphParameters final : public TGraphParametersHost {
public:
    void SaveGraphParameters(const TGraphBounds&) override {}
    void LoadGraphParameters(TGraphBounds&) override {}
};

// Decimals of a value label: 1 for |x| up to 1e-6, otherwise by the decade
// of |x| from 0 (above 1000) to 8 (up to 1e-4 and below).
int DecimalsForValue(Extended x);

}  // namespace mechanics
