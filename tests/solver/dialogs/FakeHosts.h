/*
 * Records what the shared dialogs ask of their hosts, so that tests can compare it with expected
 * values. Each fake class implements one host interface and keeps its records in public members:
 * lists of calls in order, the last values set, or both. Setup uses the same members: a test
 * writes fields such as typeTask or rangeCode, and the matching getters answer from them. Nothing
 * is cleared between uses, so tests that count or index entries need a fresh host for each case.
 */
#pragma once
// Hosts for the shared dialogs that are no main window: they keep what the
// dialogs hand them, so a test sees exactly what a dialog asked of its host.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "solver/control/CalculationHost.h"
#include "solver/control/ConditionHost.h"
#include "solver/control/DisplaySettingsHost.h"
#include "solver/control/FieldFilesHost.h"
#include "solver/control/ViewHost.h"

namespace testsupport {

// One call of a host: its name and its flags or text.
struct THostCall {
    std::string name;
    std::vector<bool> flags;
    std::string text;
    // Compares name, flags and text together, which lets a test match a whole vector of calls with
    // one EXPECT_EQ. A member added later joins the comparison by itself.
    bool operator==(const THostCall&) const = default;
};

class TFakeFieldFilesHost : public solver::IFieldFilesHost {
public:
    // Saves, loads and redraws share this one list, so their order relative to each other can be
    // checked too.
    std::vector<THostCall> calls;
    // Holds only the last value set; the setter adds no entry to calls.
    bool savingPictureForVideo = false;

    // Flags are kept in parameter order T, V, P, R: a save with only V set is stored as {false,
    // true, false, false}. The text stays empty, so an expected entry must leave it empty as well.
    void SaveField(bool T, bool V, bool P, bool R) override { calls.push_back({"SaveField", {T, V, P, R}, {}}); }
    void SaveSection(bool T, bool V, bool P, bool R) override { calls.push_back({"SaveSection", {T, V, P, R}, {}}); }
    void LoadFieldForView(const std::string& FileName) override { calls.push_back({"LoadFieldForView", {}, FileName}); }
    void LoadSection(const std::string& FileName) override { calls.push_back({"LoadSection", {}, FileName}); }
    void DrawFreshPicture() override { calls.push_back({"DrawFreshPicture", {}, {}}); }
    void SavePicture(const std::string& FileName) override { calls.push_back({"SavePicture", {}, FileName}); }
    void SetSavingPictureForVideo(bool value) override { savingPictureForVideo = value; }
};

// Keeps the settings pushed into it in one record, as a window's renderer
// would, and counts the redraws.
class TFakeDisplaySettingsHost : public solver::IDisplaySettingsHost {
public:
    solver::TDrawSettings settings;
    // These wall and scale values sit outside the settings record, and their setters write no log
    // entry. A test can read the last values, but not when they arrived.
    int wallType = 0, solidWall = 0, noneCell = 0;
    platform::TColor wallColor = 0;
    bool drawScale = false;
    int autoScale = 0, scalePalette = 0;
    bool parametersPaint = false;
    // The range GetMinMaxAdditionalValue gives for `rangeCode`.
    int rangeCode = 0;
    Extended rangeMin = 0, rangeMax = 0;
    std::vector<bool> redraws;  // the Act of every DrawPicture
    // The settings setters, ParametersPaint and DrawPicture in the order called.
    std::vector<std::string> log;

    // The cast selects the base part of the record, so only the scale fields are overwritten and
    // the palette, overlay and arrow fields keep their values. The log entry carries the name of
    // the setter with separate arguments, not the name of this method.
    void SetScaleSettings(const solver::TScaleSettings& scale) override {
        log.push_back("SetDrawParameters");
        static_cast<solver::TScaleSettings&>(settings) = scale;
    }
    void SetPaletteSettings(const solver::TPaletteSettings& palette) override {
        log.push_back("SetDrawParameters2");
        static_cast<solver::TPaletteSettings&>(settings) = palette;
    }
    // Replaces the arrow part of Vector alone. Its variable pairs have a setter of their own and
    // must survive this call.
    void SetArrowSettings(const solver::TArrowSettings& arrows) override {
        log.push_back("SetDrawVectorParameters");
        static_cast<solver::TArrowSettings&>(settings.Vector) = arrows;
    }
    void SetAddArrowSettings(const solver::TArrowSettings& arrows) override {
        log.push_back("SetAddDrawVectorParameters");
        static_cast<solver::TArrowSettings&>(settings.AddVector) = arrows;
    }
    void SetOverlaySwitches(const solver::TOverlaySwitches& switches) override {
        log.push_back("SetAdditionalBoolParameters");
        static_cast<solver::TOverlaySwitches&>(settings) = switches;
    }
    // Writes to two places: the steps go into the base part of the record, the three vector values
    // into AddVector. SetAddArrowSettings writes those same three, so whichever call comes last
    // wins.
    void SetOverlaySteps(const solver::TOverlaySteps& steps, int VectorFreq, Extended VectorMV,
                         Extended VectorSc) override {
        log.push_back("SetAdditionalRealParameters");
        static_cast<solver::TOverlaySteps&>(settings) = steps;
        settings.AddVector.Frequency = VectorFreq;
        settings.AddVector.MinValue = VectorMV;
        settings.AddVector.Scale = VectorSc;
    }
    void SetOverlayIsoline(int number, const solver::TIsolineStyle& style) override {
        log.push_back("SetAdditionalIsolineParameters " + std::to_string(number));
        // Overlay numbers start at 1 and index the array directly, without subtracting one. A
        // number outside the range, such as 0, is still logged but stores nothing, which keeps the
        // write inside the array.
        if (number >= 1 && number <= solver::kOverlayCount)
            settings.AddIsoline[static_cast<std::size_t>(number)] = style;
    }
    void SetDrawVectorMinMaxParameters(const solver::TVariablePairs& pairs) override {
        log.push_back("SetDrawVectorMinMaxParameters");
        settings.Vector.SetVariablePairs(pairs);
    }
    void SetAddDrawVectorMinMaxParameters(const solver::TVariablePairs& pairs) override {
        log.push_back("SetAddDrawVectorMinMaxParameters");
        settings.AddVector.SetVariablePairs(pairs);
    }
    void SetColorWallParameters(int TypeDrawTemperatureWall, int TypeDrawSolidWall, int ColorNoneCell,
                                platform::TColor ColorSolidWall) override {
        wallType = TypeDrawTemperatureWall, solidWall = TypeDrawSolidWall, noneCell = ColorNoneCell;
        wallColor = ColorSolidWall;
    }
    void SetScalePalitraParameters(bool DrwScale, int AtScale, int TpeScalePalitra) override {
        drawScale = DrwScale, autoScale = AtScale, scalePalette = TpeScalePalitra;
    }
    // Text switches are dropped without a log entry, so a test cannot observe this call here.
    void SetDrawTextParameters(bool, bool, bool, bool) override {}
    void GetMinMaxAdditionalValue(int code, Extended& mn, Extended& mx) override {
        // Both assignments hang on the condition, because the comma joins them into one statement.
        // For another code the caller's mn and mx stay as they were.
        if (code == rangeCode) mn = rangeMin, mx = rangeMax;
    }
    // Logged with its value, so a test can tell whether painting was switched before or after a
    // redraw.
    void SetParametersPaint(bool value) override {
        log.push_back(value ? "ParametersPaint true" : "ParametersPaint false");
        parametersPaint = value;
    }
    void DrawPicture(bool Act) override {
        log.push_back(Act ? "DrawPicture true" : "DrawPicture false");
        // Kept apart from the log so that redraws can be counted without filtering out the
        // settings entries.
        redraws.push_back(Act);
    }
};

// Keeps what the picture's tool windows and the drawing dialog set and
// logs every call in order ("SetDrawType 7", "DrawPicture true", ...).
class TFakeViewHost : public solver::IViewHost {
public:
    int drawType = 1, typeProection = 0, typeComponent = 0, typeDrawVaiable = 0;
    // Character codes, not the numbers 2 and 4. Because Log takes an int, setting '2' is logged as
    // "SetTypeDrawTemperature 50".
    std::uint8_t typeDrawTemperature = '2', typeDrawPressure = '4';
    bool pathRegionName = false;
    std::vector<int> keys;
    std::vector<std::string> log;

    int DrawType() const override { return drawType; }
    // The call is logged before the value is stored, and also when the value does not change, so
    // repeated settings stay visible.
    void SetDrawType(int value) override { Log("SetDrawType", value), drawType = value; }
    int TypeProection() const override { return typeProection; }
    void SetTypeProection(int value) override { Log("SetTypeProection", value), typeProection = value; }
    int TypeComponent() const override { return typeComponent; }
    void SetTypeComponent(int value) override { Log("SetTypeComponent", value), typeComponent = value; }
    void SetTypeDrawVaiable(int value) override { Log("SetTypeDrawVaiable", value), typeDrawVaiable = value; }
    void RefreshFixParameter() override { log.push_back("RefreshFixParameter"); }
    void GetScalarDrawParameters() override { log.push_back("GetScalarDrawParameters"); }
    void DrawPicture(bool Act) override { log.push_back(Act ? "DrawPicture true" : "DrawPicture false"); }
    std::uint8_t TypeDrawTemperature() const override { return typeDrawTemperature; }
    void SetTypeDrawTemperature(std::uint8_t value) override {
        Log("SetTypeDrawTemperature", value), typeDrawTemperature = value;
    }
    std::uint8_t TypeDrawPressure() const override { return typeDrawPressure; }
    void SetTypeDrawPressure(std::uint8_t value) override {
        Log("SetTypeDrawPressure", value), typeDrawPressure = value;
    }
    // The flag becomes an int on its way to Log, so true reads "SetPathRegionName 1".
    void SetPathRegionName(bool value) override { Log("SetPathRegionName", value), pathRegionName = value; }
    void UpDateCaption() override { log.push_back("UpDateCaption"); }
    // Keys go to their own list; their order relative to the entries in log is not kept.
    void KeyDownAnalisys(int Key) override { keys.push_back(Key); }

private:
    void Log(const char* name, int value) { log.push_back(std::string(name) + " " + std::to_string(value)); }
};

// Logs every calculation setting handed to it, in order.
class TFakeCalculationHost : public solver::ICalculationHost {
public:
    int typeTask = 1;
    std::vector<std::string> log;

    int TypeTask() const override { return typeTask; }
    // Changes what TypeTask returns next but leaves the log alone.
    void SetTypeTask(std::uint8_t value) override { typeTask = value; }
    // Builds one line per call: true, 100 and 0.5 give "Limits 1 100 0.5".
    void SetCalculationParameters(bool CalcLimit, int StpLimit, Extended TLimit) override {
        log.push_back("Limits " + B(CalcLimit) + " " + std::to_string(StpLimit) + " " + R(TLimit));
    }
    void SetDrawPeriodParameters(bool DrawStepCalc, int Prd) override {
        log.push_back("Period " + B(DrawStepCalc) + " " + std::to_string(Prd));
    }
    // The constants and the regime leave no trace, so log comparisons do not have to list them.
    void SetCalculationConstants(Extended) override {}
    void SetRegimeCalculation(std::uint8_t, bool, bool, bool, bool) override {}
    void SetTermalCoeffitionts(Extended Alfa, Extended D, bool DifferAlfa) override {
        log.push_back("Termal " + R(Alfa) + " " + R(D) + " " + B(DifferAlfa));
    }
    void DetermGeneralConstants() override { log.push_back("DetermGeneralConstants"); }
    // An absent optional is written as "-", which keeps it distinct from a value of zero, written
    // as "0". For example, true, 0.5, false, false and no density give "Inlet 1 0.5 0 0 -".
    void SetInletFlowOptions(bool Relaxible, std::optional<Extended> RelaxLimit, bool Gravity,
                             bool ConstantInletDensity, std::optional<Extended> InletDensity) override {
        log.push_back("Inlet " + B(Relaxible) + " " + (RelaxLimit ? R(*RelaxLimit) : "-") + " " + B(Gravity) + " " +
                      B(ConstantInletDensity) + " " + (InletDensity ? R(*InletDensity) : "-"));
    }

private:
    static std::string B(bool b) { return b ? "1" : "0"; }
    // Default stream formatting keeps expected strings short: 0.5 gives "0.5", where
    // std::to_string would give "0.500000". It also rounds to six significant digits, so values
    // that differ only beyond that look the same in the log.
    static std::string R(Extended v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
};

// Records each condition setter's call with all its arguments.
class TFakeConditionHost : public solver::IConditionHost {
public:
    struct TCall {
        std::string setter;
        // The member order must match the braces in the setter macro. Six neighbours share one
        // type, so a swap would compile and silently mix up the recorded values.
        Extended U, V, W, E, P, R;
        bool NewCondition;
        int NumberCondition;
        std::string NameCond;
    };
    std::vector<TCall> calls;

// The setters differ only in name, so one macro writes them all. #NAME turns the method name into
// the recorded string, and override makes the compiler reject a name or parameter list that the
// interface does not have.
#define QUORVANE_FAKE_SETTER(NAME)                                                                       \
    void NAME(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R, bool NewCondition, \
              int NumberCondition, const std::string& NameCond) override {                               \
        calls.push_back({#NAME, U, V, W, E, P, R, NewCondition, NumberCondition, NameCond});             \
    }
    QUORVANE_FAKE_SETTER(SetSimpleCondition)
    QUORVANE_FAKE_SETTER(SetInitialCondition)
    QUORVANE_FAKE_SETTER(SetInletCondition)
    QUORVANE_FAKE_SETTER(SetOutletCondition)
    QUORVANE_FAKE_SETTER(SetInletOutletCondition)
#undef QUORVANE_FAKE_SETTER
};

}  // namespace testsupport
