/*
 * Steps a projectile under gravity and linear drag in small fixed time slices and words the
 * outcome of each shot. Fire resets the state through SetConditions and empties the trajectory;
 * each call of Calculation then advances up to 40 sub-steps, appends one point and reports whether
 * the flight goes on. Land compares the last x with the target distance. The end of a flight is
 * not remembered here, so the caller stops ticking once the result is not Flying.
 */
#include "mechanics/missile/MissileModel.h"

#include <cmath>
#include <numbers>
#include <tuple>

#include "platform/Numbers.h"
#include "platform/RunCheck.h"
#include "platform/StepNumbers.h"

namespace missile {

std::string FirstChars(Extended v, std::size_t n) { return platform::FloatToStr(v).substr(0, n); }

TProjectile::TProjectile(std::function<int(int)> random) : random_(std::move(random)) { GoalL = 1020 - random_(400); }

std::optional<std::string> TProjectile::CheckDrag(Extended drag) {
    if (!std::isfinite(drag) || drag < 0) return std::string("Коэффициент сопротивления не может быть отрицательным");
    // The explicit sub-step overshoots (and turns the velocity round) from here.
    if (drag * 0.001 >= 1) return std::string("Коэффициент сопротивления должен быть меньше 1000");
    return std::nullopt;
}

std::optional<std::string> TProjectile::CheckAngle(Extended degrees) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(degrees > 0 && degrees <= 90))
        return std::string("Значение поля \"Угол выстрела, гр\" должно быть больше 0 и не больше 90");
    return std::nullopt;
}

void TProjectile::SetConditions(Extended angleDegrees, Extended drag) {
    V0 = 100;
    alfa0 = angleDegrees * std::numbers::pi / 180;
    switch (Task) {
        case TTask::NoDrag:
            c = 0;
            Vvetra = 0;
            break;
        case TTask::Drag:
            c = drag;
            Vvetra = 0;
            break;
        case TTask::DragAndWind:
            c = drag;
            // The wind is left alone here: the shot flies in the one drawn earlier by NewWind.
            break;
        case TTask::None:
            break;
    }
    dt = 0.001;
    x = 0;
    y = 0;
    Vx = V0 * std::cos(alfa0);
    Vy = V0 * std::sin(alfa0);
    L = 0;
    Time = 0;
    Steps = 0;
}

void TProjectile::Fire(Extended angleDegrees, Extended drag) {
    SetConditions(angleDegrees, drag);
    Trajectory.clear();
    VistrData = true;
}

void TProjectile::NewWind() { Vvetra = random_(80) - 40; }

void TProjectile::NewGoal() {
    GoalL = 1020 - random_(400);
    DetermGoal = true;
    if (Task == TTask::DragAndWind) NewWind();
}

void TProjectile::Land() {
    const Extended d = L - GoalL;
    // With the target at 800, L = 803 counts as a hit, L = 812 as 12 m too far and L = 790 as 10 m
    // short.
    if (std::abs(d) <= 5)
        Result = "Результат: попадание в цель";
    else if (d > 0)
        Result = "Результат: перелет на " + FirstChars(d, 7) + " м";
    else
        Result = "Результат: недолет на " + FirstChars(-d, 7) + " м";
    // Drawn after the result is worded, so the finished shot was flown entirely in the old wind.
    if (Task == TTask::DragAndWind) NewWind();
}

TTickEnd TProjectile::Calculation() {
    // The state the picture shows: a tick that overflows goes back to it.
    const auto kept = std::tuple{x, y, Vx, Vy, ax, ay, L, Time, Steps};
    TTickEnd end = TTickEnd::Flying;
    for (int s = 0; s < SubSteps; ++s) {
        // Tested before anything moves, so L still holds the x of the sub-step that went below
        // ground. The small margin lets a shot start at exactly y = 0 without landing at once.
        if (y <= -1e-8) {
            // Landed: the flight ends here, once (not again in each
            // remaining sub-step of the tick).
            Land();
            end = TTickEnd::Landed;
            break;
        }
        ax = -c * Vx + c * Vvetra;
        ay = -c * Vy - G;
        // The velocity is updated first and the position then uses the new velocity; swapping the
        // two changes the integration scheme.
        Vx += ax * dt;
        Vy += ay * dt;
        const Extended xOld = x;
        x += Vx * dt;
        y += Vy * dt;
        L = x;
        Time += dt;
        ++Steps;
        // Only the sub-step that crosses the barrier's x can hit it: moving from 499.95 to 500.02
        // below WallHeight stops the shot, while crossing higher lets it pass for good.
        if (Wall && xOld < WallX && x >= WallX && y < WallHeight) {
            // The projectile stops at the barrier instead of flying through it.
            Result = "Результат: снаряд попал в преграду";
            end = TTickEnd::HitWall;
            break;
        }
    }
    // Once a tick, on the values about to be drawn.
    try {
        platform::RequireFiniteRun(x, Steps, "положение снаряда");
        platform::RequireFiniteRun(y, Steps, "положение снаряда");
        platform::RequireFiniteRun(Vx, Steps, "скорость снаряда");
        platform::RequireFiniteRun(Vy, Steps, "скорость снаряда");
    } catch (const platform::RunNotFinite&) {
        std::tie(x, y, Vx, Vy, ax, ay, L, Time, Steps) = kept;
        throw;
    }
    // The closing tick adds its point too, so the drawn path reaches the landing place or the
    // barrier.
    Trajectory.emplace_back(x, y);
    return end;
}

// hypot: a speed near the largest numbers still reads as a number.
Extended TProjectile::Speed() const { return std::hypot(Vx, Vy); }

std::string TProjectile::GoalText() const { return FirstChars(GoalL, 5) + " м"; }
std::string TProjectile::WindText() const { return platform::FloatToStr(Vvetra) + " м/с"; }
std::string TProjectile::SpeedText() const { return FirstChars(Speed(), 5) + "м/с"; }
std::string TProjectile::CaptionText() const {
    return "Quorvane  Полет снаряда - расчетное время " + platform::StepValueToStr(Time, dt) + " с";
}

}  // namespace missile
