#pragma once
// The display settings of a section picture as plain records: the scale and
// palette of the scalar picture, the arrows, the overlay and the per-unit
// scales. The renderer keeps them, the settings files hold them, and the
// display dialogs push them into whatever window hosts them; no Qt here.
#include <array>
#include <cstdint>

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

// The 26 range values of the colour variables in file order (minimum,
// maximum, code 1 to 13).
using TVariablePairs = std::array<Extended, 2 * kVectorVariableCount>;

struct TMinMax {
    Extended Min = 0;
    Extended Max = 0;
};

// How one arrow set is drawn: what `SetDrawVectorParameters` and
// `SetAddDrawVectorParameters` set (the colour ranges go separately).
struct TArrowSettings {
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
    int TypePalitra = 0;
};

// One arrow set: the main set (`Vector_...`) or the overlay set
// (`AddVector...`). The arrows and the ranges are the 40 lines of its file.
struct TVectorSettings : TArrowSettings {
    // [code] for codes 1..13: Vector_Variable_Min_<name>, Vector_Variable_Max_<name>.
    std::array<TMinMax, kVectorVariableCount + 1> Variable{};

    // Not kept in the files.
    int PhaseMove_X = 0;
    int PhaseMove_Y = 0;
    int RegionMove_X = 0;
    int RegionMove_Y = 0;

    TVariablePairs VariablePairs() const;
    void SetVariablePairs(const TVariablePairs& pairs);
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

// The scale of a scalar picture: what `SetDrawParameters` sets.
struct TScaleSettings {
    int TypeOtrisovki = 0;  // 12 colour fill, 13 isolines
    int TypeSetSteps = 0;
    int NumberScale_Steps = 0;
    Extended Scale_Step = 0;
    Extended MinValue = 0;
    Extended MaxValue = 0;
};

// Its palette and isoline style: what `SetDrawParameters2` sets.
struct TPaletteSettings {
    bool IndividualPalitra = false;
    int TypeScaleIndividualPalitra = 0;
    std::uint8_t IsolineTol = 0;
    int TypeSetIsolineColor = 0;
    platform::TColor IsolineColor = 0;
    int TypeIsolinePalitra = 0;
};

// The scalar picture of one quantity (its `Scal...txt` file, apart from the
// per-unit scales of temperature and pressure).
struct TScalarSettings : TScaleSettings, TPaletteSettings {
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

// Which overlays are drawn: what `SetAdditionalBoolParameters` sets.
struct TOverlaySwitches {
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
};

// Isoline steps of the overlays; temperature and pressure in the current
// unit. With the overlay arrows' frequency, minimum and scale, what
// `SetAdditionalRealParameters` sets.
struct TOverlaySteps {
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
};

// The overlay drawn over a scalar picture (`AdditionalPole.txt`).
struct TAdditionalSettings : TOverlaySwitches, TOverlaySteps {
    bool AbsoluteAxis = false;
    int AdditionalVectorColor = 0;
    // [number] for overlay numbers 1..10; index 0 unused.
    std::array<TIsolineStyle, kOverlayCount + 1> AddIsoline{};

    // The switch and the step of an overlay number (nullptr for others).
    bool* Switch(int number);
    Extended* Step(int number);
};

// Everything the ten settings files hold.
struct TDrawSettings : TScalarSettings, TAdditionalSettings, TUnitScales {
    TVectorSettings Vector;     // VectorParameters.txt
    TVectorSettings AddVector;  // AddVectorParameters.txt (frequency, scale and minimum also in AdditionalPole.txt)
};

// The display setters as the dialogs and the renderer's callers name them,
// with one argument per setting: each packs its arguments into the record
// and hands it to the record form of `Self`, which alone does the work.
template <class Self>
class TDisplaySetters {
public:
    void SetDrawParameters(int TOtrisovki, int TypeSetSteps, int NumberScale_Steps, Extended Stp, Extended MnValue,
                           Extended MxValue) {
        self().SetScaleSettings({.TypeOtrisovki = TOtrisovki,
                                 .TypeSetSteps = TypeSetSteps,
                                 .NumberScale_Steps = NumberScale_Steps,
                                 .Scale_Step = Stp,
                                 .MinValue = MnValue,
                                 .MaxValue = MxValue});
    }
    void SetDrawParameters2(bool IndividualPalitra, int TypeScaleIndividualPalitra, int TypeSetIsolineColor,
                            int TypeIsolinePalitra, std::uint8_t IsolineTol, platform::TColor IsolineColor) {
        self().SetPaletteSettings({.IndividualPalitra = IndividualPalitra,
                                   .TypeScaleIndividualPalitra = TypeScaleIndividualPalitra,
                                   .IsolineTol = IsolineTol,
                                   .TypeSetIsolineColor = TypeSetIsolineColor,
                                   .IsolineColor = IsolineColor,
                                   .TypeIsolinePalitra = TypeIsolinePalitra});
    }
    void SetDrawVectorParameters(int Frq, int Frq_X, int Frq_Y, int Vect_TSFrequency, int Vect_Type_DrwVelValue,
                                 int Vect_T_SColor, int Vect_TCol, int Vect_VarCol, int Vect_TPal, Extended Scl,
                                 Extended MnValue, std::uint8_t Vect_Tol, std::uint8_t Vect_DlStrel,
                                 platform::TColor Vect_Col) {
        self().SetArrowSettings(Arrows(Frq, Frq_X, Frq_Y, Vect_TSFrequency, Vect_Type_DrwVelValue, Vect_T_SColor,
                                       Vect_TCol, Vect_VarCol, Vect_TPal, Scl, MnValue, Vect_Tol, Vect_DlStrel,
                                       Vect_Col));
    }
    void SetAddDrawVectorParameters(int Frq, int Frq_X, int Frq_Y, int Vect_TSFrequency, int Vect_Type_DrwVelValue,
                                    int Vect_T_SColor, int Vect_TCol, int Vect_VarCol, int Vect_TPal, Extended Scl,
                                    Extended MnValue, std::uint8_t Vect_Tol, std::uint8_t Vect_DlStrel,
                                    platform::TColor Vect_Col) {
        self().SetAddArrowSettings(Arrows(Frq, Frq_X, Frq_Y, Vect_TSFrequency, Vect_Type_DrwVelValue, Vect_T_SColor,
                                          Vect_TCol, Vect_VarCol, Vect_TPal, Scl, MnValue, Vect_Tol, Vect_DlStrel,
                                          Vect_Col));
    }
    void SetAdditionalBoolParameters(bool AddPole, bool AddVector, bool AddTemperature, bool AddPlotnost,
                                     bool AddPressure, bool AddAbsolute, bool AddPlaneXY, bool AddPlaneXZ,
                                     bool AddPlaneYZ, bool AddAxisX, bool AddAxisY, bool AddAxisZ) {
        self().SetOverlaySwitches({.AdditionalPole = AddPole,
                                   .AdditionalVector = AddVector,
                                   .AdditionalTemperature = AddTemperature,
                                   .AdditionalPlotnost = AddPlotnost,
                                   .AdditionalPressure = AddPressure,
                                   .AdditionalAbsolute = AddAbsolute,
                                   .AdditionalPlaneXY = AddPlaneXY,
                                   .AdditionalPlaneXZ = AddPlaneXZ,
                                   .AdditionalPlaneYZ = AddPlaneYZ,
                                   .AdditionalAxisX = AddAxisX,
                                   .AdditionalAxisY = AddAxisY,
                                   .AdditionalAxisZ = AddAxisZ});
    }
    void SetAdditionalRealParameters(int VectorFreq, Extended VectorMV, Extended VectorSc, Extended AddTempStep,
                                     Extended AddPlotnStep, Extended AddPresStep, Extended AddAbsStep,
                                     Extended AddPlaneXYStep, Extended AddPlaneXZStep, Extended AddPlaneYZStep,
                                     Extended AddAxisXStep, Extended AddAxisYStep, Extended AddAxisZStep) {
        self().SetOverlaySteps({.AddTemperatureStep = AddTempStep,
                                .AddPlotnostStep = AddPlotnStep,
                                .AddPressureStep = AddPresStep,
                                .AddAbsoluteStep = AddAbsStep,
                                .AddPlaneXYStep = AddPlaneXYStep,
                                .AddPlaneXZStep = AddPlaneXZStep,
                                .AddPlaneYZStep = AddPlaneYZStep,
                                .AddAxisXStep = AddAxisXStep,
                                .AddAxisYStep = AddAxisYStep,
                                .AddAxisZStep = AddAxisZStep},
                               VectorFreq, VectorMV, VectorSc);
    }
    void SetAdditionalIsolineParameters(int Number_AdditionalParameter, std::uint8_t Add_IsolineTol,
                                        int Add_TypeSetIsolineColor, int Add_TypeIsolinePalitra,
                                        platform::TColor Add_IsolineColor, Extended Add_IsolinePalitra_MinValue,
                                        Extended Add_IsolinePalitra_MaxValue) {
        self().SetOverlayIsoline(Number_AdditionalParameter, {.IsolineTol = Add_IsolineTol,
                                                              .TypeSetIsolineColor = Add_TypeSetIsolineColor,
                                                              .IsolineColor = Add_IsolineColor,
                                                              .TypeIsolinePalitra = Add_TypeIsolinePalitra,
                                                              .IsolinePalitra_MinValue = Add_IsolinePalitra_MinValue,
                                                              .IsolinePalitra_MaxValue = Add_IsolinePalitra_MaxValue});
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
    static TArrowSettings Arrows(int Frq, int Frq_X, int Frq_Y, int TSFrequency, int TypeDrwVelValue, int TSColor,
                                 int TCol, int VarCol, int TPal, Extended Scl, Extended MnValue, std::uint8_t Tol,
                                 std::uint8_t DlStrel, platform::TColor Col) {
        return {.Frequency = Frq,
                .Scale = Scl,
                .MinValue = MnValue,
                .Frequency_X = Frq_X,
                .Frequency_Y = Frq_Y,
                .TypeSetFrequency = TSFrequency,
                .Tol = Tol,
                .DlinaStrelki = DlStrel,
                .Type_DrawVelosityValue = TypeDrwVelValue,
                .Type_SetColor = TSColor,
                .TypeColor = TCol,
                .Color = Col,
                .VariableColor = VarCol,
                .TypePalitra = TPal};
    }
};

}  // namespace solver
