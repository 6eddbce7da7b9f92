#pragma once
// Language of the plane program. The program is built with Russian texts; a
// marker file beside it keeps them, anything else in its first line turns
// the program to English: fixed English texts of the body dialog, the
// two-body choice, the start panel and the main window's caption, and the
// main window's tool-button hints and menu captions from an installed list.
// The result is a table of control names and texts that the windows apply.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plane {

// The first line of the marker file that keeps the Russian texts.
inline constexpr const char* kRussianMarker = "0039893";
// Lines of the English list: 94 tool-button hints, the hint of tool button
// 98, then the captions of menu items N1 … N99.
inline constexpr int kEnglishListLines = 194;
inline constexpr int kEnglishToolButtons = 94;
inline constexpr int kEnglishMenuItems = 99;

std::filesystem::path MarkerFile(const std::filesystem::path& startPath);       // Parameters/base.txt
std::filesystem::path EnglishListFile(const std::filesystem::path& startPath);  // Parameters/Gravitation/f1
std::filesystem::path LinkListFile(const std::filesystem::path& startPath);     // Parameters/Gravitation/f2

// True when the program turns to English: the marker file's first line,
// taken whole, is not the Russian marker (an empty file selects English). A
// missing or unreadable marker file keeps Russian.
bool SelectLanguage(const std::filesystem::path& startPath);

enum class TTextKind {
    Caption,  // a window's, label's, group's or button's caption; a menu item's
    Hint,     // a tool button's hint
    Item,     // an item of a radio group (Item gives its index)
};

// One text to put on a control. Window is the form's object name ("Form1",
// "PlanetForm", "ChoicePlanetForm", "OperatioForm"); Control is the
// control's object name, empty for the window's own caption.
struct TCaptionText {
    std::string Window;
    std::string Control;
    TTextKind Kind = TTextKind::Caption;
    int Item = -1;
    std::string Text;
    friend bool operator==(const TCaptionText&, const TCaptionText&) = default;
};

// The English texts held in the program, in the order they are set.
const std::vector<TCaptionText>& FixedEnglishCaptions();

struct TEnglishCaptions {
    std::vector<TCaptionText> Texts;  // the fixed texts, then the list's
    // The list could not be read: its hints and captions stay Russian.
    bool ListMissing = false;
    std::string Problem;  // what went wrong reading the list, for a message
};

// The fixed English texts, then one entry for every line the English list
// holds: line n ≤ 94 the hint of ToolButton<n>, line 95 that of
// ToolButton98, line 95 + k the caption of N<k>. Lines after the end of a
// short list give no entry, so their controls keep their Russian texts. A
// menu item's caption "-" makes it a separator, as in the Russian menu.
TEnglishCaptions LoadEnglishCaptions(const std::filesystem::path& startPath);

// The control that line `line` (1 … 194) of the English list names, and
// whether it is a hint; empty for a line outside the list.
TCaptionText EnglishListControl(int line);

// Control name and text of the main window's hints and menu captions.
using TCaptionTable = std::vector<std::pair<std::string, std::string>>;

// The marker test and the English list in one: nothing when the program
// stays Russian; otherwise the list's texts (fewer, or none, when the list
// is short or missing), for the main window to put on its controls.
std::optional<TCaptionTable> EnglishListTexts(const std::filesystem::path& startPath);

}  // namespace plane
