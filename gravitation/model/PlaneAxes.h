#pragma once
// The coordinate planes of the three plane projections: a point's
// coordinates (u, v) within the plane and w along its normal. The isometric
// view (4) has no such plane.
#include <optional>

namespace gravitation {

// Axis numbers: 0 x, 1 y, 2 z.
struct TPlaneAxes {
    int u = 0, v = 1, w = 2;
};

constexpr bool HasPlane(int orientation) { return orientation >= 1 && orientation <= 3; }

// 1 XY: (x, y; z), 2 XZ: (x, z; y), 3 YZ: (y, z; x).
constexpr std::optional<TPlaneAxes> PlaneAxes(int orientation) {
    switch (orientation) {
        case 1:
            return TPlaneAxes{0, 1, 2};
        case 2:
            return TPlaneAxes{0, 2, 1};
        case 3:
            return TPlaneAxes{1, 2, 0};
        default:
            return std::nullopt;
    }
}

template <class P>
constexpr auto& Axis(P& p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}
template <class P>
constexpr auto Axis(const P& p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

// A rectangle of a projection plane in model units, edges included.
struct TPlaneRect {
    double hL = 0, hR = 0, vB = 0, vT = 0;
    constexpr bool Contains(double h, double v) const { return hL <= h && h <= hR && vB <= v && v <= vT; }
};

}  // namespace gravitation
