#pragma once
// The frame the string and the heat rod share: node arrays over a grid of
// `NumberX` intervals, two end laws, the value scale, the history ring, the
// probe table, the interval shapes and the run loop. A variant overrides the
// time step, the scale, the label width and its defaults. Dialog values come
// in as plain records; refusals go to the platform's message service.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/StepLoop.h"
#include "fields1d/model/HistoryStore.h"
#include "platform/Extended.h"

namespace fields1d {

// "Параметры": Edit1, Edit2 (..Edit5 for the rod), Edit6 read as a count or
// as a step, Edit7.
struct TGeneralValues {
    Extended Dlina = 1;
    Extended Lambda = 10;
    Extended c = 0;   // rod only
    Extended ro = 0;  // rod only
    Extended T0 = 0;  // rod only
    bool CountGiven = true;
    std::int64_t NumberX = 200;  // when CountGiven
    Extended dx = 0.005;         // otherwise
    Extended dt = 0.00001;
};

// One end: the kind from the combo box, the values of its edits and the
// periodic law of its "Периодичность" dialog.
struct TEndValues {
    int Kind = 1;        // 1 .. 4
    Extended Value = 0;  // temperature (kinds 1, 3) or flux (kind 2)
    Extended Alfa = 0;   // kind 3
    bool Periodic = false;
    Extended Period = 0;
    Extended Mid = 0;
    Extended Amplitude = 0;
};

// "Параметры сохранения истории".
struct THistoryValues {
    bool Save = false;
    std::int64_t Period = 500;
    std::int64_t Moments = 300;
};

// Why history settings are refused on a grid of `numberX` steps and the
// entry at fault (0: the period, 1: the count); none when they are taken.
struct THistoryRefusal {
    int Entry;
    std::string Text;
};
std::optional<THistoryRefusal> HistoryRefusal(const THistoryValues& h, int numberX);

struct TBoundaryValues {
    TEndValues Left;
    TEndValues Right;
    THistoryValues History;
};

// What the run loop asks of its window between steps.
class TRunHost {
public:
    virtual ~TRunHost() = default;
    // Every DrawPeriod steps: picture, caption, probe points.
    virtual void DrawStep() = 0;
    // After every save into the history.
    virtual void HistoryStep() = 0;
    // One pass of the message queue.
    virtual void ServeMessages() = 0;
};

inline constexpr int MaxGraficPoints = 20;

class TFieldModel : public common::TStepLoop {
public:
    TFieldModel();
    virtual ~TFieldModel() = default;

    // --- grid and clock
    Extended Dlina = 1;
    Extended Lambda = 10;
    int NumberX = 200;
    Extended dx = 0.005;
    Extended dt = 0.00001;
    Extended Comp = 0;
    Extended Time = 0;
    Extended T0 = 0;

    std::vector<Extended> Pole;
    std::vector<Extended> Pole2;
    std::vector<Extended> InitailPole;
    bool InitialCondition = false;

    // --- end laws (1 left, 2 right)
    int GU1 = 1, GU2 = 1;
    int Behavior1 = 1, Behavior2 = 1;
    Extended PeriodGU1 = 0, PeriodGU2 = 0;
    Extended Mid1 = 0, Mid2 = 0;
    Extended Amplitude1 = 0, Amplitude2 = 0;
    Extended T1 = 0, T2 = 0;

    // --- value scale
    Extended MinValue = 0, MaxValue = 0;
    bool NecessityOfDetermMinMaxValues = true;

    // --- history
    bool SaveHistory = false;
    int HistoryPeriod = 500;
    int NumberHistoryMoments = 300;
    bool HistorySaved = false;
    THistoryStore History;
    int NumberSavedInHistory() const { return History.Count(); }

    // --- probes (1-based as the window counts them; entry 0 unused)
    int NumberGraficPoints = 0;
    std::array<int, MaxGraficPoints + 1> CoordinatesGraficPoints{};
    std::array<std::uint32_t, MaxGraficPoints + 2> GraficColors{};

    // --- run control
    int DrawPeriod = 1000;

    // --- set-up
    // The start-up model; the history settings come from their dialog.
    virtual void SetDefaultConditions(const THistoryValues& h) = 0;
    // Refuses bad values with a message and changes nothing (false); warns
    // when the scheme would be unstable and takes the values anyway.
    bool SetGeneralConditions(const TGeneralValues& v);
    // The values "Параметры" shows (the count is given).
    virtual TGeneralValues GeneralValues() const;
    bool SetBoundaryConditions(const TBoundaryValues& v);
    // The history settings alone (history commands of the window).
    bool SetHistory(const THistoryValues& h);
    bool SetDrawPeriod(std::int64_t period);
    void SetInitialConditions();
    // Stop: rest profile, empty history, clock at zero.
    void Stop();

    virtual void DetermMinMaxValues() = 0;
    virtual void Calculation() = 0;
    // Width in pixels of the value labels; sets the decimals.
    virtual int CalcLabelWidth(int w, int& decimals, Extended a, Extended b) const = 0;
    void SaveInHistory();

    // --- probes
    // Adds a probe at node `node`; refuses a 21st with a message.
    bool AddGraficPoint(int node);
    // The node a fraction of the plot width selects.
    int NodeAtFraction(Extended f) const;

    // --- interval shapes
    void Distribution1(Extended value, Extended left, Extended right, int n);
    void Distribution2(Extended value, Extended boundaryValue, Extended left, Extended right, int n);

    // --- run loop: steps until Action is cleared. A call while a loop is
    // running does not nest: it restarts the running loop's step counter.
    void Run(TRunHost& host);

    // Stability bound of `Comp`.
    virtual Extended CompLimit() const = 0;

protected:
    // The scheme coefficient and the largest stable time step that general
    // values give on intervals of `step`.
    virtual Extended CompFor(const TGeneralValues& v, Extended step) const = 0;
    virtual Extended StableStepFor(const TGeneralValues& v, Extended step) const = 0;
    // Node arrays and history to `NumberX` nodes, new cells at `fill`.
    virtual void ResizeArrays(Extended fill);
    // Checks of the variant's own general values; a message when refused.
    virtual std::optional<std::string> CheckGeneralValues(const TGeneralValues& v) const = 0;
    // The field's name in the message that stops a run it overflowed.
    virtual const char* FieldQuantity() const = 0;
    // When the time or a node is not finite: the run paused, the field back
    // at its last finite check and drawn again, platform::RunNotFinite raised.
    // Otherwise the field is kept as that last finite state.
    void RequireFiniteField(std::int64_t step, TRunHost& host);
    // The node arrays a step carries on to the next.
    virtual std::vector<std::vector<Extended>*> StateArrays() { return {&Pole}; }
    // An end whose values the step cannot take (the flux it gives is not finite).
    virtual std::optional<std::string> CheckEnd(const TEndValues&) const { return std::nullopt; }
    // A step on intervals of `step` that the ends in use cannot take stably.
    virtual std::optional<std::string> CheckStep(const TGeneralValues&, Extended) const { return std::nullopt; }
    // Whether an end of this kind follows the periodic law.
    virtual bool KindUsesLaw(int kind) const = 0;
    // Takes the variant's own fields of `v` (Dlina, NumberX, dx, dt are set).
    virtual void ApplyGeneralValues(const TGeneralValues& v) = 0;
    virtual void ApplyEnd(const TEndValues& e, bool left) = 0;
    // An end's periodic law; its parameters stay as they were when it is off.
    void ApplyLaw(const TEndValues& e, bool left);
    // The value range from the ends that hold a value of their own, the rest
    // level T0 and the field.
    void RangeOfEndsAndField(bool leftHoldsValue, bool rightHoldsValue);
    void AllocateHistory();
    void DropProbesBeyondGrid();
    // Set where the clock goes back to zero: the next step is a first step.
    bool firstStep_ = true;

private:
    void KeepFiniteState();
    std::vector<std::vector<Extended>> finiteArrays_;
    Extended finiteTime_ = 0;
};

// The messages of refusals.
namespace texts {
inline constexpr const char* BadNumberX = "Количество шагов дискретизации должно быть не меньше 2";
inline constexpr const char* BadLength = "Длина должна быть больше нуля";
inline constexpr const char* BadStepX = "Шаг дискретизации должен быть больше нуля";
inline constexpr const char* BadStepT = "Шаг по времени должен быть больше нуля";
inline constexpr const char* BadLambdaString = "Упругость должна быть больше нуля";
inline constexpr const char* BadLambdaRod = "Теплопроводность должна быть больше нуля";
inline constexpr const char* BadC = "Теплоемкость должна быть больше нуля";
inline constexpr const char* BadRo = "Плотность должна быть больше нуля";
inline constexpr const char* BadPeriod = "Период должен быть больше нуля";
inline constexpr const char* BadDrawPeriod = "Период отрисовки должен быть не меньше 1";
inline constexpr const char* BadHistoryPeriod = "Периодичность сохранения должна быть не меньше 1";
inline constexpr const char* BadHistoryMoments = "Количество сохранений должно быть не меньше 1";
// The history holds at most 100 000 000 values: the moments times the nodes.
inline constexpr int kHistoryValues = 100000000;
inline std::string TooManyHistoryMoments(int numberX) {
    return "Количество сохранений должно быть не больше " + std::to_string(kHistoryValues / std::max(numberX, 1)) +
           " при " + std::to_string(numberX) + " шагах дискретизации";
}
inline constexpr const char* BigNumberX = "Количество шагов дискретизации должно быть не больше 1000000";
inline constexpr const char* TooManyPoints = "Можно выбрать не более 20 точек";
inline constexpr const char* BigT0 = "Начальная температура слишком велика по модулю: расчет невозможен";
inline constexpr const char* BadT0 = "Начальная температура должна быть больше нуля: это абсолютная температура, K";
inline constexpr const char* BadEndT =
    "Температура на конце стержня должна быть больше нуля (и при периодическом законе): это абсолютная температура, K";
inline constexpr const char* NegativeExchange = "Коэффициент теплопередачи не может быть отрицательным";
inline constexpr const char* BigEnd =
    "Тепловой поток через конец стержня при этих значениях не является конечным числом: расчет невозможен";
}  // namespace texts

// Decimals of a value label for the magnitude m (unchanged for tiny m).
void LabelDecimals(Extended m, int& decimals);
// Width of the longer of the two bounds in fixed form, `w` pixels a character.
int LabelTextWidth(int w, int decimals, Extended a, Extended b);

// Why a time step past the scheme's bound is refused, with the largest stable step.
std::string UnstableStepRefusal(Extended comp, Extended limit, Extended stableStep);

}  // namespace fields1d
