/*
 * Holds the calculations behind the views without drawing anything: colours for backgrounds and
 * charges, drawn radii, the mapping from the plane to pixels, and the store of trajectory points.
 * Pixel values pass through Clamped, so extreme zooms or coordinates cannot overflow an int.
 * Bodies and trajectory lists are numbered from 1.
 */
#include "gravitation-electrostatic/model/ChargeView.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace electrostatic {

namespace {
using platform::RGBToColor;

int Clamped(Extended v) {
    // NaN is the one value unequal to itself. It has to be caught first, because clamping would
    // let it through to the integer conversion.
    if (!(v == v)) return 0;
    const Extended limit = kPixelReach;
    // Clamping precedes the conversion, since a value outside the range of int must not reach the
    // cast.
    return static_cast<int>(platform::Round(std::clamp(v, -limit, limit)));
}
}  // namespace

TBackKind BackKind(int TypeBackColor) {
    switch (TypeBackColor) {
        case 2:
            return {RGBToColor(191, 191, 191), RGBToColor(191, 191, 191), RGBToColor(0, 0, 0), true};
        case 3:
            return {RGBToColor(128, 128, 128), RGBToColor(128, 128, 128), RGBToColor(0, 0, 0), false};
        case 4:
            return {RGBToColor(64, 64, 64), RGBToColor(64, 64, 64), RGBToColor(255, 255, 255), false};
        case 5:
            return {RGBToColor(0, 0, 0), RGBToColor(0, 0, 0), RGBToColor(240, 240, 240), false};
        // Covers type 1 and every number not listed, so an unknown type gives a white background.
        default:
            return {RGBToColor(255, 255, 255), RGBToColor(255, 255, 255), RGBToColor(10, 10, 10), true};
    }
}

TGridColors GridColors(int TypeBackColor) {
    // Types 3 to 5 count as dark, so even the middle grey gets the dark grid lines.
    const bool light = BackKind(TypeBackColor).Light;
    TGridColors c;
    c.Line = light ? RGBToColor(186, 218, 254) : RGBToColor(0, 44, 64);
    c.PolarLine = light ? RGBToColor(150, 255, 150) : RGBToColor(0, 50, 0);
    c.PolarAxis = RGBToColor(50, 255, 50);
    c.Axis = light ? RGBToColor(2, 101, 210) : RGBToColor(36, 189, 255);
    return c;
}

TColor MoveChargeColor(Extended q) {
    if (q < 0) return kMoveNegativeColor;
    if (q > 0) return kMovePositiveColor;
    // A neutral moving charge has the same colour as a neutral stationary one.
    return kStatNeutralColor;
}

TColor StatChargeColor(Extended q) {
    if (q < 0) return kStatNegativeColor;
    if (q > 0) return kStatPositiveColor;
    return kStatNeutralColor;
}

// At zoom 400 a radius of 0.043 gives 17.2, drawn as 17 pixels; a negative radius gives 0.
int DrawRadius(Extended Zoom, Extended R) { return std::max(0, Clamped(Zoom * R)); }

int DetermPlanetDrawRadius(const TChargeSystem& s, Extended Zoom, int NumPlanet) {
    // NumPlanet must be a valid body number, as it is used as an index without a range test; the
    // variants for recordings do test it.
    return DrawRadius(Zoom, s.MovePointsR[NumPlanet]);
}
int DetermStatPointDrawRadius(const TChargeSystem& s, Extended Zoom, int NumPlanet) {
    return DrawRadius(Zoom, s.StatPointsR[NumPlanet]);
}

gravitation::TViewGeometry StartGeometry() {
    gravitation::TViewGeometry g;
    // One unit of length is 400 pixels, so a charge at x = 0.597 is drawn about 239 pixels from
    // the origin.
    g.Zoom = 400;
    return g;
}

TPlaneMapping PlaneMapping(const gravitation::TViewGeometry& g) { return {g.Zoom, g.XC, g.YC, g.DrawX, g.DrawY}; }

bool AlllnScreen(gravitation::TViewGeometry& g, const TChargeSystem& s) {
    return g.AlllnScreen(gravitation::BodyPoints(s));
}

gravitation::TPlaneRect RegionRectangle(const gravitation::TViewGeometry& g, int x1, int x2, int y1, int y2) {
    // The orientation is forced on a copy, so the caller's view keeps its own. The result is
    // dereferenced at once, which relies on orientation 1 yielding a rectangle.
    gravitation::TViewGeometry plane = g;
    plane.DrawOrientation = 1;
    return *plane.SelectionRectangle(x1, x2, y1, y2, false);
}

gravitation::TGenerationRegion ChargeGenerationRectangle(const gravitation::TViewGeometry& g, int x1, int x2, int y1,
                                                         int y2) {
    const gravitation::TPlaneRect r = RegionRectangle(g, x1, x2, y1, y2);
    gravitation::TGenerationRegion out;
    out.Plane = 1;
    out.Rectangle = true;
    out.MinpX = r.hL;
    out.MaxpX = r.hR;
    // The plane's y grows upwards, so the bottom edge is the minimum and the top edge the maximum.
    out.MinpY = r.vB;
    out.MaxpY = r.vT;
    return out;
}

int DetermRecDataPlanetDrawRadius(const TChargeRecording& rec, Extended Zoom, int NumPlanet) {
    const auto* frame = rec.Current();
    // Without a current frame, or for a number outside 1 to the frame's own count, the radius is
    // 0; the count belongs to the frame and not to the live system.
    if (!frame || NumPlanet < 1 || NumPlanet > frame->NumberMovePlanets) return 0;
    return DrawRadius(Zoom, frame->MovePointsR[NumPlanet]);
}

int DetermStatRecDataPointDrawRadius(const TChargeRecording& rec, Extended Zoom, int NumPlanet) {
    if (NumPlanet < 1 || NumPlanet > rec.NumberStatRecDataPoints) return 0;
    return DrawRadius(Zoom, rec.StatRecDataPointsR[NumPlanet]);
}

TScreenPoint ScreenPoint(const TPlaneMapping& m, Extended x, Extended y) {
    // The sums are formed in long long because a clamped value plus the offsets could leave the
    // range of int; the final clamp brings them back.
    const long long sx = static_cast<long long>(Clamped(m.Zoom * x)) + m.XC + m.DrawX;
    // Screen y grows downwards, hence the minus: with zoom 400, YC = 200 and DrawY = 0, y = 0.25
    // lands at 200 - 100 = 100.
    const long long sy = static_cast<long long>(m.YC) + m.DrawY - Clamped(m.Zoom * y);
    const long long limit = kPixelReach;
    return {static_cast<int>(std::clamp(sx, -limit, limit)), static_cast<int>(std::clamp(sy, -limit, limit))};
}

void TTraektories::AddTraektoryPoint(int NumberMovePoints, int i, Extended x, Extended y) {
    // Above MaxBodies moving bodies nothing is recorded, not even for the low numbers.
    if (NumberMovePoints > MaxBodies || i < 1 || i > MaxBodies) return;
    lists_[i].push_back({x, y});
}

void TTraektories::DisposeTraektories(bool TraektDisable, int NumberMovePoints) {
    if (TraektDisable || NumberMovePoints < 1 || NumberMovePoints > MaxBodies) return;
    // Clears only the lists up to the given count, so it has to be the count the points were
    // recorded with.
    for (int i = 1; i <= NumberMovePoints; ++i) lists_[i].clear();
}

int TTraektories::NumberTraektPoints(int i) const {
    return i >= 1 && i <= MaxBodies ? static_cast<int>(lists_[i].size()) : 0;
}

const std::vector<TTraektPoint>& TTraektories::TraektValue(int i) const {
    // An empty list that lives on, so a reference can be returned for numbers out of range too.
    static const std::vector<TTraektPoint> none;
    return i >= 1 && i <= MaxBodies ? lists_[i] : none;
}

}  // namespace electrostatic
