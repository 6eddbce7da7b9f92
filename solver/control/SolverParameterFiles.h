#pragma once
// The three small settings files of the solver's parameters folder that the
// main window reads and writes: the auto-save settings, the auto-load
// settings and the hand-off file through which a geometry editor passes the
// calculation file it has just saved. Plain text, one value a line, flags
// as the lines "1" and "0".
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/TextFile.h"

namespace solver {

// The parameters folder under the start folder and its files.
inline constexpr const char* kSolverParametersFolder = "SolverParameters";
inline constexpr const char* kAutoSaveParametersFile = "AutoSaveParameters.txt";
inline constexpr const char* kAutoLoadParametersFile = "AutoLoadParameters.txt";
inline constexpr const char* kAutoOpeningEditorFile = "AutoOpeningEditorFile.txt";

// The largest count of a section list the auto-save file may announce: a
// region has at most a few hundred planes along an axis, and a damaged count
// must not make the reader allocate without bound.
inline constexpr int kMaxAutoSaveSections = 100000;

// What the run loop saves and how often.
struct TAutoSaveSettings {
    bool OpenedAutoSavingForm = false;  // the auto-save dialog was opened in this run (not in the file)
    bool AutoSaving = false;            // the region under the fixed name "autosave.lpd"
    bool AutoSavingFiles = false;       // the region under names with the time
    bool AutoSavingFields = false;
    bool AutoSavingSections = false;
    int AutoSavingPeriod = 0;
    int AutoSavingFilesPeriod = 0;
    int AutoSavingSectionsPeriod = 0;
    int AutoSavingFieldsPeriod = 0;
    bool ASF_VelocityFields = false;
    bool ASF_TemperatureFields = false;
    bool ASF_PressureFields = false;
    bool ASF_PlotnostField = false;
    bool ASF_VelocitySections = false;
    bool ASF_TemperatureSections = false;
    bool ASF_PressureSections = false;
    bool ASF_PlotnostSections = false;
    std::string ASF_FileName;
    std::string ASF_FieldFileName;
    std::string ASF_SectionFileName;
    // Section numbers, entries 1..count; the arrays hold count + 1 entries.
    int ASF_NumberSectionX = 0;
    int ASF_NumberSectionY = 0;
    int ASF_NumberSectionZ = 0;
    std::vector<int> ASF_SectionX{0};
    std::vector<int> ASF_SectionY{0};
    std::vector<int> AsF_SectionZ{0};

    bool operator==(const TAutoSaveSettings&) const = default;
};

// `AutoSaveParameters.txt`: the four switches, the four section quantity
// flags, the periods (fixed name, numbered files, sections, fields), the file
// stem, the four field quantity flags, the three section lists (count, then
// entries 1..count), the field stem and the section stem.
void WriteAutoSaveSettings(platform::TextWriter& f, const TAutoSaveSettings& s);
// Reads the same lines; a flag line other than "1"/"0" leaves its flag, a
// malformed number raises platform::InputError (the fields read before it
// keep their new values; a section list is read whole or keeps its count and
// entries). A count of 0 or less reads no entries and leaves one entry; a
// count above kMaxAutoSaveSections is refused as malformed.
void ReadAutoSaveSettings(platform::TextReader& f, TAutoSaveSettings& s);

// The calculation file opened, and run, at start-up.
struct TAutoLoadSettings {
    bool AutoLoading = false;
    std::string ALF_FileName;
};
// `AutoLoadParameters.txt`: the switch, the file, the task type.
void WriteAutoLoadSettings(platform::TextWriter& f, const TAutoLoadSettings& s, int typeTask);
// Returns the task type of the third line (0 past the end of the file).
int ReadAutoLoadSettings(platform::TextReader& f, TAutoLoadSettings& s);

// The calculation file a geometry editor has handed over.
struct TEditorHandOff {
    bool AutoOpeningEditorFile = false;
    std::string AOF_FileName;
};
// `AutoOpeningEditorFile.txt`: "1" when a file waits, then its name.
void ReadEditorHandOff(platform::TextReader& f, TEditorHandOff& s);
// The same two lines, as a geometry editor leaves them.
void WriteEditorHandOff(platform::TextWriter& f, const TEditorHandOff& s);
// The content that marks the hand-off as taken: "0" and an empty line.
std::string TakenHandOffText();

// The files of the parameters folder under a start folder.
std::filesystem::path SolverParametersPath(const std::filesystem::path& startPath, const std::string& fileName);

// The division list of parallel mode (.dvn): the split counts along X, Y
// and Z, one a line. Raises IOError or InputError.
struct TDivisionList {
    int X = 1, Y = 1, Z = 1;
    friend bool operator==(const TDivisionList&, const TDivisionList&) = default;
};
TDivisionList ReadDivisionList(const std::filesystem::path& file);

}  // namespace solver
