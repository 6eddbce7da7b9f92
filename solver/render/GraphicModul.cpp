/*
 * Keeps the state behind a drawn section: which section is built, the display units, the colour
 * scale, arrows and overlays, and their settings files. Setters copy a group of settings and pass
 * the fields to Know; on saving, Held picks the values that replace those read from the file. The
 * range methods filter cells by the quantity they carry, measure minimum and maximum, widen a
 * collapsed range, and store it as the scalar scale or as an arrow variable's range. The Normalize
 * methods then place values on those ranges as fractions from 0 to 1. Draw types, units and
 * variables are plain number codes shared by these steps.
 */
#include "solver/render/GraphicModul.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace solver {

namespace fs = std::filesystem;

namespace {
// Rotation of the arrow heads: 20 degrees.
constexpr Extended kHeadAngle = 0.3490658503988659;
}  // namespace

// Opens a range narrower than width, so that later divisions by its length have something to work
// with. A range at least that wide is left alone. Otherwise the ends go 10 percent either side of
// the middle: 50..50 becomes 45..55. A middle within 1e-8 of zero would give no width that way, so
// it becomes 0..10.
void SettleCollapsedRange(Extended& mn, Extended& mx, Extended width) {
    if (std::fabs(mx - mn) >= width) return;
    const Extended m = (mx + mn) / 2;
    if (std::fabs(m) < 1e-8) {
        mn = 0;
        mx = 10;
        return;
    }
    // Ordered, so that a negative middle keeps the minimum below the maximum.
    mn = std::min(0.9 * m, 1.1 * m);
    // For a middle of -50 the products are -45 and -55; taking min and max gives -55..-45 instead
    // of a reversed range.
    mx = std::max(0.9 * m, 1.1 * m);
}

// Sets the starting values, then records them as the baseline that the saving code compares
// against.
TGraphSection::TGraphSection(IGraphView& view) : view_(view) {
    TypeOtrisovki = 12;
    Vector.Frequency = 1;
    Vector.Scale = 1.0;
    // Row by row these are the rotations by plus and minus 20 degrees, one for each side of an
    // arrow head. With cos 0.940 and sin 0.342, Povmatr is {0.940, 0.342, -0.342, 0.940}, and
    // Povmatr2 has the signs of the sines exchanged.
    Povmatr = {std::cos(kHeadAngle), std::sin(kHeadAngle), -std::sin(kHeadAngle), std::cos(kHeadAngle)};
    Povmatr2 = {std::cos(-kHeadAngle), std::sin(-kHeadAngle), -std::sin(-kHeadAngle), std::cos(-kHeadAngle)};
    InitializeBitMap();
    ClearPointsVolumes();
    // Must stay last. The snapshot has to include the draw settings assigned above, or they would
    // look like changes made after creation. Only the TDrawSettings part of the object is copied.
    atCreation_ = static_cast<const TDrawSettings&>(*this);
}

// Changes the temperature unit and hands the numbers expressed in the old unit to Forget. Choosing
// the current unit again returns early, so that it does not discard anything.
void TGraphSection::SetTypeDrawTemperature(std::uint8_t unit) {
    if (unit == TypeDrawTemperature) return;
    TypeDrawTemperature = unit;
    const TIsolineStyle& s = AddIsoline[AddTemperature];
    Forget(AddTemperatureStep, s.IsolinePalitra_MinValue, s.IsolinePalitra_MaxValue);
    // The live scale is in temperature units only while temperature is the shown quantity. For
    // another draw type it belongs to something else and must survive the change.
    if (DrawType == 2) Forget(Scale_Step, MinValue, MaxValue);
}

// Mirrors SetTypeDrawTemperature for pressure: the overlay step and isoline range go to Forget,
// and the live scale joins them only when pressure is shown.
void TGraphSection::SetTypeDrawPressure(std::uint8_t unit) {
    if (unit == TypeDrawPressure) return;
    TypeDrawPressure = unit;
    const TIsolineStyle& s = AddIsoline[AddPressure];
    Forget(AddPressureStep, s.IsolinePalitra_MinValue, s.IsolinePalitra_MaxValue);
    if (DrawType == 3) Forget(Scale_Step, MinValue, MaxValue);
}

// ---------------------------------------------------------------- state

void TGraphSection::SetTypeProection(int value) {
    TpPrc = value;
    ComputeProjection(NumX, NumY);
}

void TGraphSection::SavePicture(const fs::path& fileName) const { platform::SaveBitmapFile(b1, fileName); }

// Besides dropping both images this puts the wall and empty-cell colours back to their starting
// values, so a call after SetColorWallParameters discards what that method set.
void TGraphSection::InitializeBitMap() {
    b1 = QImage();
    b2 = QImage();
    TypeDrawTemperatureWall = 1;
    TypeDrawSolidWall = 1;
    ColorSolidWall = 0;
    ColorNoneCell = 1;
}

// Builds the legend text from the draw type, with the unit suffix for temperature and pressure.
// Units are digit characters, not numbers: DrawType 2 with unit '2' gives the temperature caption
// ending in "K". An unknown unit, projection or component leaves the caption empty.
std::string TGraphSection::GetQuantityCaption() const {
    std::string caption;
    const char* t = nullptr;  // unit suffix of the current temperature unit
    switch (TypeDrawTemperature) {
        case '1':
            t = "C";
            break;
        case '2':
            t = "K";
            break;
        case '3':
            t = "F";
            break;
    }
    const char* p = nullptr;
    switch (TypeDrawPressure) {
        case '4':
            p = "Па";
            break;
        case '5':
            p = "кгс/см2";
            break;
        case '6':
            p = "атм";
            break;
    }
    if (DrawType == 2 && t) caption = std::string("Температура, ") + t;
    if (DrawType == 3 && p) caption = std::string("Давление, ") + p;
    if (DrawType == 4) caption = "Плотность, кг/м3";
    if (DrawType == 6) caption = "Модуль скорости, м/с";
    if (DrawType == 7) {
        switch (TypeProection()) {
            case 29:
                caption = "Проекция скорости на плоскость XY, м/с";
                break;
            case 30:
                caption = "Проекция скорости на плоскость XZ, м/с";
                break;
            case 31:
                caption = "Проекция скорости на плоскость YX, м/с";
                break;
        }
    }
    if (DrawType == 25) {
        switch (TypeComponent) {
            case 26:
                caption = "Проекция скорости на ось X, м/с";
                break;
            case 27:
                caption = "Проекция скорости на ось Y, м/с";
                break;
            case 28:
                caption = "Проекция скорости на ось Z, м/с";
                break;
        }
    }
    if (DrawType == 1) {
        // Indexed by the colour variable. Entries 0, 2 and 3 are null: 0 is no variable, while
        // temperature and pressure need a unit suffix and get their text from the two lines that
        // follow. The null check below keeps the table from overwriting that text.
        static const char* const kArrowCaptions[kVectorVariableCount + 1] = {
            nullptr,
            "Цвет векторов по модулю скорости, м/с",
            nullptr,
            nullptr,
            "Цвет векторов по модулю плотности, кг/м3",
            "Цвет векторов по проекции скорости на плоскость XY, м/с",
            "Цвет векторов по проекции скорости на плоскость XZ,, м/с",
            "Цвет векторов по проекции скорости на плоскость YZ, м/с",
            "Цвет векторов по проекции скорости на ось X, м/с",
            "Цвет векторов по проекции скорости на ось Y, м/с",
            "Цвет векторов по проекции скорости на ось Z, м/с",
            "Цвет векторов по проекции модуля скорости на ось X, м/с",
            "Цвет векторов по проекции модуля скорости на ось Y, м/с",
            "Цвет векторов по проекции модуля скорости на ось Z, м/с",
        };
        const int v = Vector.VariableColor;
        if (v == Temperature && t) caption = std::string("Цвет векторов по температуре, ") + t;
        if (v == Pressure && p) caption = std::string("Цвет векторов по давлению, ") + p;
        if (v >= 1 && v <= kVectorVariableCount && kArrowCaptions[v]) caption = kArrowCaptions[v];
    }
    return caption;
}

// Fits the scale to the section the first time a quantity is drawn, then saves it. Each quantity
// has its own flag, except that draw types 6 and 7 share one, so drawing either of them uses up
// the first drawing of both.
void TGraphSection::AutoScaleFirstDrawing() {
    bool* flag = nullptr;
    switch (DrawType) {
        case 2:
            flag = &FirstTemperatureDrawing;
            break;
        case 3:
            flag = &FirstPressureDrawing;
            break;
        case 4:
            flag = &FirstPlotnostDrawing;
            break;
        case 6:
        case 7:
            flag = &FirstVelocityDrawing;
            break;
        case 25:
            flag = &FirstAxisProectionDrawing;
            break;
        default:
            return;
    }
    // The flag is cleared before the option is tested. A first drawing made with automatic scaling
    // off therefore still counts, and turning the option on later does not rescale that quantity.
    if (!*flag) return;
    *flag = false;
    if (AutoFirstScale != 1) return;
    // The range must be set before the save below, which writes the live scale to the files.
    SetMinMaxValueSection();
    // A settings folder that cannot be written must not stop the picture.
    try {
        SaveParameters();
    } catch (const platform::RuntimeError& e) {
        platform::ShowError(e.what());
    }
}

// Stores a probe window with its corners put in order, so that x1 <= x2 and y1 <= y2 whichever way
// it was dragged: x from 40 to 10 is kept as 10 to 40. NumRegion returns the 1-based number that
// DeletePointVolume expects.
void TGraphSection::AddPointVolume(int x1, int y1, int x2, int y2, int Sect, int SectNum, int& NumRegion) {
    TPointVolume mark{x1, y1, x2, y2, Sect, SectNum, true};
    if (mark.x1 > mark.x2) std::swap(mark.x1, mark.x2);
    if (mark.y1 > mark.y2) std::swap(mark.y1, mark.y2);
    // The list grows: every probe window gets its own number, never reused.
    PointsVolumeArray.push_back(mark);
    NumRegion = NumberPointsVolumes();
}

// Only switches the mark off. Erasing it would shift the later entries and make the numbers
// already handed out point to other windows. A number outside the list is ignored without
// redrawing.
void TGraphSection::DeletePointVolume(int NumRegion) {
    if (NumRegion < 1 || NumRegion > NumberPointsVolumes()) return;
    PointsVolumeArray[static_cast<std::size_t>(NumRegion - 1)].Active = false;
    DrawPicture(true);
}

void TGraphSection::ClearPointsVolumes() { PointsVolumeArray.clear(); }

fs::path TGraphSection::SettingsFolder() const { return SettingsFolderOf(StartPath, PathToProgramFiles); }

// ---------------------------------------------------------------- picture

int TGraphSection::ReadSectionNumber(int section) const {
    const std::int64_t n = platform::StrToInt(view_.SectionNumberText(section));
    // The text is parsed as a 64-bit number, so it is limited before the cast. An entry of
    // 3000000000 becomes the largest int instead of wrapping to a negative number.
    return static_cast<int>(
        std::clamp<std::int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Brings the section in line with the requested one. Codes 8, 9 and 10 are the sections across X,
// Y and Z, and 11 is the polyline. A changed kind or CreateAllSections forces a build; otherwise
// only a changed section number does.
void TGraphSection::UpdateSection() {
    const auto build = [this](int section) {
        switch (section) {
            case 8:
                BuildSectionX();
                break;
            case 9:
                BuildSectionY();
                break;
            case 10:
                BuildSectionZ();
                break;
            default:
                return;
        }
        // Reached only after one of the three builders has run; the default branch leaves the
        // lambda before it.
        DrawOrientationSketch();
    };
    if (NewSection != Section || CreateAllSections) {
        // Read the number before changing anything: a bad field leaves the
        // section as it was.
        const int number = NewSection >= 8 && NewSection <= 10 ? ReadSectionNumber(NewSection) : SectionNum;
        Section = NewSection;
        if (Section == 11) {
            FillPolylineSection();
        } else if (Section >= 8 && Section <= 10) {
            SectionNum = number;
            build(Section);
        }
    } else if (Section >= 8 && Section <= 10) {
        // Same kind of section as before: the number is compared first, so that an unchanged field
        // costs no rebuild. A polyline never gets here, and without CreateAllSections it is not
        // refilled.
        const int number = ReadSectionNumber(Section);
        if (number != SectionNum) {
            SectionNum = number;
            build(Section);
        }
    }
}

// ---------------------------------------------------------------- settings files

void TGraphSection::WriteMergedSettings(TSettingsFile file) {
    const fs::path folder = SettingsFolder();
    // What the renderer does not hold comes from the file it replaces; where
    // that file is missing or damaged, from the defaults.
    TDrawSettings merged = DefaultDrawSettings(file);
    try {
        ReadSettingsFile(folder, file, merged);
    } catch (const platform::RuntimeError&) {}
    TDrawSettings initial = atCreation_;
    // The three lists come from the same function for the same file and are matched by index
    // below, so their order must not depend on the values. Their entries point into this object,
    // merged and initial, which must stay alive until the loop ends.
    const std::vector<TLineRef> mine = SettingsLines(file, *this);
    const std::vector<TLineRef> target = SettingsLines(file, merged);
    const std::vector<TLineRef> atCreation = SettingsLines(file, initial);
    for (std::size_t n = 0; n < mine.size(); ++n) {
        // A value that is not held is skipped, so merged keeps what came from the file or the
        // defaults.
        if (!Held(mine[n], atCreation[n])) continue;
        // The fields are untyped pointers, so the type tag of the line chooses the cast. A new
        // line type needs a case here and in Held, or its values are silently left out.
        switch (mine[n].type) {
            case TLineRef::Type::Int:
                *static_cast<int*>(target[n].field) = *static_cast<int*>(mine[n].field);
                break;
            case TLineRef::Type::Byte:
                *static_cast<std::uint8_t*>(target[n].field) = *static_cast<std::uint8_t*>(mine[n].field);
                break;
            case TLineRef::Type::Color:
                *static_cast<platform::TColor*>(target[n].field) = *static_cast<platform::TColor*>(mine[n].field);
                break;
            case TLineRef::Type::Real:
                *static_cast<Extended*>(target[n].field) = *static_cast<Extended*>(mine[n].field);
                break;
            case TLineRef::Type::Bool:
                *static_cast<bool*>(target[n].field) = *static_cast<bool*>(mine[n].field);
                break;
        }
    }
    WriteSettingsFile(folder, file, merged);
}

// Turns the untyped line into a typed comparison by passing references to the real fields on to
// the matching overload. Only the tag of mine is looked at, so both arguments must describe the
// same line.
bool TGraphSection::Held(const TLineRef& mine, const TLineRef& atCreation) const {
    switch (mine.type) {
        case TLineRef::Type::Int:
            return Held(*static_cast<const int*>(mine.field), *static_cast<const int*>(atCreation.field));
        case TLineRef::Type::Byte:
            return Held(*static_cast<const std::uint8_t*>(mine.field),
                        *static_cast<const std::uint8_t*>(atCreation.field));
        case TLineRef::Type::Color:
            return Held(*static_cast<const platform::TColor*>(mine.field),
                        *static_cast<const platform::TColor*>(atCreation.field));
        case TLineRef::Type::Real:
            return Held(*static_cast<const Extended*>(mine.field), *static_cast<const Extended*>(atCreation.field));
        case TLineRef::Type::Bool:
            return Held(*static_cast<const bool*>(mine.field), *static_cast<const bool*>(atCreation.field));
    }
    // An unknown type counts as not held, which leaves the line in the file as it is.
    return false;
}

// Copies the live scale and overlay ranges into the slots of their current units, value by value,
// so that an unheld step does not stop a held minimum from being stored. SaveParameters must load
// the unit tables first.
void TGraphSection::StoreKnownLiveValues() {
    // The live scale belongs to the unit of the quantity shown.
    const int tUnit = UnitIndex(TypeDrawTemperature);
    const int pUnit = UnitIndex(TypeDrawPressure);
    const int unit = LiveScaleUnit(DrawType, TypeDrawTemperature, TypeDrawPressure);
    const TDrawSettings& was = atCreation_;
    // Unit 0 means the shown quantity has no per-unit scale, so there is no slot to fill.
    if (unit != 0) {
        TUnitScale& slot = Scale[static_cast<std::size_t>(unit)];
        if (Held(Scale_Step, was.Scale_Step)) slot.Step = Scale_Step;
        if (Held(MinValue, was.MinValue)) slot.MinValue = MinValue;
        if (Held(MaxValue, was.MaxValue)) slot.MaxValue = MaxValue;
    }
    // The overlay step and isoline range of temperature and pressure.
    struct Live {
        int unit;
        const Extended& step;
        const Extended& stepWas;
        const TIsolineStyle& style;
        const TIsolineStyle& styleWas;
    };
    // A unit code that is not of the expected kind becomes 0 and is skipped below; without this a
    // temperature step could land in a pressure slot.
    const Live lives[] = {{IsTemperatureUnit(tUnit) ? tUnit : 0, AddTemperatureStep, was.AddTemperatureStep,
                           AddIsoline[AddTemperature], was.AddIsoline[AddTemperature]},
                          {IsPressureUnit(pUnit) ? pUnit : 0, AddPressureStep, was.AddPressureStep,
                           AddIsoline[AddPressure], was.AddIsoline[AddPressure]}};
    for (const Live& l : lives) {
        if (l.unit == 0) continue;
        TUnitScale& slot = AddScale[static_cast<std::size_t>(l.unit)];
        if (Held(l.step, l.stepWas)) slot.Step = l.step;
        if (Held(l.style.IsolinePalitra_MinValue, l.styleWas.IsolinePalitra_MinValue))
            slot.MinValue = l.style.IsolinePalitra_MinValue;
        if (Held(l.style.IsolinePalitra_MaxValue, l.styleWas.IsolinePalitra_MaxValue))
            slot.MaxValue = l.style.IsolinePalitra_MaxValue;
    }
}

// Saves in a fixed order: arrow files, reload of the unit scales, live values on top of them, then
// the scalar file and the overlay file. Errors are not handled here; AutoScaleFirstDrawing catches
// them around its call.
void TGraphSection::SaveParameters() {
    WriteMergedSettings(TSettingsFile::VectorParameters);
    WriteMergedSettings(TSettingsFile::AddVectorParameters);
    // The scales of every unit, as the scalar dialog last wrote them.
    TDrawSettings scales;
    ReadSettingsFile(SettingsFolder(), TSettingsFile::DifferentScales, scales);
    // Replaces the unit tables in this object with those just read. This has to come before
    // StoreKnownLiveValues, or the live values stored there would be overwritten by the older ones
    // from the file.
    static_cast<TUnitScales&>(*this) = static_cast<const TUnitScales&>(scales);
    // Runs over the unit codes from Celciy to ATM, which must stay consecutive and be valid
    // indexes of both tables.
    for (int u = Celciy; u <= ATM; ++u) {
        const TUnitScale& s = Scale[static_cast<std::size_t>(u)];
        const TUnitScale& a = AddScale[static_cast<std::size_t>(u)];
        Know(s.Step, s.MinValue, s.MaxValue, a.Step, a.MinValue, a.MaxValue);
    }
    // In an arrow picture the scalar scale is not what is shown, so the scalar and overlay files
    // are left untouched.
    if (DrawType == 1) return;
    StoreKnownLiveValues();
    // The cell-type map has no scalar file of its own; its overlay is kept.
    if (const auto file = ScalarSettingsFile(DrawType)) WriteMergedSettings(*file);
    WriteMergedSettings(TSettingsFile::AdditionalPole);
}

// ---------------------------------------------------------------- setters

void TGraphSection::SetColorWallParameters(int TpeDrawTemperatureWall, int TpeDrawSolidWall, int ClorNoneCell,
                                           platform::TColor ClorSolidWall) {
    TypeDrawTemperatureWall = TpeDrawTemperatureWall;
    TypeDrawSolidWall = TpeDrawSolidWall;
    ColorNoneCell = ClorNoneCell;
    ColorSolidWall = ClorSolidWall;
}

// Replaces the scale group as a whole. The fields go to Know after the copy, and as members of
// this object, not of the argument. The setters below follow the same pattern; a field added to a
// group must be added to its Know call as well.
void TGraphSection::SetScaleSettings(const TScaleSettings& scale) {
    static_cast<TScaleSettings&>(*this) = scale;
    Know(TypeOtrisovki, TypeSetSteps, NumberScale_Steps, Scale_Step, MinValue, MaxValue);
}

void TGraphSection::SetPaletteSettings(const TPaletteSettings& palette) {
    static_cast<TPaletteSettings&>(*this) = palette;
    Know(IndividualPalitra, TypeScaleIndividualPalitra, TypeSetIsolineColor, TypeIsolinePalitra, IsolineTol,
         IsolineColor);
}

void TGraphSection::SetArrowSettings(const TArrowSettings& arrows) {
    static_cast<TArrowSettings&>(Vector) = arrows;
    KnowArrows(Vector);
}

void TGraphSection::SetAddArrowSettings(const TArrowSettings& arrows) {
    static_cast<TArrowSettings&>(AddVector) = arrows;
    KnowArrows(AddVector);
}

// Shared by the main and the overlay arrows, so that both pass the same list of fields. Ranges per
// variable are not in it; the MinMax setters and SetArrowRange handle those.
void TGraphSection::KnowArrows(const TVectorSettings& v) {
    Know(v.Frequency, v.Frequency_X, v.Frequency_Y, v.TypeSetFrequency, v.Type_DrawVelosityValue, v.Type_SetColor,
         v.TypeColor, v.VariableColor, v.TypePalitra, v.Scale, v.MinValue, v.Tol, v.DlinaStrelki, v.Color);
}

void TGraphSection::SetOverlaySwitches(const TOverlaySwitches& switches) {
    static_cast<TOverlaySwitches&>(*this) = switches;
    Know(AdditionalPole, AdditionalVector);
    // Overlays are numbered from 1 to kOverlayCount; 0 stands for no overlay, so the loop does not
    // start there.
    for (int n = 1; n <= kOverlayCount; ++n) Know(*Switch(n));
}

// Sets the steps of the scalar overlays together with three values of the overlay arrows. The
// other fields of AddVector are left as they are.
void TGraphSection::SetOverlaySteps(const TOverlaySteps& steps, int VectorFreq, Extended VectorMV, Extended VectorSc) {
    AddVector.Frequency = VectorFreq;
    AddVector.MinValue = VectorMV;
    AddVector.Scale = VectorSc;
    Know(AddVector.Frequency, AddVector.MinValue, AddVector.Scale);
    static_cast<TOverlaySteps&>(*this) = steps;
    for (int n = 1; n <= kOverlayCount; ++n) Know(*Step(n));
}

// Sets the isoline style of one overlay, addressed by its number from 1 to kOverlayCount. A number
// outside that range is ignored, which also protects the array index.
void TGraphSection::SetOverlayIsoline(int Number_AdditionalParameter, const TIsolineStyle& style) {
    if (Number_AdditionalParameter < 1 || Number_AdditionalParameter > kOverlayCount) return;
    TIsolineStyle& s = AddIsoline[static_cast<std::size_t>(Number_AdditionalParameter)];
    s = style;
    Know(s.IsolineTol, s.TypeSetIsolineColor, s.TypeIsolinePalitra, s.IsolineColor, s.IsolinePalitra_MinValue,
         s.IsolinePalitra_MaxValue);
}

// Takes one flat array with two numbers for each arrow variable, hence its length of 2 *
// kVectorVariableCount. The overlay arrows have the same method below.
void TGraphSection::SetDrawVectorMinMaxParameters(const std::array<Extended, 2 * kVectorVariableCount>& pairs) {
    Vector.SetVariablePairs(pairs);
    for (const TMinMax& r : Vector.Variable) Know(r.Min, r.Max);
}

void TGraphSection::SetAddDrawVectorMinMaxParameters(const std::array<Extended, 2 * kVectorVariableCount>& pairs) {
    AddVector.SetVariablePairs(pairs);
    for (const TMinMax& r : AddVector.Variable) Know(r.Min, r.Max);
}

// Adds a rectangle of arrows and leaves the all-arrows mode. The arguments come as x1, x2, y1, y2,
// unlike AddPointVolume, which takes x1, y1, x2, y2. The current shift of the regions is
// subtracted before storing: x1 = 120 with RegionMove_X = 20 is kept as 100.
void TGraphSection::AddVectorRegion(int x1, int x2, int y1, int y2, int TpReg) {
    Vector_Regime_AllVectors = false;
    // The list grows as needed: no region the user draws is dropped.
    VectorRegions.push_back({x1 - Vector.RegionMove_X, y1 - Vector.RegionMove_Y, x2 - Vector.RegionMove_X,
                             y2 - Vector.RegionMove_Y, TpReg});
    // On a scalar picture arrows exist only as an overlay, so the region would not show without
    // these two switches. The change is saved at once.
    if (DrawType != 1) {
        AdditionalPole = true;
        AdditionalVector = true;
        Know(AdditionalPole, AdditionalVector);
        SaveParameters();
    }
}

// Returns to arrows over the whole section. The overlay switches that AddVectorRegion may have
// turned on are not changed.
void TGraphSection::ClearVectorRegions() {
    Vector_Regime_AllVectors = true;
    VectorRegions.clear();
}

// ---------------------------------------------------------------- value ranges

std::uint8_t TGraphSection::QuantityOfSharedCode(int code) {
    switch (code) {
        case 2:
            return CarriesT;
        case 3:
            return CarriesP;
        case 4:
            return CarriesR;
        case 6:
            return CarriesVelocity;
        default:
            return 0;
    }
}

// Returns a pointer to this object's own array, not a copy, or null for a code without one. The
// codes match QuantityOfSharedCode, so the two must be changed together.
const common::TScalarPole* TGraphSection::FieldOfSharedCode(int code) const {
    switch (code) {
        case 2:
            return &T;
        case 3:
            return &P;
        case 4:
            return &R;
        case 6:
            return &A;
        default:
            return nullptr;
    }
}

// Adds the plane projection (7) and the axis component (25), both derived from velocity. An arrow
// picture gives 0, because its quantity follows from the colour variable instead.
std::uint8_t TGraphSection::QuantityOfDrawType(int drawType) {
    if (drawType == 7 || drawType == 25) return CarriesVelocity;
    return QuantityOfSharedCode(drawType);
}

std::uint8_t TGraphSection::QuantityOfVariable(int code) {
    switch (code) {
        case Temperature:
            return CarriesT;
        case Pressure:
            return CarriesP;
        case Plotnost:
            return CarriesR;
        default:
            // Apart from temperature, pressure and density, the variables are speeds, projections
            // and components, so the remaining valid codes need velocity.
            return code >= 1 && code <= kVectorVariableCount ? CarriesVelocity : 0;
    }
}

std::uint8_t TGraphSection::QuantityOfAdditional(int code) {
    if (code >= 101 && code <= 109) return CarriesVelocity;
    return QuantityOfSharedCode(code);
}

// Decides whether a cell takes part in measuring a quantity. It must lie in the section, carry the
// quantity, and have a type accepted for it: types 0, 2 and 9 are accepted for all four, type 5
// only for temperature, type 6 only for velocity. The argument must be a single bit; a combination
// falls through to false.
bool TGraphSection::CountsFor(int i, int j, std::uint8_t quantity) const {
    if (i < 1 || i > NumX || j < 1 || j > NumY || !TC.InRange(i, j)) return false;
    if (!(Carried(i, j) & quantity)) return false;
    const int type = TC(i, j);
    switch (quantity) {
        case CarriesT:
            return type == 0 || type == 2 || type == 4 || type == 5 || type == 8 || type == 9;
        case CarriesP:
            // Type 4 counts for pressure only from 0.1 upwards, so that near-zero values do not
            // pull the minimum down.
            return type == 0 || type == 2 || type == 7 || type == 8 || type == 9 || (type == 4 && P(i, j) >= 0.1);
        case CarriesR:
            return type == 0 || type == 2 || type == 9;
        case CarriesVelocity:
            return type == 0 || type == 2 || type == 4 || type == 6 || type == 7 || type == 9;
        default:
            return false;
    }
}

bool TGraphSection::GetTCMinMaxValueDeterm(int i, int j) const { return CountsFor(i, j, QuantityOfDrawType(DrawType)); }

// Filter by type for cells of the whole region. Type 5 counts only in a temperature picture. The
// caller still has to check that the cell carries the wanted quantity.
bool TGraphSection::GetTCMinMaxValueDetermAllVolume(int i, int j, int k) const {
    const int type = RegionTypeCell(i, j, k);
    // Type 2 has no record to read.
    if (type == 1 || type == 2 || type == 3) return false;
    if (type == 5) return DrawType == 2;
    return true;
}

namespace {
// Length of the velocity in one coordinate plane: for projection 29, u = 3 and v = 4 give 5
// whatever w is. An unknown projection clears ok, and the returned 0 is then not a measurement.
Extended Planar(int projection, Extended u, Extended v, Extended w, bool& ok) {
    ok = true;
    switch (projection) {
        case 29:
            return std::sqrt(u * u + v * v);
        case 30:
            return std::sqrt(u * u + w * w);
        case 31:
            return std::sqrt(v * v + w * w);
        default:
            ok = false;
            return 0;
    }
}

Extended Component(int component, Extended u, Extended v, Extended w, bool& ok) {
    ok = true;
    switch (component) {
        case 26:
            return u;
        case 27:
            return v;
        case 28:
            return w;
        default:
            ok = false;
            return 0;
    }
}

}  // namespace

// Picks or derives the value of an arrow variable from the numbers of one cell. An unknown code
// returns false and leaves value unchanged, so callers must test the result or set value
// beforehand.
bool SelectVariable(int code, Extended a, Extended t, Extended p, Extended r, Extended u, Extended v, Extended w,
                    Extended& value) {
    switch (code) {
        case Velosity:
            value = a;
            return true;
        case Temperature:
            value = t;
            return true;
        case Pressure:
            value = p;
            return true;
        case Plotnost:
            value = r;
            return true;
        case Plane_XY:
            value = std::sqrt(u * u + v * v);
            return true;
        case Plane_XZ:
            value = std::sqrt(u * u + w * w);
            return true;
        case Plane_YZ:
            value = std::sqrt(v * v + w * w);
            return true;
        case Axis_X:
            value = u;
            return true;
        case Axis_Y:
            value = v;
            return true;
        case Axis_Z:
            value = w;
            return true;
        case Abs_X:
            value = std::fabs(u);
            return true;
        case Abs_Y:
            value = std::fabs(v);
            return true;
        case Abs_Z:
            value = std::fabs(w);
            return true;
        default:
            return false;
    }
}

// Maps an overlay code to an arrow variable so that both can share VariableValue. Codes 2 to 4 are
// the same in both, and 101 to 109 move down by 96, to 5 to 13. The result 0 means there is no
// such overlay.
int OverlayVariable(int code) {
    if (code == 2 || code == 3 || code == 4) return code;
    if (code == 6) return Velosity;
    return code >= 101 && code <= 109 ? code - 96 : 0;
}

// Reads the shown scalar of one cell. There is no bounds check here; the range scans pair it with
// CountsFor, which has one.
bool TGraphSection::ScalarValue(int i, int j, Extended& value) const {
    switch (DrawType) {
        case 2:
            value = T(i, j);
            return true;
        case 3:
            value = P(i, j);
            return true;
        case 4:
            value = R(i, j);
            return true;
        case 6:
            value = A(i, j);
            return true;
        case 7:
            value = Pr(i, j);
            return true;
        case 25: {
            bool ok;
            value = Component(TypeComponent, Vector_U(i, j), Vector_V(i, j), Vector_W(i, j), ok);
            return ok;
        }
        default:
            return false;
    }
}

bool TGraphSection::VariableValue(int code, int i, int j, Extended& value) const {
    // Only the arrays the variable needs are read: arrows ask this per cell.
    switch (code) {
        case Velosity:
            value = A(i, j);
            return true;
        case Temperature:
            value = T(i, j);
            return true;
        case Pressure:
            value = P(i, j);
            return true;
        case Plotnost:
            value = R(i, j);
            return true;
        default:
            // The zeros stand for speed, temperature, pressure and density, whose codes were
            // handled above, so they never reach the result.
            return SelectVariable(code, 0, 0, 0, 0, Vector_U(i, j), Vector_V(i, j), Vector_W(i, j), value);
    }
}

bool TGraphSection::AdditionalValue(int code, int i, int j, Extended& value) const {
    const int variable = OverlayVariable(code);
    return variable != 0 && VariableValue(variable, i, j, value);
}

template <class Counts, class Value>
bool TGraphSection::ScanSection(int x1, int x2, int y1, int y2, Counts counts, Value value, Extended& mn,
                                Extended& mx) const {
    return ScanMinMax(x1, x2, y1, y2, NumX, NumY, counts, value, mn, mx);
}

// Number of colour levels in the present scale, used to keep that number when the range changes. A
// scale of 0..100 with step 10 has 10 levels. Fewer than 5, a negative quotient or a range without
// width gives 15.
Extended TGraphSection::LevelCount() const {
    const Extended width = MaxValue - MinValue;
    if (std::fabs(width) <= 1e-11) return 15;
    const Extended q = width / Scale_Step;
    // A zero step makes the quotient infinite; it must be caught before the rounding to an
    // integer.
    if (!std::isfinite(q)) return 15;
    // Beyond 2^62 levels rounding no longer matters.
    const Extended n = std::fabs(q) < 4.0e18 ? static_cast<Extended>(platform::Round(q)) : q;
    return n < 5 ? 15 : n;
}

// Measures the cells of a rectangle and sets the scale from them: the scalar scale with its step,
// or in an arrow picture the range of the colouring variable. Nothing changes if no cell counts.
void TGraphSection::SetMinMaxValueRectangle(int x1, int x2, int y1, int y2) {
    Extended mn, mx;
    if (DrawType != 1) {
        // Has to be read before the limits are replaced, since it is computed from the old ones.
        // With 10 levels before and a new range of 20..70 the step becomes 5.
        const Extended levels = LevelCount();
        const bool found = ScanSection(
            x1, x2, y1, y2, [this](int i, int j) { return GetTCMinMaxValueDeterm(i, j); },
            [this](int i, int j, Extended& v) { return ScalarValue(i, j, v); }, mn, mx);
        // No cell to measure: the scale stays as it was.
        if (!found) return;
        SettleCollapsedRange(mn, mx, 1e-6);
        MinValue = mn;
        MaxValue = mx;
        Scale_Step = (MaxValue - MinValue) / levels;
        Know(MinValue, MaxValue, Scale_Step);
        return;
    }
    // Stays 0 when the arrows are not coloured by a value; there is then no range to set and the
    // method ends.
    int code = 0;
    if (Vector.Type_DrawVelosityValue == 2)
        code = Velosity;
    else if (Vector.Type_DrawVelosityValue == 1 && Vector.Type_SetColor == 2)
        code = Vector.VariableColor;
    if (code < 1 || code > kVectorVariableCount) return;
    // Arrow pictures count the cells that carry the colouring quantity.
    const std::uint8_t quantity = QuantityOfVariable(code);
    const bool found = ScanSection(
        x1, x2, y1, y2, [this, quantity](int i, int j) { return CountsFor(i, j, quantity); },
        [this, code](int i, int j, Extended& v) { return VariableValue(code, i, j, v); }, mn, mx);
    if (found) SetArrowRange(mn, mx, static_cast<std::size_t>(code));
}

// Stores the range of one arrow variable. The slot is the variable code and is not checked here;
// callers must pass 1 to kVectorVariableCount.
void TGraphSection::SetArrowRange(Extended mn, Extended mx, std::size_t slot) {
    SettleCollapsedRange(mn, mx, 1e-4);
    TMinMax& range = Vector.Variable[slot];
    range = {mn, mx};
    Know(range.Min, range.Max);
}

// Stores a range measured over the whole region. The slot matters only for arrows; for a scalar
// picture it is ignored. Scale_Step is not recomputed here, unlike in SetMinMaxValueRectangle.
void TGraphSection::SetVolumeRange(Extended mn, Extended mx, std::size_t slot) {
    if (DrawType == 1) {
        SetArrowRange(mn, mx, slot);
        return;
    }
    SettleCollapsedRange(mn, mx, 1e-4);
    MinValue = mn;
    MaxValue = mx;
    Know(MinValue, MaxValue);
}

void TGraphSection::SetMinMaxValueVisibleRegion() {
    // Size of a cell in pixels; at least 1, so that the divisions below cannot divide by zero.
    const int c = std::max(1, Coeffitiont);
    // Rounds up, so that a partly visible cell counts: 805 pixels at 10 per cell give 81 columns.
    int columns = (std::max(0, view_.PaintBoxWidth()) + c - 1) / c;
    int rows = (std::max(0, view_.PaintBoxHeight()) + c - 1) / c;
    columns = std::min(columns, NumX - DrawX);
    rows = std::min(rows, NumY - DrawY);
    // Rows are counted down from the top of the window while j grows upwards. With NumY = 50,
    // DrawY = 0 and 20 visible rows, the rectangle covers j from 31 to 50.
    SetMinMaxValueRectangle(DrawX + 1, DrawX + columns, std::max(1, NumY - DrawY - rows + 1), NumY - DrawY);
}

void TGraphSection::SetMinMaxValueSection() { SetMinMaxValueRectangle(1, NumX, 1, NumY); }

// Measures the range over the cells of the whole region instead of the built section. Cells are
// filtered by type, then by the quantity they carry, and only then read and converted, so that
// numbers match those shown in a section.
void TGraphSection::SetMinMaxValueAllVolume() {
    // The value a region cell gives: the shown scalar, or the colour variable
    // of the arrows; in the display units of the section arrays.
    int variable = 0;
    if (DrawType == 1) {
        if (Vector.Type_DrawVelosityValue == 2)
            variable = Velosity;
        else if (Vector.Type_DrawVelosityValue == 1 && Vector.Type_SetColor == 2)
            variable = Vector.VariableColor;
        if (variable < 1 || variable > kVectorVariableCount) return;
    } else if (QuantityOfDrawType(DrawType) == 0) {
        return;
    }
    const std::uint8_t quantity = DrawType == 1 ? QuantityOfVariable(variable) : QuantityOfDrawType(DrawType);
    const std::array<int, 3> size = RegionSize();
    const int typeLoad = RegionTypeLoad();
    // The starting limits are placeholders for the search; found makes sure they are never stored
    // when no cell counted.
    Extended mx = kSearchMax, mn = kSearchMin;
    bool found = false;
    for (int i = 1; i <= size[0]; ++i)
        for (int j = 1; j <= size[1]; ++j)
            for (int k = 1; k <= size[2]; ++k) {
                if (!GetTCMinMaxValueDetermAllVolume(i, j, k)) continue;
                const std::uint8_t carried = CarriedByType(RegionTypeCell(i, j, k), typeLoad, FieldSection);
                if (!(carried & quantity)) continue;
                const TRegionCellValues c = ReadRegionCell(i, j, k);
                const Extended a = std::sqrt(c.U * c.U + c.V * c.V + c.W * c.W);
                const Extended t = ToDisplayTemperature(KelvinOf(c, carried, FieldSection));
                const Extended p = ToDisplayPressure(c.P);
                Extended v = 0;
                bool ok = true;
                switch (DrawType) {
                    case 1:
                        ok = SelectVariable(variable, a, t, p, c.R, c.U, c.V, c.W, v);
                        break;
                    case 2:
                        v = t;
                        break;
                    case 3:
                        v = p;
                        break;
                    case 4:
                        v = c.R;
                        break;
                    case 6:
                        v = a;
                        break;
                    case 7:
                        v = Planar(TypeProection(), c.U, c.V, c.W, ok);
                        break;
                    // Only draw type 25 gets here: types without a quantity returned before the
                    // loop.
                    default:
                        v = Component(TypeComponent, c.U, c.V, c.W, ok);
                        break;
                }
                // An unknown projection or component gives no value.
                if (!ok) return;
                found = true;
                mx = std::max(mx, v);
                mn = std::min(mn, v);
            }
    if (found) SetVolumeRange(mn, mx, static_cast<std::size_t>(variable));
}

// Measures an overlay's range over the section without storing it. A cell must count for the shown
// quantity and also carry the overlay's. In an arrow picture the first test rejects each cell, so
// the result is false. On false the two result arguments are left unchanged.
bool TGraphSection::GetMinMaxAdditionalValue(int TypeAdditionalValue, Extended& ResultMinValue,
                                             Extended& ResultMaxValue) const {
    const std::uint8_t quantity = QuantityOfAdditional(TypeAdditionalValue);
    Extended mn, mx;
    const bool found = ScanSection(
        1, NumX, 1, NumY,
        [this, quantity](int i, int j) { return GetTCMinMaxValueDeterm(i, j) && (Carried(i, j) & quantity); },
        [this, TypeAdditionalValue](int i, int j, Extended& v) {
            return AdditionalValue(TypeAdditionalValue, i, j, v);
        },
        mn, mx);
    if (!found) return false;
    SettleCollapsedRange(mn, mx, 1e-4);
    ResultMinValue = mn;
    ResultMaxValue = mx;
    return true;
}

// Position of x on a range as a fraction limited to 0..1: 30 on 20..70 gives 0.2. A reversed range
// works too, as both differences change sign: 2 on 10..0 gives 0.8.
Extended PlaceOnRange(Extended x, Extended mn, Extended mx) {
    // Without width there is nothing to divide by, so the range acts as a step: 1 above it, 0 at
    // or below it.
    if (mx == mn) return x > mn ? 1 : 0;
    const Extended t = (x - mn) / (mx - mn);
    // Comparisons with NaN are false, so it needs its own test; otherwise it would be returned as
    // a position.
    if (std::isnan(t) || t <= 0) return 0;
    return t >= 1 ? 1 : t;
}

namespace {
// Looks up the range of the chosen colour variable and places x on it. With no valid variable the
// position is 0, the low end of the palette.
Extended PlaceOnVariable(const TVectorSettings& v, Extended x) {
    if (v.VariableColor < 1 || v.VariableColor > kVectorVariableCount) return 0;
    const TMinMax& r = v.Variable[static_cast<std::size_t>(v.VariableColor)];
    return PlaceOnRange(x, r.Min, r.Max);
}
}  // namespace

Extended TGraphSection::NormalizeScaleValue(Extended x) const { return PlaceOnRange(x, MinValue, MaxValue); }

// Takes the overlay's code, not its number; OverlayNumber translates it into the index used by
// AddIsoline, and 0 means there is no such overlay.
Extended TGraphSection::NormalizeAdditionalIsolineValue(int Code, Extended x) const {
    const int number = OverlayNumber(Code);
    if (number == 0) return 0;
    const TIsolineStyle& s = AddIsoline[static_cast<std::size_t>(number)];
    return PlaceOnRange(x, s.IsolinePalitra_MinValue, s.IsolinePalitra_MaxValue);
}

Extended TGraphSection::NormalizeVectorColorValue(Extended x) const { return PlaceOnVariable(Vector, x); }
Extended TGraphSection::NormalizeAddVectorColorValue(Extended x) const { return PlaceOnVariable(AddVector, x); }

// Value that colours the arrow of a cell. Outside the section or with an unknown variable it is 0,
// which a caller cannot tell from a measured zero.
Extended TGraphSection::GetVectorColorValue(int i, int j) const {
    Extended v = 0;
    if (TC.InRange(i, j) && !VariableValue(Vector.VariableColor, i, j, v)) v = 0;
    return v;
}

Extended TGraphSection::GetAddVectorColorValue(int i, int j) const {
    Extended v = 0;
    if (TC.InRange(i, j) && !VariableValue(AddVector.VariableColor, i, j, v)) v = 0;
    return v;
}

// ---------------------------------------------------------------- units

Extended TGraphSection::ToDisplayTemperature(Extended kelvin) const {
    switch (TypeDrawTemperature) {
        case '1':
            return KelvinToCelsiusValue(kelvin);
        case '3':
            return KelvinToFahrenheitValue(kelvin);
        default:
            return kelvin;
    }
}

// Converts from pascals. Unit '4' is pascals and takes the default branch, as do unknown codes.
Extended TGraphSection::ToDisplayPressure(Extended pascal) const {
    switch (TypeDrawPressure) {
        case '5':
            return PascalToKgfPerCm2Value(pascal);
        case '6':
            return PascalToAtmValue(pascal);
        default:
            return pascal;
    }
}

}  // namespace solver
