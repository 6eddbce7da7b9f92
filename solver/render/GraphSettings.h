#pragma once
// The ten files of the settings folder that keep the visualisation settings
// (solver/control/DisplaySettings.h) between loads and runs. The renderer and
// the scalar and vector display dialogs share this codec, so every file is
// read and written from one description of its lines.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Extended.h"
#include "solver/control/DisplaySettings.h"

namespace solver {

enum class TSettingsFile {
    VectorParameters,
    AddVectorParameters,
    ScalTemperature,
    ScalPressure,
    ScalPlotnost,
    ScalAbsolute,
    ScalProection,
    ScalComponent,
    AdditionalPole,
    DifferentScales,
};
constexpr std::array<TSettingsFile, 10> kAllSettingsFiles = {
    TSettingsFile::VectorParameters, TSettingsFile::AddVectorParameters, TSettingsFile::ScalTemperature,
    TSettingsFile::ScalPressure,     TSettingsFile::ScalPlotnost,        TSettingsFile::ScalAbsolute,
    TSettingsFile::ScalProection,    TSettingsFile::ScalComponent,       TSettingsFile::AdditionalPole,
    TSettingsFile::DifferentScales,
};

// "VectorParameters.txt" ...
const char* SettingsFileName(TSettingsFile file);
// The scalar settings file of a draw type (2, 3, 4, 6, 7, 25); none for the
// arrows (1), the cell-type map (5) and unknown codes.
std::optional<TSettingsFile> ScalarSettingsFile(int drawType);
bool IsScalarSettingsFile(TSettingsFile file);

// How a line is written and read.
enum class TLineForm {
    Integer,  // decimal integer
    Real,     // the 23-character scientific form
    Flag,     // "1"/"0"; on reading any other line leaves the flag
    Switch,   // written "1"/"0"; read as a number, on exactly when it is 1
};

// One line of a file bound to the field of a settings record.
struct TLineRef {
    TLineForm form;
    enum class Type { Int, Byte, Color, Real, Bool } type;
    void* field;
};

// The lines of a file, in order, bound to the fields of `settings`.
std::vector<TLineRef> SettingsLines(TSettingsFile file, TDrawSettings& settings);
std::size_t SettingsLineCount(TSettingsFile file);

// Text of a file (CR LF lines) from the settings.
std::string SettingsFileText(TSettingsFile file, const TDrawSettings& settings);
// Reads text in the layout of `file` into the settings. A malformed number
// raises platform::InputError naming the file and line; the lines read
// before it keep their new values. Numbers past the end read as 0.
void ReadSettingsText(TSettingsFile file, std::string text, TDrawSettings& settings, const std::string& name);

// The settings folder of a program: its start folder and the folder named
// like "\SolverParameters\" below it.
std::filesystem::path SettingsFolderOf(const std::filesystem::path& start, std::string folder);

// The file `folder` / name. Reading a missing file raises platform::IOError;
// writing replaces the file atomically (platform::IOError on failure).
void ReadSettingsFile(const std::filesystem::path& folder, TSettingsFile file, TDrawSettings& settings);
void WriteSettingsFile(const std::filesystem::path& folder, TSettingsFile file, const TDrawSettings& settings);

// The per-unit slots and the live values of the current units.
// The unit slot (1..6) the live scale of a draw type belongs to: the
// temperature unit for temperature pictures (2), the pressure unit for
// pressure pictures (3); 0 for the others.
int LiveScaleUnit(int drawType, std::uint8_t temperatureUnit, std::uint8_t pressureUnit);
// Live scale (Scale_Step, MinValue, MaxValue) to the slot of the shown
// quantity's unit: temperature pictures (draw type 2) to the temperature unit,
// pressure pictures (3) to the pressure unit; other draw types change no slot.
void StoreLiveScale(TDrawSettings& s, int drawType, std::uint8_t temperatureUnit, std::uint8_t pressureUnit);
// The slot of the unit to the live scale, the reverse of StoreLiveScale.
void TakeLiveScale(TDrawSettings& s, int drawType, std::uint8_t temperatureUnit, std::uint8_t pressureUnit);
// Live overlay step and isoline range of temperature and pressure to and
// from the slots of the current units; an unknown unit changes nothing.
void StoreLiveOverlayScales(TDrawSettings& s, std::uint8_t temperatureUnit, std::uint8_t pressureUnit);
void TakeLiveOverlayScales(TDrawSettings& s, std::uint8_t temperatureUnit, std::uint8_t pressureUnit);

// Default settings for a fresh settings folder; `file` selects the scalar
// part for a quantity file (the other parts are the same for every file).
TDrawSettings DefaultDrawSettings(TSettingsFile file = TSettingsFile::ScalTemperature);
// Writes default settings files into `folder` (created when missing): only
// the missing ones, or all ten when `replaceAll`. Returns the files written.
std::vector<TSettingsFile> WriteDefaultSettingsFiles(const std::filesystem::path& folder, bool replaceAll = false);

}  // namespace solver
