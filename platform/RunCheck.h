#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Errors.h"
#include "platform/Extended.h"

namespace platform {

// A run whose time or field stopped being a finite number: the run loop ends
// and the top-level handler shows the message.
class RunNotFinite : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

inline std::string NotFiniteRunMessage(std::int64_t step, std::string_view quantity) {
    return "Расчет остановлен на шаге " + std::to_string(step) + ": величина «" + std::string(quantity) +
           "» перестала быть конечным числом";
}

// A run's check at a drawing step; `what` names the first quantity found not
// finite, null when all are. A finite state is kept, by `keep()`, as the one
// to go back to. Otherwise the run pauses, `goBack()` puts the kept state
// back where it still fits the model, `show()` draws it, and RunNotFinite
// carries the message, so no view ever draws NaN.
template <class Keep, class GoBack, class Show>
void KeepLastFinite(const char* what, std::int64_t step, bool& running, Keep&& keep, GoBack&& goBack, Show&& show) {
    if (!what) {
        keep();
        return;
    }
    running = false;
    goBack();
    show();
    throw RunNotFinite(NotFiniteRunMessage(step, what));
}

// Fields a dialog accepts one by one but from which the model computes a
// value that is not finite (a quotient, an energy, the first step).
inline std::string NotFiniteParametersMessage(std::string_view quantity) {
    return "При этих значениях параметров " + std::string(quantity) + " не является конечным числом: расчет невозможен";
}

// Checked on a value the step already computes (the time, a sum it forms, a
// value drawn), never by a pass of its own over a region.
inline void RequireFiniteRun(Extended value, std::int64_t step, std::string_view quantity) {
    if (!std::isfinite(value)) throw RunNotFinite(NotFiniteRunMessage(step, quantity));
}

// A time step that moves t forward and keeps it finite for a run of a
// million steps: dt = 1e308 would make t infinite on the second step, a dt
// below t's resolution would leave t standing.
inline constexpr Extended kStepsAhead = 1e6;
inline bool TimeStepAdvances(Extended t, Extended dt) {
    return std::isfinite(dt) && dt > 0 && t + dt > t && std::isfinite(t + kStepsAhead * dt);
}

inline constexpr const char* kTimeStepRefused =
    "Шаг по времени должен быть положительным числом, при котором время расчета остается конечным и растет";

// Why a run at time t cannot go on with the step dt; empty when it can.
inline std::string TimeStepRefusal(Extended t, Extended dt) {
    if (!std::isfinite(dt)) return "шаг по времени не является конечным числом";
    if (!(dt > 0)) return "нужен шаг по времени больше 0 с";
    if (!TimeStepAdvances(t, dt)) return kTimeStepRefused;
    return {};
}

}  // namespace platform
