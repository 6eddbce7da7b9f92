#pragma once
// What the programs' parameter fields accept besides a number, and the
// starting ranges' roots that stay defined whatever the fields hold.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Extended.h"

namespace mechanics {

enum class TFieldRule {
    Any,
    Positive,     // a mass, a length, a period: above 0
    NonNegative,  // a time limit: not below 0
    Angle,        // a pendulum's deflection in degrees: from -180 to 180
};

// The value when the rule admits it; otherwise raises platform::ConvertError
// with a message naming the field (its label, e.g. "Масса, кг").
Extended CheckedFieldValue(Extended value, TFieldRule rule, const std::string& field);
// The value when it lies from `lower` to `upper`; otherwise the same error.
Extended CheckedFieldBounds(Extended value, Extended lower, Extended upper, const std::string& field);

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

    // The values the picture shows, named for the message that stops a run
    // when one of them is no longer finite (checked once a tick).
    virtual std::vector<std::pair<const char*, Extended>> DrawnValues() const { return {{"время t", Time}}; }
    // What the model computes from its fields (quotients, energies, the
    // first step's acceleration): the name of the first that is not finite,
    // or empty. The fields giving it are refused.
    virtual std::string NotFiniteQuantity() const { return {}; }
    // A copy of the fields, put back by the returned call.
    virtual std::function<void()> Keep() { return [] {}; }
};

// Keep() of a model that copies as a value.
template <class Model>
std::function<void()> KeepCopy(Model& m) {
    return [&m, saved = m]() mutable { m = saved; };
}

// The first name whose value is not finite, or empty.
std::string FirstNotFinite(std::initializer_list<std::pair<const char*, Extended>> values);

// A weight m on a spring k at x with velocity v, friction (1/s), the wall
// swinging with `period` and `amplitude` when `swing`: k/m, the energy, the
// wall's frequency, the acceleration and the first step (NotFiniteQuantity).
struct TOscillatorFields {
    Extended k = 0, m = 1, x = 0, v = 0, friction = 0;
    bool swing = false;
    Extended period = 1, amplitude = 0, dt = 0.001;
};
std::string OscillatorNotFinite(const TOscillatorFields& f);

inline constexpr Extended kTwoPi = 6.283185307179586477;

}  // namespace mechanics
