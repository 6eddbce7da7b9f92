#pragma once
// The firing range drawn into a bitmap: ground strip, target, cannon,
// barrier and the trajectory, one scale for both axes (1100 m across).
#include <QImage>

#include "mechanics/missile/MissileModel.h"
#include "platform/qt/Canvas.h"

namespace missile {

struct TSceneBounds {
    Extended MinValueX = 0, MaxValueX = 1100, MinValue = 0, MaxValue = 0;
};

// Pixel of a world point on a W × H picture (the ground is row H − 20).
int SceneX(Extended X, int W);
int SceneY(Extended Y, int H, Extended maxValue);

// Draws the scene into `b`; returns the bounds used. The caller shows the
// picture only when `ShowsTrajectory` holds.
TSceneBounds DrawScene(platform::TCanvas& cv, QImage& b, const TProjectile& p);
inline bool ShowsTrajectory(const TProjectile& p) { return p.Trajectory.size() > 1; }

}  // namespace missile
