#pragma once
// A row of point masses on one axis joined by springs, held between two
// walls; walls and single elements may follow a prescribed sine motion.
// Arrays are indexed by element number 1 .. N (entry 0 is never read).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/StepLoop.h"
#include "platform/Color.h"
#include "platform/Extended.h"

namespace chain {

// One prescribed motion: a wall's, or an element's in the list.
struct TAction {
    int ElementNumber = 0;
    bool Act = false;
    Extended Amp = 0;
    Extended Period = 0;
    // Any negative value: unlimited.
    Extended NumberFullPeriods = -1;
    Extended StartTime = 0;
};

// What the run loop asks of its window.
class TChainRunHost {
public:
    virtual ~TChainRunHost() = default;
    // Chain picture and the diagrams that are on.
    virtual void DrawPicture() = 0;
    // One new point in every open plot window.
    virtual void DrawGrafics() = 0;
    // One pass of the message queue.
    virtual void ServeMessages() = 0;
};

// How a range of elements is displaced.
enum class TSmechKind { Same = 0, Alternating = 1, Random = 2 };

class TChainModel : public common::TStepLoop {
public:
    TChainModel();

    int NumberPoints = 0;
    std::vector<Extended> SmeshArray, VelArray, MassArray, ForceArray;
    std::vector<bool> CalculationArray, NonCalcElementAct;
    std::vector<platform::TColor> ElementColors;
    std::vector<bool> ElementStandartColors;
    std::vector<Extended> UprLinks;
    Extended UprLeftLink = 1, UprRightLink = 1;
    Extended SmeshLeftLink = 0, SmeshRightLink = 0;
    bool LeftBound = true, RightBound = true;
    Extended dt = 0.0001;
    Extended Time = 0;
    int NumberActions = 0;
    std::vector<TAction> ActionsArray;  // entries 1 .. NumberActions
    TAction LeftBoundAction, RightBoundAction;
    Extended RealDlinaLink = 0.1;
    Extended InitUprLinks = 10, InitMass = 0.2;
    int DrawPeriod = 100;

    // Layout of the picture, from the drawing width the window gives.
    int SysWidth = 0;
    Extended DlinaLink = 0;
    int SizeElements = 0;
    int StolbGistWidth = 0;

    // Called after SetInitialConditions so the window can show the new N.
    std::function<void()> OnChainChanged;

    // The start-up chain: 50 elements 0.1 m apart, 10 N/m, 0.2 kg.
    static constexpr int DefaultNumberPoints = 50;
    static constexpr Extended DefaultDlinaLink = 0.1;
    static constexpr Extended DefaultUprLinks = 10;
    static constexpr Extended DefaultMass = 0.2;

    void SetInitialConditions(int NumPoints, Extended RDL, Extended UL, Extended m);
    // When the time or a weight is not finite: the run paused, the chain back
    // at its last finite drawing and drawn again, platform::RunNotFinite
    // raised. Otherwise the chain is kept as that last finite state.
    void RequireFiniteDrawn(std::int64_t step, TChainRunHost& host);
    // The reset: the chain rebuilt from the values it was last built with.
    void Reset() { SetInitialConditions(NumberPoints, RealDlinaLink, InitUprLinks, InitMass); }

    static Extended LinkForce(Extended k, Extended x) { return k * x; }
    static Extended LinkEnergy(Extended k, Extended x) { return 0.5 * k * x * x; }

    void ChainStep();

    void AddAction(int Num, bool Act, Extended Amp, Extended Per, Extended Numfp, Extended stt);
    void ChangeAction(int Num, bool Act, Extended Amp, Extended Per, Extended Numfp, Extended stt);
    void CheckAndDeleteAction(int NumberElement);
    // The action of element n in the list, or null.
    const TAction* FindAction(int n) const;

    // Steps until Action is cleared: the picture every DrawPeriod steps,
    // the plot points every sixth picture.
    void Run(TChainRunHost& host);

    // --- quantities of the diagrams and plots (0 outside the chain)
    bool ElementExists(int i) const { return i >= 1 && i <= NumberPoints; }
    bool LinkExists(int i) const { return i >= 1 && i < NumberPoints; }
    Extended ElementSmesh(int i) const { return ElementExists(i) ? SmeshArray[i] : 0; }
    Extended ElementVel(int i) const { return ElementExists(i) ? VelArray[i] : 0; }
    Extended ElementForce(int i) const { return ElementExists(i) ? ForceArray[i] : 0; }
    Extended ElementKineticEnergy(int i) const;
    Extended InnerLinkForce(int i) const;
    Extended InnerLinkEnergy(int i) const;
    // Sums over elements (links) e1 .. e2; links beyond the chain's last
    // inner link take no part; e2 < e1 sums nothing.
    Extended GroupKineticEnergy(int e1, int e2) const;
    Extended GroupLinkEnergy(int e1, int e2) const;
    Extended GroupEnergy(int e1, int e2) const { return GroupKineticEnergy(e1, e2) + GroupLinkEnergy(e1, e2); }
    // Kinetic energy, inner links and the links of the walls that are there.
    Extended TotalEnergy() const;
    Extended TotalMomentum() const;

    // --- checks of what the dialogs give (a message when refused)
    static std::optional<std::string> CheckSystem(int NumPoints, Extended RDL, Extended UL, Extended m);
    std::optional<std::string> CheckElement(int n) const;
    // A range of elements (links when `links`), in any order.
    std::optional<std::string> CheckRange(int e1, int e2, bool links) const;
    static std::optional<std::string> CheckLaw(Extended Amp, Extended Per);
    // A law of amplitude Amp and period Per driving a weight of mass m (0 for
    // a wall) through a link of stiffness k: its speed, the link's energy
    // and the weight's kinetic energy must stay numbers.
    static std::optional<std::string> CheckDrivenMotion(Extended Amp, Extended Per, Extended k, Extended m);
    // The stiffer of the two links (or walls' links) of weight p.
    Extended StiffestLinkOf(int p) const;
    // Stiffnesses over masses that are not finite: the pull on a weight per
    // unit of its displacement, of the whole chain, of masses or links
    // e1 .. e2 given a new value, or of a wall's link.
    static std::optional<std::string> CheckPull(Extended k, Extended m);
    std::optional<std::string> CheckRangeMass(int e1, int e2, Extended m) const;
    std::optional<std::string> CheckRangeUpr(int e1, int e2, Extended k) const;
    std::optional<std::string> CheckWallUpr(bool left, Extended k) const;
    static std::optional<std::string> CheckDrawPeriod(std::int64_t period);

    // --- what the dialogs do
    // A wall's law (nullopt periods: unlimited) and its link's stiffness.
    void SetWallLaw(bool left, bool act, Extended Amp, Extended Per, std::optional<Extended> periods, Extended upr);
    // One element: held immobile, driven by a law, or freed.
    void SetElementLaw(int n, bool immobile, bool law, Extended Amp, Extended Per, std::optional<Extended> periods);
    // Masses (with their colour) or link stiffnesses of e1 .. e2.
    void SetRangeMass(int e1, int e2, Extended m, platform::TColor color);
    void SetRangeUpr(int e1, int e2, Extended k);
    // Displacements in hundredths of a link length relative to 100 (the
    // track bar's position); random displacements take r in 0 .. 199.
    void SetSmechOne(int n, int position);
    void SetSmechRange(int e1, int e2, TSmechKind kind, int position, const std::function<int()>& random200);

    // The start panel's two tasks on the left wall.
    void SetTaskSinglePulse();
    void SetTaskContinuousWave();

private:
    // The displacement a law gives at time t, when it applies.
    static std::optional<Extended> LawAt(const TAction& a, Extended t);

private:
    // What a step carries on to the next, as it stood at the last finite drawing.
    struct TFiniteState {
        std::vector<Extended> Smesh, Vel, Force;
        Extended LeftWall = 0, RightWall = 0, Time = 0;
    };
    void KeepFiniteState();
    TFiniteState finite_;
};

// The drawing-period dialog's two buttons.
int SpeedUpDrawPeriod(int a);
int SlowDownDrawPeriod(int a);

namespace texts {
inline constexpr const char* NumberFromOne = "Нумерация элементов начинается с 1";
inline constexpr const char* NumberOfElements = "Количество грузиков - ";
// A number past the last weight (or link), naming the dialogs' field.
inline std::string ElementPastTheEnd(int last, const char* count = NumberOfElements) {
    return "Номер элемента должен быть от 1 до " + std::to_string(last) + ": " + count + std::to_string(last);
}
inline constexpr const char* NumberOfLinks = "Количество пружинок - ";
inline constexpr const char* RangeOutside = "Указанный интервал выходит за границы номеров грузиков";
inline constexpr const char* TaskSet = "Условия задачи заданы. Можно включать расчет.";
inline constexpr const char* BadCount = "Количество тел в системе должно быть не меньше 1";
inline constexpr const char* BadLength = "Расстояние между телами должно быть больше нуля";
inline constexpr const char* BadMass = "Масса грузика должна быть больше нуля";
inline constexpr const char* BadStiffness = "Коэффициент упругости не может быть отрицательным";
inline constexpr const char* BadPeriod = "Период колебаний должен быть больше нуля";
inline constexpr const char* BadDrawPeriod = "Период отрисовки должен быть не меньше 1";
}  // namespace texts

}  // namespace chain
