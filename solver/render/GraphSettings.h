#pragma once
// The visualisation settings of the section renderer and the ten files of
// the settings folder that keep them between loads and runs. The renderer and
// the scalar and vector display dialogs share these records and this codec,
// so every file is read and written from one description of its lines.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Extended.h"

namespace solver {

// Vector colour variables: codes of `Vector_VariableColor` and index of
// their range pair in `TVectorSettings::Variable`.
enum TVectorVariable : int {
    Velosity = 1,
    Temperature = 2,
    Pressure = 3,
    Plotnost = 4,
    Plane_XY = 5,
    Plane_XZ = 6,
    Plane_YZ = 7,
    Axis_X = 8,
    Axis_Y = 9,
    Axis_Z = 10,
    Abs_X = 11,
    Abs_Y = 12,
    Abs_Z = 13,
};
constexpr int kVectorVariableCount = 13;

struct TMinMax {
    Extended Min = 0;
    Extended Max = 0;
};

// One arrow set: the main set (`Vector_...`) or the overlay set
// (`AddVector...`). The first block is the 40 lines of its file.
struct TVectorSettings {
    int Frequency = 0;  // Vector_Frequency / AddVectorFrequency
    Extended Scale = 0;
    Extended MinValue = 0;
    int Frequency_X = 0;
    int Frequency_Y = 0;
    int TypeSetFrequency = 0;
    std::uint8_t Tol = 0;
    std::uint8_t DlinaStrelki = 0;
    int Type_DrawVelosityValue = 0;
    int Type_SetColor = 0;
    int TypeColor = 0;
    platform::TColor Color = 0;
    int VariableColor = 0;
    // [code] for codes 1..13: Vector_Variable_Min_<name>, Vector_Variable_Max_<name>.
    std::array<TMinMax, kVectorVariableCount + 1> Variable{};
    int TypePalitra = 0;

    // Not kept in the files.
    int PhaseMove_X = 0;
    int PhaseMove_Y = 0;
    int RegionMove_X = 0;
    int RegionMove_Y = 0;

    // The 26 range values in file order (minimum, maximum, code 1 to 13).
    std::array<Extended, 2 * kVectorVariableCount> VariablePairs() const;
    void SetVariablePairs(const std::array<Extended, 2 * kVectorVariableCount>& pairs);
};

// Display units: the characters '1'..'6' of `TypeDrawTemperature` and
// `TypeDrawPressure`, as indices 1..6 of the per-unit slots.
enum TDisplayUnit : int { Celciy = 1, Kelvin = 2, Farengeit = 3, PA = 4, KGS = 5, ATM = 6 };
// Index 1..6 of a unit character, 0 for any other byte.
int UnitIndex(std::uint8_t unitCode);
bool IsTemperatureUnit(int unit);
bool IsPressureUnit(int unit);

struct TUnitScale {
    Extended Step = 0;
    Extended MinValue = 0;
    Extended MaxValue = 0;
};

// The per-unit slots (`DifferentScales.txt`): Scale[Celciy] is StepCelciy,
// MinValueCelciy, MaxValueCelciy ... Scale[ATM]; AddScale[Kelvin] is
// AddTemperatureStepKelvin, AddTemperature_IsolinePalitra_MinValueKelvin,
// AddTemperature_IsolinePalitra_MaxValueKelvin; AddScale[PA] the same for
// AddPressure. Index 0 is unused.
struct TUnitScales {
    std::array<TUnitScale, 7> Scale{};
    std::array<TUnitScale, 7> AddScale{};
};

// The scalar picture of one quantity (its `Scal...txt` file, apart from the
// per-unit scales of temperature and pressure).
struct TScalarSettings {
    int TypeOtrisovki = 0;  // 12 colour fill, 13 isolines
    int TypeSetSteps = 0;
    int NumberScale_Steps = 0;
    Extended Scale_Step = 0;
    Extended MinValue = 0;
    Extended MaxValue = 0;
    bool IndividualPalitra = false;
    int TypeScaleIndividualPalitra = 0;
    std::uint8_t IsolineTol = 0;
    int TypeSetIsolineColor = 0;
    platform::TColor IsolineColor = 0;
    int TypeIsolinePalitra = 0;
    Extended IsolineColorMinValue = 0;
    Extended IsolineColorMaxValue = 0;
};

// Isoline style of one overlay quantity: `AddTemperature_IsolineTol` ...
// `AddTemperature_IsolinePalitra_MaxValue`. For temperature and pressure the
// range is the one of the current unit (the per-unit copies are AddScale).
struct TIsolineStyle {
    std::uint8_t IsolineTol = 0;
    int TypeSetIsolineColor = 0;
    platform::TColor IsolineColor = 0;
    int TypeIsolinePalitra = 0;
    Extended IsolinePalitra_MinValue = 0;
    Extended IsolinePalitra_MaxValue = 0;
};

// Overlay numbers (`SetAdditionalIsolineParameters`, order of the style
// blocks in `AdditionalPole.txt`) and the overlay quantity codes.
enum TOverlayNumber : int {
    AddTemperature = 1,
    AddPlotnost = 2,
    AddPressure = 3,
    AddAbsolute = 4,
    AddPlaneXY = 5,
    AddPlaneXZ = 6,
    AddPlaneYZ = 7,
    AddAxisX = 8,
    AddAxisY = 9,
    AddAxisZ = 10,
};
constexpr int kOverlayCount = 10;
// Quantity code (2, 4, 3, 6, 101..106) of an overlay number, 0 for others.
int OverlayCode(int number);
// Overlay number of a quantity code, 0 for others.
int OverlayNumber(int code);

// The overlay drawn over a scalar picture (`AdditionalPole.txt`).
struct TAdditionalSettings {
    bool AdditionalPole = false;
    bool AdditionalVector = false;
    bool AdditionalTemperature = false;
    bool AdditionalPlotnost = false;
    bool AdditionalPressure = false;
    bool AdditionalAbsolute = false;
    bool AdditionalPlaneXY = false;
    bool AdditionalPlaneXZ = false;
    bool AdditionalPlaneYZ = false;
    bool AdditionalAxisX = false;
    bool AdditionalAxisY = false;
    bool AdditionalAxisZ = false;
    // Isoline steps; temperature and pressure in the current unit.
    Extended AddTemperatureStep = 0;
    Extended AddPlotnostStep = 0;
    Extended AddPressureStep = 0;
    Extended AddAbsoluteStep = 0;
    Extended AddPlaneXYStep = 0;
    Extended AddPlaneXZStep = 0;
    Extended AddPlaneYZStep = 0;
    Extended AddAxisXStep = 0;
    Extended AddAxisYStep = 0;
    Extended AddAxisZStep = 0;
    bool AbsoluteAxis = false;
    int AdditionalVectorColor = 0;
    // [number] for overlay numbers 1..10; index 0 unused.
    std::array<TIsolineStyle, kOverlayCount + 1> AddIsoline{};

    // The switch and the step of an overlay number (nullptr for others).
    bool* Switch(int number);
    Extended* Step(int number);
};

// Everything the ten files hold.
struct TDrawSettings : TScalarSettings, TAdditionalSettings, TUnitScales {
    TVectorSettings Vector;     // VectorParameters.txt
    TVectorSettings AddVector;  // AddVectorParameters.txt (frequency, scale and minimum also in AdditionalPole.txt)
};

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
