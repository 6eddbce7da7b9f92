// The auto-save dialog's editor. The input is an auto-save settings file,
// then (after a NUL byte) what the user does in the dialog: the four period
// texts, one a line, then one edit a line ("A" adds a row, "R" removes one,
// "C" clears the list, "X"/"Y"/"Z" shows that axis, "S<n> <text>" types
// <text> into row n, any other line is typed into the last row). A damaged
// file leaves the dialog as it was. "Ok" on a 3-D region and on a plane one:
// a refusal says why; what it takes has its periods as typed, every section
// inside the region, lists that hold their counts, and reads back the same
// from the file it is written to.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/solver/control/KnownAutoSave.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/Numbers.h"
#include "solver/control/AutoSaveEditor.h"

namespace fs = std::filesystem;
using namespace solver;

namespace {
// The cells along X, Y and Z of the 3-D region the dialog checks against.
constexpr std::array<int, 3> kLimits = {6, 5, 4};

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

void Edit(TAutoSaveEditor& editor, const std::string& line) {
    const char c = line.empty() ? '\0' : line.front();
    if (line == "A") return editor.Add();
    if (line == "R") return editor.Remove();
    if (line == "C") return editor.Clear();
    if (line == "X" || line == "Y" || line == "Z") return editor.SetTypeDrawSection(8 + (c - 'X'));
    if (c == 'S') {
        const std::size_t blank = line.find(' ');
        const auto row = platform::TryParseInteger(std::string_view(line).substr(1, blank == std::string::npos ? std::string::npos : blank - 1));
        if (row && *row >= -1 && *row <= 1000000) {
            editor.SetRow(static_cast<int>(*row), blank == std::string::npos ? "" : line.substr(blank + 1));
            return;
        }
    }
    editor.SetRow(static_cast<int>(editor.Rows().size()) - 1, line);
}

void RequireTaken(const TAutoSaveEditor& editor, const TAutoSaveSettings& s, const std::array<std::string, 4>& periods,
                  bool lists, const std::array<int, 3>& limits) {
    const int taken[4] = {s.AutoSavingPeriod, s.AutoSavingFilesPeriod, s.AutoSavingSectionsPeriod,
                          s.AutoSavingFieldsPeriod};
    for (std::size_t i = 0; i < 4; ++i)
        fuzzsupport::Require(platform::TryParseInteger(periods[i]) == taken[i],
                             "Ok took a period other than the one typed: \"" + periods[i] + "\"");
    autosavefuzz::RequireListsFit(s, "Ok");
    if (lists) {
        for (const autosavefuzz::SectionList& l : autosavefuzz::SectionLists(s)) {
            fuzzsupport::Require(static_cast<std::size_t>(l.count) == editor.RowsOf(l.type).size(),
                                 std::string("Ok took a list other than its rows along ") + l.axis);
            for (int n = 1; n <= l.count; ++n) {
                const int v = (*l.sections)[static_cast<std::size_t>(n)];
                const int limit = limits[static_cast<std::size_t>(l.type - 8)];
                fuzzsupport::Require(v >= 1 && (limit == 0 || v <= limit),
                                     std::string("Ok took a section outside the region along ") + l.axis + ": " +
                                         std::to_string(v));
            }
        }
    } else {
        const TAutoSaveSettings& read = editor.Settings();
        fuzzsupport::Require(s.ASF_SectionX == read.ASF_SectionX && s.ASF_SectionY == read.ASF_SectionY &&
                                 s.AsF_SectionZ == read.AsF_SectionZ,
                             "Ok on a plane region changed the section lists");
    }
    autosavefuzz::RequireReadsBack(s, "the auto-save settings Ok took");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::EnterWorkFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\0');
    const std::string_view file = bytes.substr(0, split);
    const std::vector<std::string> script = Lines(split == std::string_view::npos ? "" : bytes.substr(split + 1));

    // The dialog opens on the known settings and reads the file whole first.
    TAutoSaveEditor editor;
    editor.Load(autosavefuzz::KnownAutoSave());
    TAutoSaveSettings s = autosavefuzz::KnownAutoSave();
    s.ASF_NumberSectionX = s.ASF_NumberSectionY = s.ASF_NumberSectionZ = 0;
    s.ASF_SectionX = s.ASF_SectionY = s.AsF_SectionZ = {0};
    platform::TextReader f = platform::TextReader::FromText(std::string(file), "AutoSaveParameters.txt");
    if (fuzzsupport::Refused([&] { ReadAutoSaveSettings(f, s); }))
        fuzzsupport::Require(editor.Settings() == autosavefuzz::KnownAutoSave(),
                             "a damaged auto-save file changed the dialog");
    else
        editor.Load(s);

    const TAutoSaveSettings& shown = editor.Settings();
    std::array<std::string, 4> periods = {
        std::to_string(shown.AutoSavingPeriod), std::to_string(shown.AutoSavingFilesPeriod),
        std::to_string(shown.AutoSavingSectionsPeriod), std::to_string(shown.AutoSavingFieldsPeriod)};
    std::size_t line = 0;
    for (; line < script.size() && line < periods.size(); ++line) periods[line] = script[line];
    for (; line < script.size(); ++line) Edit(editor, script[line]);

    for (const bool volume : {true, false}) {
        const std::array<int, 3> limits = volume ? kLimits : std::array<int, 3>{0, 0, 0};
        std::string message;
        const std::optional<TAutoSaveSettings> taken = editor.Commit(periods, volume, limits, message);
        if (!taken)
            fuzzsupport::Require(!message.empty(), "Ok refused without a message");
        else
            RequireTaken(editor, *taken, periods, volume, limits);
    }
    return 0;
}
