#pragma once
// A firing range: a projectile leaves the cannon at the origin at 100 m/s,
// flies under gravity with linear drag relative to a horizontal wind, may
// hit a barrier 500 m away, and lands near, short of or beyond a target.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Extended.h"

namespace missile {

// The task types of the window's list; None while no item was chosen.
enum class TTask { None = -1, NoDrag = 0, Drag = 1, DragAndWind = 2 };

// What a tick ended with.
enum class TTickEnd { Flying, Landed, HitWall };

class TProjectile {
public:
    // `random(k)`: a uniform integer 0 .. k − 1 (the program seeds it from
    // the clock, tests fix it).
    explicit TProjectile(std::function<int(int)> random);

    Extended x = 0, y = 0, Vx = 0, Vy = 0, ax = 0, ay = 0;
    Extended L = 0;
    Extended GoalL = 0;
    Extended Time = 0;
    std::int64_t Steps = 0;  // sub-steps of the shot
    Extended V0 = 100;
    Extended alfa0 = 0;
    Extended c = 0;
    Extended Vvetra = 0;
    Extended dt = 0.001;
    bool Wall = false;
    Extended WallHeight = 250;
    bool DetermGoal = true;
    bool VistrData = false;
    TTask Task = TTask::None;
    // The trajectory: one point (x, height) per tick.
    std::vector<std::pair<Extended, Extended>> Trajectory;
    // The result text of the last shot ("Результат:" before any).
    std::string Result = "Результат:";

    static constexpr Extended G = 9.8;
    static constexpr Extended WallX = 500;
    static constexpr int SubSteps = 40;

    // Checks of the typed values: a message when refused.
    static std::optional<std::string> CheckDrag(Extended c);
    // An elevation above the ground and not past the vertical.
    static std::optional<std::string> CheckAngle(Extended degrees);
    // Starts a shot at `angleDegrees`; `drag` is read for the drag tasks.
    void SetConditions(Extended angleDegrees, Extended drag);
    // Fires: the start of a shot and a fresh trajectory.
    void Fire(Extended angleDegrees, Extended drag);
    // One tick of 40 sub-steps; the trajectory gets its point. Raises
    // platform::RunNotFinite when the position or velocity is not finite
    // (an angle too large for its radians): the point is not added.
    TTickEnd Calculation();
    // A new target 621 .. 1020 m away (and a new wind with the wind task).
    void NewGoal();
    // A new wind of −40 .. 39 m/s.
    void NewWind();

    Extended Speed() const;

    // Texts of the labels.
    std::string GoalText() const;
    std::string WindText() const;
    std::string SpeedText() const;
    std::string CaptionText() const;

private:
    void Land();
    std::function<int(int)> random_;
};

// The first n characters of a value's general text.
std::string FirstChars(Extended v, std::size_t n);

}  // namespace missile
