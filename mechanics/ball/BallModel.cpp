/*
 * Advances the ball in small time steps, reflecting it at the floor, and converts between slider
 * positions and physical values.
 */
#include "mechanics/ball/BallModel.h"

#include "platform/Numbers.h"

namespace mechanics::ball {

void TBallModel::SetRestitutionPosition(int position) {
    AbsoluteUpr = position == 0;
    // Position 5 gives 15 / 20 = 0.75, position 20 gives 0.
    Upr = AbsoluteUpr ? 1 : (20 - position) / 20.0;
}

// Inverse of SetGravityPosition: 9.8 gives 260 - 98 = 162.
int TBallModel::GravityPosition(Extended g) { return static_cast<int>(platform::Round(260 - 10 * g)); }

void TBallModel::SubStep() {
    acc = Trenie ? -g - vel * CoefTrenie : -g;
    vel += acc * dt;
    // Uses the velocity just updated, so the order of these two lines matters.
    hx += vel * dt;
    if (hx < 0) {
        hx = 0;
        if (AbsoluteUpr) {
            vel = -vel;
        } else {
            vel = -Upr * vel;
            if (vel < 0.01) StopRequested = true;
        }
    }
    Time += dt;
}

}  // namespace mechanics::ball
