/*
 * Converts metres to pixels and paints the firing range from back to front: frame, ground strip,
 * marks, barrier, trajectory. DrawScene derives the height shown from the bitmap's proportions and
 * passes it to each SceneY call, which is what keeps both axes at the same scale. The model is
 * only read.
 */
#include "mechanics/missile/MissileScene.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace missile {

int SceneX(Extended X, int W) { return static_cast<int>(platform::Round(X * W / 1100)) + 5; }

// Rows grow downwards, hence maxValue − Y. With H = 400 and maxValue = 550, height 0 falls on row
// 380 and height 275 on row 180.
int SceneY(Extended Y, int H, Extended maxValue) {
    return static_cast<int>(platform::Round((maxValue - Y) * H / maxValue)) - 20;
}

TSceneBounds DrawScene(platform::TCanvas& cv, QImage& b, const TProjectile& p) {
    cv.Bind(&b);
    const int W = b.width(), H = b.height();
    TSceneBounds s;
    // A picture 800 wide and 400 high shows 400 / 800 · 1100 = 550 m of height.
    s.MaxValue = W > 0 ? static_cast<Extended>(H) / W * 1100 : 1;
    // SceneY divides by this value, so a bitmap without height must not leave it at 0.
    if (!(s.MaxValue > 0)) s.MaxValue = 1;
    cv.SetColors(platform::clBlack, platform::clWhite);
    cv.PenWidth = 1;
    cv.Rectangle(0, 0, W - 1, H - 1);
    cv.BrushColor = platform::RGBToColor(200, 200, 200);
    cv.Rectangle(0, H - 20, W - 1, H - 1);
    const platform::TColor grey = platform::RGBToColor(200, 200, 200);
    cv.FontColor = platform::clBlack;
    if (p.DetermGoal) {
        const int gx = SceneX(p.GoalL, W);
        cv.SetColors(platform::clBlue, platform::clBlue);
        cv.Ellipse(gx - 3, H - 23, gx + 3, H - 17);
        cv.SetColors(platform::clBlack, grey);
        cv.TextOut(gx, H - 18, "цель");
        const int cx = SceneX(0, W);
        cv.SetColors(platform::clBlack, platform::clBlack);
        cv.Ellipse(cx - 2, H - 22, cx + 2, H - 18);
        cv.BrushColor = grey;
        cv.TextOut(cx, H - 18, "пушка");
    }
    if (p.Wall) {
        cv.PenColor = platform::RGBToColor(128, 128, 128);
        cv.PenWidth = 2;
        const int wx = SceneX(TProjectile::WallX, W);
        cv.Line(wx, SceneY(0, H, s.MaxValue), wx, SceneY(p.WallHeight, H, s.MaxValue));
    }
    if (ShowsTrajectory(p)) {
        cv.PenColor = platform::clRed;
        cv.PenWidth = 1;
        const auto& t = p.Trajectory;
        cv.MoveTo(SceneX(t[0].first, W), SceneY(t[0].second, H, s.MaxValue));
        // Far outside the picture a point only has to lie beyond its edge.
        for (const auto& [X, Y] : t)
            cv.LineTo(SceneX(std::clamp<Extended>(X, -1e7, 1e7), W),
                      SceneY(std::clamp<Extended>(Y, -1e7, 1e7), H, s.MaxValue));
        const int cx = SceneX(0, W);
        // The cannon is painted again because the trajectory starts close to it and may run over
        // its mark.
        cv.SetColors(platform::clBlack, platform::clBlack);
        cv.Ellipse(cx - 2, H - 22, cx + 2, H - 18);
    }
    return s;
}

}  // namespace missile
