#pragma once
// The run control of the many-body programs: start, pause, stop-and-restore
// and the loop that steps the model, does the work of every drawing step
// and lets the message queue run after each step. The window fills the
// callbacks; the loop itself runs in its thread, between two of its events.
#include <cmath>
#include <functional>

#include "platform/RunCheck.h"

namespace gravitation {

template <class System>
class TRunControl {
public:
    enum class State { Idle, Running, Paused };

    explicit TRunControl(System& system) : system_(system) {}

    bool Action = false;          // the loop runs
    bool BigCalculation = false;  // a run was started since the last stop-and-restore
    int NumberInputGraficStep = 0;
    int NumberSavedPointsInTraektory = 0;

    // The work of a drawing step: main view, recording frame, potential
    // surface, additional views, energies.
    std::function<void()> OnDrawingStep;
    // One pass of the message queue; commands arriving there may call Pause,
    // StopAndRestore or SystemReplaced.
    std::function<void()> Pump;
    // A fresh start: the trajectories start anew.
    std::function<void()> OnFreshStart;
    // Stop-and-restore after a run: graph data and trajectories are cleared.
    std::function<void()> OnClearGraphs;
    // The view shows the restored system.
    std::function<void()> OnRestored;

    State Current() const {
        if (Action) return State::Running;
        return BigCalculation ? State::Paused : State::Idle;
    }
    int DrawPeriod() const { return drawPeriod_; }
    // At least 1: the drawing period divides the step counter.
    void SetDrawPeriod(int period) { drawPeriod_ = period < 1 ? 1 : period; }
    long StepCounter() const { return counter_; }

    // "Запустить расчет". A fresh start saves the whole system for
    // stop-and-restore. A start while the loop runs does not nest a loop.
    void Start() {
        if (inLoop_) return;
        if (!BigCalculation) {
            system_.CopyToReservPlanets();
            if (OnFreshStart) OnFreshStart();
        }
        BigCalculation = true;
        Run();
    }
    // "Пауза": the loop ends after the current step.
    void Pause() { Action = false; }
    // "Остановить и вернуться к исходному состоянию".
    void StopAndRestore() {
        Action = false;
        system_.Time = 0;
        system_.GivePlanetsFromReserv();
        if (BigCalculation && OnClearGraphs) OnClearGraphs();
        BigCalculation = false;
        if (OnRestored) OnRestored();
    }
    // A load, a preset or "Новая система" ends the run: idle, nothing saved.
    void SystemReplaced() {
        Action = false;
        BigCalculation = false;
        system_.DropReserve();
    }
    // The window closes.
    void Shutdown() { Action = false; }

    void Run() {
        if (inLoop_) return;
        inLoop_ = true;
        Action = true;
        counter_ = 0;
        // The first step of a run does not feed the graphs.
        bool graphs = false;
        struct Leave {
            bool& flag;
            ~Leave() { flag = false; }
        } leave{inLoop_};
        KeepFiniteState();
        do {
            ++counter_;
            if (graphs) ++NumberInputGraficStep;
            system_.CalculationStep(graphs);
            if (counter_ % drawPeriod_ != 0) {
                graphs = false;
            } else {
                graphs = true;
                // What is about to be drawn: a run that overflowed stops
                // here with a message, paused, before NaN reaches a view.
                // The bodies as the last finite drawing showed them, shown again.
                platform::KeepLastFinite(
                    NotFiniteState(), counter_, Action, [&] { KeepFiniteState(); }, [&] { RestoreFiniteState(); },
                    [&] {
                        if (OnRestored) OnRestored();
                    });
                ++NumberSavedPointsInTraektory;
                if (OnDrawingStep) OnDrawingStep();
            }
            if (Pump) Pump();
        } while (Action);
    }

private:
    // The time, then each moving body's place and velocity: one pass over
    // the bodies at a drawing step, the step itself being a pass over pairs.
    const char* NotFiniteState() const {
        if (!std::isfinite(system_.Time)) return "время t";
        for (int k = 1; k <= system_.NumberMovePoints; ++k) {
            const auto& p = system_.MovePoints[static_cast<std::size_t>(k)];
            const auto& v = system_.MovePointsVel[static_cast<std::size_t>(k)];
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return "положение тела";
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return "скорость тела";
        }
        return nullptr;
    }

    void KeepFiniteState() {
        finite_.Count = system_.NumberMovePoints;
        finite_.Places = system_.MovePoints;
        finite_.Velocities = system_.MovePointsVel;
        finite_.Time = system_.Time;
    }
    // Bodies merged since then leave no such state: they stay as they are.
    void RestoreFiniteState() {
        if (finite_.Count != system_.NumberMovePoints) return;
        system_.MovePoints = finite_.Places;
        system_.MovePointsVel = finite_.Velocities;
        system_.Time = finite_.Time;
    }

    struct {
        int Count = 0;
        decltype(System::MovePoints) Places;
        decltype(System::MovePointsVel) Velocities;
        decltype(System::Time) Time{};
    } finite_;
    System& system_;
    int drawPeriod_ = 500;
    long counter_ = 0;
    bool inLoop_ = false;
};

}  // namespace gravitation
