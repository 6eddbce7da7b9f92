#pragma once
// What the programs' parameter fields accept besides a number, and the
// starting ranges' roots that stay defined whatever the fields hold.
#include <string>

#include "platform/Extended.h"

namespace mechanics {

enum class TFieldRule {
    Any,
    Positive,     // a mass, a length, a period: above 0
    NonNegative,  // a stiffness: not below 0
};

// The value when the rule admits it; otherwise raises platform::ConvertError
// with a message naming the field (its label, e.g. "Масса, кг").
Extended CheckedFieldValue(Extended value, TFieldRule rule, const std::string& field);

// √(a/b), or 0 when b is not above 0 or the ratio is negative or not finite.
Extended SafeRootOfRatio(Extended a, Extended b);

// One sub-step's timer model: the frame calls SubStep a fixed number of
// times per tick of its timer.
class TTimerModel {
public:
    virtual ~TTimerModel() = default;
    virtual int SubStepsPerTick() const = 0;
    virtual void SubStep() = 0;
    // Before a tick's sub-steps.
    virtual void BeginTick() {}
    Extended dt = 0.001;
    Extended Time = 0;
    // Set by a sub-step that ends the run: the frame stops its timer after
    // the tick (the remaining sub-steps still run) and clears it.
    bool StopRequested = false;
};

inline constexpr Extended kTwoPi = 6.283185307179586477;

}  // namespace mechanics
