/*
 * Turns a settings record into the lines of ten text files and back, supplies default values, and
 * moves scales between the live fields and their per-unit slots. SettingsLines binds each line of
 * a layout, in order, to a field; SettingsFileText walks that list to write and ReadSettingsText
 * to read, so a change of layout reaches both. Temperature and pressure scales are stored by slot,
 * so the live values need the Store calls before writing and the Take calls after reading. Some
 * fields appear in more than one file, and the file read last decides them.
 */
#include "solver/render/GraphSettings.h"

#include <system_error>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace solver {

namespace fs = std::filesystem;

const char* SettingsFileName(TSettingsFile file) {
    switch (file) {
        case TSettingsFile::VectorParameters:
            return "VectorParameters.txt";
        case TSettingsFile::AddVectorParameters:
            return "AddVectorParameters.txt";
        case TSettingsFile::ScalTemperature:
            return "ScalTemperature.txt";
        case TSettingsFile::ScalPressure:
            return "ScalPressure.txt";
        case TSettingsFile::ScalPlotnost:
            return "ScalPlotnost.txt";
        case TSettingsFile::ScalAbsolute:
            return "ScalAbsolute.txt";
        case TSettingsFile::ScalProection:
            return "ScalProection.txt";
        case TSettingsFile::ScalComponent:
            return "ScalComponent.txt";
        case TSettingsFile::AdditionalPole:
            return "AdditionalPole.txt";
        case TSettingsFile::DifferentScales:
            return "DifferentScales.txt";
    }
    // Reached only with a value outside the enumeration, since each enumerator returns above.
    return "";
}

// The codes must stay in step with IsScalarDrawType, which accepts the same six. Other codes give
// nullopt, so the result has to be tested before use.
std::optional<TSettingsFile> ScalarSettingsFile(int drawType) {
    switch (drawType) {
        case 2:
            return TSettingsFile::ScalTemperature;
        case 3:
            return TSettingsFile::ScalPressure;
        case 4:
            return TSettingsFile::ScalPlotnost;
        case 6:
            return TSettingsFile::ScalAbsolute;
        case 7:
            return TSettingsFile::ScalProection;
        case 25:
            return TSettingsFile::ScalComponent;
        default:
            return std::nullopt;
    }
}

// True for exactly the six files ScalarSettingsFile can return. SettingsLines handles the same six
// through its default case, so the three have to be kept in agreement.
bool IsScalarSettingsFile(TSettingsFile file) {
    switch (file) {
        case TSettingsFile::ScalTemperature:
        case TSettingsFile::ScalPressure:
        case TSettingsFile::ScalPlotnost:
        case TSettingsFile::ScalAbsolute:
        case TSettingsFile::ScalProection:
        case TSettingsFile::ScalComponent:
            return true;
        default:
            return false;
    }
}

namespace {

// Collects the lines of a layout in order: the one description of each file
// that reading, writing and the line counts all use.
class LineTable {
public:
    // The typed parameters keep a line's form, type tag and untyped pointer in agreement; reading
    // and writing cast the pointer back on the strength of those tags alone.
    void Int(int& f) { Add(TLineForm::Integer, TLineRef::Type::Int, &f); }
    void Byte(std::uint8_t& f) { Add(TLineForm::Integer, TLineRef::Type::Byte, &f); }
    void Color(platform::TColor& f) { Add(TLineForm::Integer, TLineRef::Type::Color, &f); }
    void Real(Extended& f) { Add(TLineForm::Real, TLineRef::Type::Real, &f); }
    // Flag and Switch bind the same type and are written alike, but read differently: a line
    // holding 2 leaves a Flag as it was and turns a Switch off.
    void Flag(bool& f) { Add(TLineForm::Flag, TLineRef::Type::Bool, &f); }
    void Switch(bool& f) { Add(TLineForm::Switch, TLineRef::Type::Bool, &f); }
    // Moves the list out, so a table is good for one Take.
    std::vector<TLineRef> Take() { return std::move(lines_); }

private:
    void Add(TLineForm form, TLineRef::Type type, void* field) { lines_.push_back({form, type, field}); }
    std::vector<TLineRef> lines_;
};

// Main and overlay arrows share this layout. The files hold no field names, so the order of these
// calls is the file format: swapping two of them would load existing files into the wrong fields.
// The same holds for the other layout functions.
void VectorLines(LineTable& t, TVectorSettings& v) {
    t.Int(v.Frequency);
    t.Real(v.Scale);
    t.Real(v.MinValue);
    t.Int(v.Frequency_X);
    t.Int(v.Frequency_Y);
    t.Int(v.TypeSetFrequency);
    t.Byte(v.Tol);
    t.Byte(v.DlinaStrelki);
    t.Int(v.Type_DrawVelosityValue);
    t.Int(v.Type_SetColor);
    t.Int(v.TypeColor);
    t.Color(v.Color);
    t.Int(v.VariableColor);
    // Variable codes start at 1; entry 0 of the array is not stored.
    for (int code = 1; code <= kVectorVariableCount; ++code) {
        t.Real(v.Variable[static_cast<std::size_t>(code)].Min);
        t.Real(v.Variable[static_cast<std::size_t>(code)].Max);
    }
    t.Int(v.TypePalitra);
}

void UnitTriple(LineTable& t, TUnitScale& u) {
    t.Real(u.Step);
    t.Real(u.MinValue);
    t.Real(u.MaxValue);
}

// Gives 36 lines: six units with three numbers each, first for Scale and then for AddScale. The
// temperature, pressure and overlay files hold parts of the same slots.
void DifferentScalesLines(LineTable& t, TUnitScales& s) {
    for (int u = Celciy; u <= ATM; ++u) UnitTriple(t, s.Scale[static_cast<std::size_t>(u)]);
    for (int u = Celciy; u <= ATM; ++u) UnitTriple(t, s.AddScale[static_cast<std::size_t>(u)]);
}

// Temperature and pressure get 20 lines (2 + 1 + 9 + 8), the other scalar files 14 (2 + 4 + 8).
void ScalarLines(LineTable& t, TSettingsFile file, TDrawSettings& s) {
    t.Int(s.TypeOtrisovki);
    t.Int(s.TypeSetSteps);
    // Scale_Step, MinValue and MaxValue are not among the lines of this branch. Live values reach
    // the file only if StoreLiveScale has put them in a slot, and come back only through
    // TakeLiveScale.
    if (file == TSettingsFile::ScalTemperature || file == TSettingsFile::ScalPressure) {
        // The two per-unit files: level count first, then a scale per unit.
        t.Int(s.NumberScale_Steps);
        // Each quantity owns three consecutive units: Celciy to Farengeit for temperature, PA to
        // ATM for pressure.
        const int first = file == TSettingsFile::ScalTemperature ? Celciy : PA;
        for (int u = first; u < first + 3; ++u) UnitTriple(t, s.Scale[static_cast<std::size_t>(u)]);
    } else {
        t.Real(s.Scale_Step);
        t.Int(s.NumberScale_Steps);
        t.Real(s.MinValue);
        t.Real(s.MaxValue);
    }
    t.Flag(s.IndividualPalitra);
    t.Int(s.TypeScaleIndividualPalitra);
    t.Byte(s.IsolineTol);
    t.Int(s.TypeSetIsolineColor);
    t.Color(s.IsolineColor);
    t.Int(s.TypeIsolinePalitra);
    t.Real(s.IsolineColorMinValue);
    t.Real(s.IsolineColorMaxValue);
}

// The four style lines that stand before the palette range of each overlay quantity.
void IsolineStyleHead(LineTable& t, TIsolineStyle& st) {
    t.Byte(st.IsolineTol);
    t.Int(st.TypeSetIsolineColor);
    t.Color(st.IsolineColor);
    t.Int(st.TypeIsolinePalitra);
}

// Switches and steps come first, then one isoline style per quantity. Frequency, Scale and
// MinValue of AddVector are also lines of the AddVectorParameters file, so whichever of the two is
// read later sets them.
void AdditionalPoleLines(LineTable& t, TDrawSettings& s) {
    t.Switch(s.AdditionalPole);
    t.Switch(s.AdditionalVector);
    t.Int(s.AddVector.Frequency);
    t.Real(s.AddVector.Scale);
    t.Real(s.AddVector.MinValue);
    t.Switch(s.AdditionalTemperature);
    // The step is kept per unit; AddTemperatureStep itself is not stored and is refreshed by
    // TakeLiveOverlayScales. Pressure below works the same way with AddPressureStep.
    for (int u = Celciy; u <= Farengeit; ++u) t.Real(s.AddScale[static_cast<std::size_t>(u)].Step);
    t.Switch(s.AdditionalPlotnost);
    t.Real(s.AddPlotnostStep);
    t.Switch(s.AdditionalPressure);
    for (int u = PA; u <= ATM; ++u) t.Real(s.AddScale[static_cast<std::size_t>(u)].Step);
    // Switch(n) and Step(n) must both give a field for each code in this range, as the results are
    // dereferenced at once.
    for (int n = AddAbsolute; n <= AddAxisZ; ++n) {
        t.Switch(*s.Switch(n));
        t.Real(*s.Step(n));
    }
    t.Switch(s.AbsoluteAxis);
    t.Int(s.AdditionalVectorColor);
    for (int n = AddTemperature; n <= AddAxisZ; ++n) {
        TIsolineStyle& st = s.AddIsoline[static_cast<std::size_t>(n)];
        IsolineStyleHead(t, st);
        // These two quantities take ten lines (4 of style, 6 of range), the others six (4 + 2).
        if (n == AddTemperature || n == AddPressure) {
            // The palette range of each unit.
            const int first = n == AddTemperature ? Celciy : PA;
            for (int u = first; u < first + 3; ++u) {
                t.Real(s.AddScale[static_cast<std::size_t>(u)].MinValue);
                t.Real(s.AddScale[static_cast<std::size_t>(u)].MaxValue);
            }
        } else {
            t.Real(st.IsolinePalitra_MinValue);
            t.Real(st.IsolinePalitra_MaxValue);
        }
    }
}

std::string Quoted(const std::string& s) { return "«" + s + "»"; }

}  // namespace

// The result points into `settings`, so it can be used only while that record lives and stays in
// place.
std::vector<TLineRef> SettingsLines(TSettingsFile file, TDrawSettings& settings) {
    LineTable t;
    switch (file) {
        case TSettingsFile::VectorParameters:
            VectorLines(t, settings.Vector);
            break;
        case TSettingsFile::AddVectorParameters:
            VectorLines(t, settings.AddVector);
            break;
        case TSettingsFile::AdditionalPole:
            AdditionalPoleLines(t, settings);
            break;
        case TSettingsFile::DifferentScales:
            DifferentScalesLines(t, settings);
            break;
        // The scalar files; ScalarLines looks at `file` again to tell the per-unit ones from the
        // rest.
        default:
            ScalarLines(t, file, settings);
            break;
    }
    return t.Take();
}

// Builds the real list on a throwaway record, so the count follows the layout. The pointers end
// with `scratch`; only the size is returned.
std::size_t SettingsLineCount(TSettingsFile file) {
    TDrawSettings scratch;
    return SettingsLines(file, scratch).size();
}

// Chooses by field type and not by form, because the Integer form covers three storage types, each
// needing its own cast.
std::string SettingsFileText(TSettingsFile file, const TDrawSettings& settings) {
    // The table binds to mutable fields; writing only reads through it.
    TDrawSettings copy = settings;
    platform::TextWriter w;
    for (const TLineRef& line : SettingsLines(file, copy)) {
        switch (line.type) {
            case TLineRef::Type::Int:
                w.WriteInt(*static_cast<int*>(line.field));
                break;
            case TLineRef::Type::Byte:
                w.WriteInt(*static_cast<std::uint8_t*>(line.field));
                break;
            case TLineRef::Type::Color:
                // A colour is its 32-bit value; system colours stay negative.
                w.WriteInt(static_cast<std::int32_t>(*static_cast<platform::TColor*>(line.field)));
                break;
            case TLineRef::Type::Real:
                w.WriteReal(*static_cast<Extended*>(line.field));
                break;
            case TLineRef::Type::Bool:
                w.WriteBoolLine(*static_cast<bool*>(line.field));
                break;
        }
    }
    return w.Text();
}

// Chooses by form, since Flag and Switch share one type but read differently. Fields that the
// layout does not name keep their values, so several files can be loaded into one record in turn.
void ReadSettingsText(TSettingsFile file, std::string text, TDrawSettings& settings, const std::string& name) {
    platform::TextReader r = platform::TextReader::FromText(std::move(text), name);
    for (const TLineRef& line : SettingsLines(file, settings)) {
        switch (line.form) {
            case TLineForm::Integer: {
                const int v = r.ReadInt();
                // A colour goes back through the unsigned type, which restores the bits of a
                // negative number: -2147483643 becomes 0x80000005.
                if (line.type == TLineRef::Type::Byte)
                    *static_cast<std::uint8_t*>(line.field) = static_cast<std::uint8_t>(v);
                else if (line.type == TLineRef::Type::Color)
                    *static_cast<platform::TColor*>(line.field) =
                        static_cast<platform::TColor>(static_cast<std::uint32_t>(v));
                else
                    *static_cast<int*>(line.field) = v;
                break;
            }
            case TLineForm::Real:
                // Scales and steps no dialog lets be infinite.
                *static_cast<Extended*>(line.field) = r.ReadFiniteReal("число");
                break;
            case TLineForm::Flag:
                r.ReadBoolLine(*static_cast<bool*>(line.field));
                break;
            case TLineForm::Switch:
                *static_cast<bool*>(line.field) = r.ReadInt() == 1;
                break;
        }
    }
}

void ReadSettingsFile(const fs::path& folder, TSettingsFile file, TDrawSettings& settings) {
    const fs::path path = folder / SettingsFileName(file);
    // With an error code the query does not throw a filesystem error; a failed one gives false and
    // ends in the same IOError as a missing file.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        throw platform::IOError("Не найден файл настроек отображения " + Quoted(path.string()));
    ReadSettingsText(file, platform::ReadFileBytes(path), settings, path.string());
}

// The whole text is built before the save begins, so an exception while formatting leaves the
// existing file untouched.
void WriteSettingsFile(const fs::path& folder, TSettingsFile file, const TDrawSettings& settings) {
    platform::SaveFileAtomically(folder / SettingsFileName(file), SettingsFileText(file, settings));
}

// A unit that does not belong to the shown quantity also gives 0, which StoreLiveScale and
// TakeLiveScale take as nothing to do.
int LiveScaleUnit(int drawType, std::uint8_t temperatureUnit, std::uint8_t pressureUnit) {
    const int t = UnitIndex(temperatureUnit);
    const int p = UnitIndex(pressureUnit);
    if (drawType == 2 && IsTemperatureUnit(t)) return t;
    if (drawType == 3 && IsPressureUnit(p)) return p;
    return 0;
}

// To change units, call this with the old unit and then TakeLiveScale with the new one. Nothing is
// converted: with the default slots, going from Celciy to Kelvin replaces 10, 0, 100 by 10, 273,
// 373.
void StoreLiveScale(TDrawSettings& s, int drawType, std::uint8_t temperatureUnit, std::uint8_t pressureUnit) {
    const int unit = LiveScaleUnit(drawType, temperatureUnit, pressureUnit);
    if (unit == 0) return;
    // The values must stand in the order Step, MinValue, MaxValue.
    s.Scale[static_cast<std::size_t>(unit)] = {s.Scale_Step, s.MinValue, s.MaxValue};
}

// Leaves IsolineColorMinValue and IsolineColorMaxValue alone; they are a separate range that does
// not follow the unit.
void TakeLiveScale(TDrawSettings& s, int drawType, std::uint8_t temperatureUnit, std::uint8_t pressureUnit) {
    const int unit = LiveScaleUnit(drawType, temperatureUnit, pressureUnit);
    if (unit == 0) return;
    const TUnitScale& slot = s.Scale[static_cast<std::size_t>(unit)];
    s.Scale_Step = slot.Step;
    s.MinValue = slot.MinValue;
    s.MaxValue = slot.MaxValue;
}

namespace {
// The live overlay step and range of temperature or pressure and its slot.
struct OverlayLive {
    Extended* step;
    TIsolineStyle* style;
    TUnitScale* slot;
};

// Pairs the live fields with their slots once for both directions, so storing and taking cannot
// disagree. The slot is null when the unit is not one of the quantity's own. The two units are
// checked apart, so an unknown pressure unit does not hold back temperature.
std::array<OverlayLive, 2> OverlayPairs(TDrawSettings& s, std::uint8_t temperatureUnit, std::uint8_t pressureUnit) {
    const int t = UnitIndex(temperatureUnit);
    const int p = UnitIndex(pressureUnit);
    return {OverlayLive{&s.AddTemperatureStep, &s.AddIsoline[AddTemperature],
                        IsTemperatureUnit(t) ? &s.AddScale[static_cast<std::size_t>(t)] : nullptr},
            OverlayLive{&s.AddPressureStep, &s.AddIsoline[AddPressure],
                        IsPressureUnit(p) ? &s.AddScale[static_cast<std::size_t>(p)] : nullptr}};
}
}  // namespace

void StoreLiveOverlayScales(TDrawSettings& s, std::uint8_t temperatureUnit, std::uint8_t pressureUnit) {
    for (const OverlayLive& o : OverlayPairs(s, temperatureUnit, pressureUnit))
        if (o.slot) *o.slot = {*o.step, o.style->IsolinePalitra_MinValue, o.style->IsolinePalitra_MaxValue};
}

void TakeLiveOverlayScales(TDrawSettings& s, std::uint8_t temperatureUnit, std::uint8_t pressureUnit) {
    // The const covers the pointers and not what they point to, so the writes below reach `s`.
    for (const OverlayLive& o : OverlayPairs(s, temperatureUnit, pressureUnit)) {
        if (!o.slot) continue;
        *o.step = o.slot->Step;
        o.style->IsolinePalitra_MinValue = o.slot->MinValue;
        o.style->IsolinePalitra_MaxValue = o.slot->MaxValue;
    }
}

namespace {

// One number feeds the common frequency and both per-axis ones; the main arrows get 1 and the
// overlay arrows 2.
TVectorSettings DefaultVectors(int frequency) {
    TVectorSettings v;
    v.Frequency = frequency;
    v.Scale = 1;
    v.MinValue = 0;
    v.Frequency_X = frequency;
    v.Frequency_Y = frequency;
    v.TypeSetFrequency = 1;
    v.Tol = 1;
    v.DlinaStrelki = 2;
    v.Type_DrawVelosityValue = 1;
    v.Type_SetColor = 1;
    v.TypeColor = 1;
    v.Color = platform::clBlack;
    v.VariableColor = Velosity;
    v.Variable[Velosity] = {0, 10};
    v.Variable[Temperature] = {273, 373};  // kelvin, the starting unit
    v.Variable[Pressure] = {90000, 110000};
    v.Variable[Plotnost] = {0.5, 1.5};
    for (int code = Plane_XY; code <= Plane_YZ; ++code) v.Variable[static_cast<std::size_t>(code)] = {0, 10};
    // Components carry a sign, so their range lies around zero; in-plane speeds and moduli start
    // at 0.
    for (int code = Axis_X; code <= Axis_Z; ++code) v.Variable[static_cast<std::size_t>(code)] = {-10, 10};
    for (int code = Abs_X; code <= Abs_Z; ++code) v.Variable[static_cast<std::size_t>(code)] = {0, 10};
    v.TypePalitra = 63;
    return v;
}

}  // namespace

// The order of the steps matters: unit slots first, then the live scale taken from them, then the
// values copied from the live scale.
TDrawSettings DefaultDrawSettings(TSettingsFile file) {
    TDrawSettings s;
    s.Vector = DefaultVectors(1);
    s.AddVector = DefaultVectors(2);

    s.Scale[Celciy] = {10, 0, 100};
    s.Scale[Kelvin] = {10, 273, 373};
    // The Celciy scale converted: a step of 10 becomes 10 * 1.8 = 18, 0 becomes 32 and 100 becomes
    // 212.
    s.Scale[Farengeit] = {18, 32, 212};
    s.Scale[PA] = {2000, 90000, 110000};
    s.Scale[KGS] = {0.02, 0.9, 1.1};
    s.Scale[ATM] = {0.02, 0.9, 1.1};
    s.AddScale[Celciy] = {25, 0, 100};
    s.AddScale[Kelvin] = {25, 273, 373};
    s.AddScale[Farengeit] = {45, 32, 212};
    s.AddScale[PA] = {25000, 90000, 110000};
    s.AddScale[KGS] = {0.25, 0.9, 1.1};
    s.AddScale[ATM] = {0.25, 0.9, 1.1};

    s.TypeOtrisovki = 12;
    s.TypeSetSteps = 1;
    s.NumberScale_Steps = 10;
    switch (file) {
        case TSettingsFile::ScalPressure:
            TakeLiveScale(s, 3, '2', '4');
            break;
        case TSettingsFile::ScalPlotnost:
            s.Scale_Step = 0.1;
            s.MinValue = 0.5;
            s.MaxValue = 1.5;
            break;
        case TSettingsFile::ScalAbsolute:
        case TSettingsFile::ScalProection:
            s.Scale_Step = 1;
            s.MinValue = 0;
            s.MaxValue = 10;
            break;
        case TSettingsFile::ScalComponent:
            s.Scale_Step = 2;
            s.MinValue = -10;
            s.MaxValue = 10;
            break;
        // The temperature file, and the four files that belong to no single scalar quantity.
        default:
            TakeLiveScale(s, 2, '2', '4');
            break;
    }
    s.IndividualPalitra = false;
    s.TypeScaleIndividualPalitra = 63;
    s.IsolineTol = 1;
    s.TypeSetIsolineColor = 1;
    s.IsolineColor = platform::clBlack;
    s.TypeIsolinePalitra = 63;
    // Has to follow the switch, as it copies the range chosen there, such as 0.5 to 1.5 for
    // ScalPlotnost.
    s.IsolineColorMinValue = s.MinValue;
    s.IsolineColorMaxValue = s.MaxValue;

    s.AddPlotnostStep = 0.2;
    s.AddAbsoluteStep = 1;
    s.AddPlaneXYStep = s.AddPlaneXZStep = s.AddPlaneYZStep = 1;
    s.AddAxisXStep = s.AddAxisYStep = s.AddAxisZStep = 1;
    s.AdditionalVectorColor = 2;  // white
    // Isoline styles stay at thickness 0: "never set", filled in by the dialog.
    TakeLiveOverlayScales(s, '2', '4');
    return s;
}

// A failed write ends the loop with an exception: files written before it stay, but the caller
// gets no list of them.
std::vector<TSettingsFile> WriteDefaultSettingsFiles(const fs::path& folder, bool replaceAll) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        throw platform::IOError("Не удалось создать папку настроек " + Quoted(folder.string()) + ": " + ec.message());
    std::vector<TSettingsFile> written;
    for (TSettingsFile file : kAllSettingsFiles) {
        // On a failed query `exists` gives false, so a file whose state cannot be read counts as
        // missing and is written.
        if (!replaceAll && fs::exists(folder / SettingsFileName(file), ec)) continue;
        WriteSettingsFile(folder, file, DefaultDrawSettings(file));
        written.push_back(file);
    }
    return written;
}

std::filesystem::path SettingsFolderOf(const std::filesystem::path& start, std::string rel) {
    const auto isSep = [](char c) { return c == '\\' || c == '/'; };
    while (!rel.empty() && isSep(rel.front())) rel.erase(rel.begin());
    while (!rel.empty() && isSep(rel.back())) rel.pop_back();
    // Leading separators had to go because joining a rooted path would discard `start`.
    // "\SolverParameters\" arrives here as "SolverParameters".
    return start / platform::FromStoredPath(rel);
}

}  // namespace solver
