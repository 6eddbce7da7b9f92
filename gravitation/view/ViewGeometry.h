#pragma once
// How a view turns model points into pixels and back: three plane
// projections and an isometric one, zoom and pan, and the navigation that
// changes them (wheel, zoom rectangle, fit-all, the two animated
// re-centrings). Each view owns one value of this; the plane programs use
// projection 1 only.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "gravitation/model/PlaneAxes.h"
#include "platform/Extended.h"

namespace gravitation {

using TMatrix3 = Extended[3][3];

struct TPixel {
    int x = 0, y = 0;
    friend bool operator==(const TPixel&, const TPixel&) = default;
};
struct TPlanePoint {
    Extended h = 0, v = 0;
    friend bool operator==(const TPlanePoint&, const TPlanePoint&) = default;
};
struct TSpacePoint {
    Extended x = 0, y = 0, z = 0;
    friend bool operator==(const TSpacePoint&, const TSpacePoint&) = default;
};
// A body's place in space: a plane variant's z is not read (its bodies lie in XY).
template <int Dim, class P>
TSpacePoint SpaceOf(const P& p) {
    if constexpr (Dim == 3)
        return {p.x, p.y, p.z};
    else
        return {p.x, p.y, 0};
}

class TViewGeometry {
public:
    int DrawOrientation = 1;    // 1 XY, 2 XZ, 3 YZ, 4 isometric
    int XC = 0, YC = 0;         // half the drawing's size
    int Width = 0, Height = 0;  // the paint box
    Extended Zoom = 0.5;
    int DrawX = 0, DrawY = 0, OldDrawX = 0, OldDrawY = 0;
    Extended Ugoly = 0, Ugolz = 0;
    TMatrix3 PovorotY{}, PovorotZ{}, PovorotMatrix{};

    // Re-centring on the origin (Timer1) and on the reference body (Timer2).
    bool Timer1Enabled = false, Timer2Enabled = false;
    Extended StepGoingToCenterX = 0, StepGoingToCenterY = 0;
    int NumberStepsGoingToCenter = 0;
    Extended StepGoingToNonInertialCenterX = 0, StepGoingToNonInertialCenterY = 0;
    int NumberStepsGoingToNonInertialCenter = 0;
    int NewNonInertDrawX = 0, NewNonInertDrawY = 0;

    // The paint box's size; the centre is half of it, rounded.
    void SetPaintBoxSize(int width, int height);

    // Model point to pixel by the current projection, zoom and pan.
    TPixel DetermDrawCoordinates(Extended x, Extended y, Extended z);
    // The isometric screen components of a vector: no zoom, pan, rounding
    // or flip.
    TPlanePoint DetermIsometricVectorCoordinates(Extended x, Extended y, Extended z);
    // The point of space a point of principal plane 1, 2 or 3 denotes;
    // another plane number leaves `out` as it is.
    static void FromPlaneToRealCoordinates(Extended x, Extended y, int PlaneOrientation, TSpacePoint& out);

    // Pixel to plane coordinates, as drags use them, and rounded to whole
    // model units, as clicks use them.
    TPlanePoint ScreenToModel(int sx, int sy) const;
    TPlanePoint ScreenToModelRounded(int sx, int sy) const;
    // The plane rectangle of a dragged screen rectangle (corners in any
    // order), each bound rounded when asked; none in the isometric view.
    std::optional<TPlaneRect> SelectionRectangle(int x1, int x2, int y1, int y2, bool rounded) const;

    // Fits all bodies (their x and y, in every projection) into the paint
    // box. No bodies: the view stays (false).
    bool AlllnScreen(std::span<const TSpacePoint> bodies);
    // Zooms so that the screen rectangle fills the paint box. A rectangle
    // without width or height changes nothing (false).
    bool SetRectangleZoom(int x1, int x2, int y1, int y2);
    // A wheel delta above 1 zooms in by 1.1, any other out by 0.9.
    void FormMouseWheel(int delta);
    // The pan that keeps a followed body at the centre of a plane view
    // (the step's non-inertial frame); the isometric view is not panned.
    void FollowBody(Extended x, Extended y, Extended z);

    void StartGoingToCenter();
    // One tick of Timer1; true when the view must be redrawn.
    bool Timer1Tick();
    // Starts the re-centring on the reference body at its position; a body
    // that does not exist (none) changes nothing (false).
    bool StartGoingToNonInertialCenter(const std::optional<TSpacePoint>& body);
    bool Timer2Tick();

private:
    void BuildMatrices();
};

// The bodies of a system as fit-all takes them: stationary first, then
// moving.
template <class System>
std::vector<TSpacePoint> BodyPoints(const System& s) {
    std::vector<TSpacePoint> points;
    points.reserve(static_cast<std::size_t>(s.NumberStatPoints + s.NumberMovePoints));
    for (int k = 1; k <= s.NumberStatPoints; ++k)
        points.push_back({s.StatPoints[k].x, s.StatPoints[k].y, s.StatPoints[k].z});
    for (int i = 1; i <= s.NumberMovePoints; ++i)
        points.push_back({s.MovePoints[i].x, s.MovePoints[i].y, s.MovePoints[i].z});
    return points;
}

// Moving body k as the reference of the non-inertial view; none when no
// such body exists (before the first choice, or after deletions).
template <class System>
std::optional<TSpacePoint> ReferenceBody(const System& s, int k) {
    if (k < 1 || k > s.NumberMovePoints) return std::nullopt;
    const auto& p = s.MovePoints[k];
    return TSpacePoint{p.x, p.y, p.z};
}

// The region the generation tools hand to the generation dialog, taken
// from screen points; none in the isometric view, which has no plane.
struct TGenerationRegion {
    int Plane = 1;
    bool Rectangle = false;
    Extended MinpX = 0, MaxpX = 0, MinpY = 0, MaxpY = 0;  // whole units
    Extended MinpRadius = 0, MaxpRadius = 0;
};
std::optional<TGenerationRegion> GenerationRectangleRegion(const TViewGeometry& view, int x1, int x2, int y1, int y2);
std::optional<TGenerationRegion> GenerationCircleRegion(const TViewGeometry& view, int X, int Y);
std::optional<TGenerationRegion> GenerationBeltRegion(const TViewGeometry& view, int X, int Y,
                                                      Extended FirstRandomBodiesRadius);

}  // namespace gravitation
