#pragma once
// The language choice of the programs that keep English texts in a list
// beside them: a marker file whose first line, taken whole, keeps the
// built-in texts, and a list of captions read line by line onto the
// controls a table names. No Qt.
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// True when the marker file turns the program to English: its first line is
// not `marker` (an empty file selects English). A missing or unreadable
// marker file keeps the built-in texts.
bool MarkerSelectsEnglish(const std::filesystem::path& markerFile, const std::string& marker);

enum class TCaptionKind { Caption, Hint };

// The controls the lines of a caption list name, in line order: runs of
// numbered controls ("ToolButton" 1 … 50 …).
struct TCaptionRun {
    std::string Prefix;
    int First, Last;
    TCaptionKind Kind;
};
struct TCaptionListTable {
    std::vector<TCaptionRun> Runs;
    int Lines() const;
};

struct TCaptionLine {
    std::string Control;
    TCaptionKind Kind = TCaptionKind::Caption;
    std::string Text;
};

// The control line n (from 1) names; empty Control outside the table.
TCaptionLine CaptionListControl(const TCaptionListTable& table, int n);
// Every line of the table with its text: lines past the end of a short
// list give empty texts (`padShort`) or no entry. Raises platform::IOError
// when the list cannot be read.
std::vector<TCaptionLine> ReadCaptionList(const std::filesystem::path& listFile, const TCaptionListTable& table,
                                          bool padShort);

}  // namespace platform
