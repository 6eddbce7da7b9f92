/*
 * Translates between the numeric codes of the display settings and the places that hold the
 * values: colour ranges to a flat array and back, unit characters to slots, overlay numbers to
 * quantity codes and members. Unknown codes give 0 or a null pointer, which callers must test
 * before use. The overlay functions share one numbering, so a new overlay needs an entry in the
 * code table and in both switches.
 */
#include "solver/control/DisplaySettings.h"

namespace solver {

// Code 3 fills elements 4 and 5, and code 13 the last two, 24 and 25. Variable[0] is left out.
TVariablePairs TVectorSettings::VariablePairs() const {
    TVariablePairs pairs{};
    for (int code = 1; code <= kVectorVariableCount; ++code) {
        pairs[static_cast<std::size_t>(2 * (code - 1))] = Variable[static_cast<std::size_t>(code)].Min;
        pairs[static_cast<std::size_t>(2 * (code - 1) + 1)] = Variable[static_cast<std::size_t>(code)].Max;
    }
    return pairs;
}

// Must use the same index formula as VariablePairs, or ranges would land on other variables.
void TVectorSettings::SetVariablePairs(const TVariablePairs& pairs) {
    for (int code = 1; code <= kVectorVariableCount; ++code) {
        Variable[static_cast<std::size_t>(code)].Min = pairs[static_cast<std::size_t>(2 * (code - 1))];
        Variable[static_cast<std::size_t>(code)].Max = pairs[static_cast<std::size_t>(2 * (code - 1) + 1)];
    }
}

// Digit characters are consecutive, so '5' minus '0' is 5. The 0 for other bytes is neither a
// temperature nor a pressure unit.
int UnitIndex(std::uint8_t unitCode) { return unitCode >= '1' && unitCode <= '6' ? unitCode - '0' : 0; }
bool IsTemperatureUnit(int unit) { return unit >= Celciy && unit <= Farengeit; }
bool IsPressureUnit(int unit) { return unit >= PA && unit <= ATM; }

int OverlayCode(int number) {
    // Element 0 is padding that lets the number index directly. Numbers and codes differ: number 2
    // is code 4, number 3 is code 3.
    static constexpr int kCodes[kOverlayCount + 1] = {0, 2, 4, 3, 6, 101, 102, 103, 104, 105, 106};
    return number >= 1 && number <= kOverlayCount ? kCodes[number] : 0;
}

int OverlayNumber(int code) {
    // Searches through OverlayCode, so the table exists once. Starting at 1 makes code 0 give 0.
    for (int n = 1; n <= kOverlayCount; ++n)
        if (OverlayCode(n) == code) return n;
    return 0;
}

// The pointer leads into this object, so writing through it changes the setting, and it must not
// outlive the object.
bool* TAdditionalSettings::Switch(int number) {
    switch (number) {
        case AddTemperature:
            return &AdditionalTemperature;
        case AddPlotnost:
            return &AdditionalPlotnost;
        case AddPressure:
            return &AdditionalPressure;
        case AddAbsolute:
            return &AdditionalAbsolute;
        case AddPlaneXY:
            return &AdditionalPlaneXY;
        case AddPlaneXZ:
            return &AdditionalPlaneXZ;
        case AddPlaneYZ:
            return &AdditionalPlaneYZ;
        case AddAxisX:
            return &AdditionalAxisX;
        case AddAxisY:
            return &AdditionalAxisY;
        case AddAxisZ:
            return &AdditionalAxisZ;
        default:
            return nullptr;
    }
}

// Takes the same numbers as Switch, so one number reaches both an overlay's switch and its step.
Extended* TAdditionalSettings::Step(int number) {
    switch (number) {
        case AddTemperature:
            return &AddTemperatureStep;
        case AddPlotnost:
            return &AddPlotnostStep;
        case AddPressure:
            return &AddPressureStep;
        case AddAbsolute:
            return &AddAbsoluteStep;
        case AddPlaneXY:
            return &AddPlaneXYStep;
        case AddPlaneXZ:
            return &AddPlaneXZStep;
        case AddPlaneYZ:
            return &AddPlaneYZStep;
        case AddAxisX:
            return &AddAxisXStep;
        case AddAxisY:
            return &AddAxisYStep;
        case AddAxisZ:
            return &AddAxisZStep;
        default:
            return nullptr;
    }
}

}  // namespace solver
