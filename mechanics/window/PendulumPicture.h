#pragma once
// The springs of the pendulum pictures: a zigzag from one pixel to another
// whose corners stand at (i − 0.75) and (i − 0.25) of a turn, one side and
// then the other.
#include <cmath>
#include <vector>

#include "platform/Extended.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"

namespace mechanics {

struct TPixel {
    int X, Y;
    bool operator==(const TPixel&) const = default;
};

// The corners of a spring from (x1, y1) to (x2, y2) with `turns` turns,
// `side` pixels to each side, laid out along (dx, dy) (a unit vector).
inline std::vector<TPixel> ZigzagCorners(int x1, int y1, int x2, int y2, int turns, int side, Extended dx,
                                         Extended dy) {
    const Extended len = std::sqrt(Extended(x2 - x1) * (x2 - x1) + Extended(y2 - y1) * (y2 - y1));
    // Level ends: the side offset of a vertical spring.
    const Extended theta = x2 == x1 ? 3.14159265358979 / 2 : std::atan(Extended(y2 - y1) / (x2 - x1));
    const Extended s = len / turns;
    const Extended ax = x1 - side * std::sin(theta), ay = y1 + side * std::cos(theta);
    const Extended bx = x1 + side * std::sin(theta), by = y1 - side * std::cos(theta);
    std::vector<TPixel> c{{x1, y1}};
    for (int i = 1; i <= turns; ++i) {
        c.push_back({static_cast<int>(platform::Round(ax + (i - 0.75) * s * dx)),
                     static_cast<int>(platform::Round(ay + (i - 0.75) * s * dy))});
        c.push_back({static_cast<int>(platform::Round(bx + (i - 0.25) * s * dx)),
                     static_cast<int>(platform::Round(by + (i - 0.25) * s * dy))});
    }
    c.push_back({x2, y2});
    return c;
}

// The hanging spring: 25 turns, 5 pixels to each side, laid along the
// angle φ (degrees from the vertical).
inline std::vector<TPixel> PendulumPruzhCorners(int x1, int y1, int x2, int y2, Extended fiDegrees) {
    const Extended psi = fiDegrees * 3.14159265358979 / 180;
    return ZigzagCorners(x1, y1, x2, y2, 25, 5, std::sin(psi), std::cos(psi));
}

// The spring between two weights: 15 turns, 4 pixels to each side.
inline std::vector<TPixel> PruzhCorners(int x1, int y1, int x2, int y2) {
    const Extended theta = x2 == x1 ? 3.14159265358979 / 2 : std::atan(Extended(y2 - y1) / (x2 - x1));
    return ZigzagCorners(x1, y1, x2, y2, 15, 4, std::cos(theta), std::sin(theta));
}

inline void DrawCorners(platform::TCanvas& cv, const std::vector<TPixel>& c) {
    cv.MoveTo(c.front().X, c.front().Y);
    for (std::size_t k = 1; k < c.size(); ++k) cv.LineTo(c[k].X, c[k].Y);
}

// Mount of a suspension: a post up from it and a bar on top.
inline void DrawMount(platform::TCanvas& cv, int xp, int yp) {
    cv.PenColor = platform::clBlack;
    cv.PenWidth = 3;
    cv.Line(xp, yp, xp, yp - 15);
    cv.Line(xp - 8, yp - 15, xp + 8, yp - 15);
}

}  // namespace mechanics
