#pragma once
// What the plane view of the charges needs beyond the field maps: the
// background kinds and the colours that go with them, the colours of the
// charges by sign, drawing radii, and the trajectory lists of the moving
// charges. No drawing here.
#include <vector>

#include "gravitation-electrostatic/model/ChargeModel.h"
#include "gravitation-electrostatic/model/FieldMaps.h"
#include "gravitation/view/ViewGeometry.h"
#include "platform/Color.h"

namespace electrostatic {

// One of the five background kinds (TypeBackColor 1 white … 5 black) with
// the brush and font colours of the labels and names written on it.
struct TBackKind {
    TColor Back = platform::clWhite;
    TColor LabelBack = platform::clWhite;
    TColor LabelText = 0;
    bool Light = true;  // kinds 1 and 2
};
// Kinds outside 1..5 are taken as kind 1.
TBackKind BackKind(int TypeBackColor);

// Grid colours on a background kind. The cartesian axes of kind 2 are those
// of kind 1, of kinds 3 and 4 those of kind 5, so that they always show.
struct TGridColors {
    TColor Line = 0;       // cartesian grid lines
    TColor Axis = 0;       // cartesian axes
    TColor PolarLine = 0;  // polar circles and rays
    TColor PolarAxis = 0;  // polar axes
};
TGridColors GridColors(int TypeBackColor);

inline constexpr TColor kMoveNegativeColor = platform::RGBToColor(49, 167, 238);
inline constexpr TColor kMovePositiveColor = platform::RGBToColor(250, 107, 175);
inline constexpr TColor kStatNegativeColor = platform::RGBToColor(12, 102, 155);
inline constexpr TColor kStatPositiveColor = platform::RGBToColor(146, 5, 72);
inline constexpr TColor kStatNeutralColor = platform::RGBToColor(255, 252, 191);

// Fill colour of a charge mark by sign. A moving charge of exactly 0 takes
// the stationary neutral colour.
TColor MoveChargeColor(Extended q);
TColor StatChargeColor(Extended q);

// Pixel coordinates and radii are kept within ±kPixelReach, far outside any
// picture, so that sums of a few of them stay integers.
inline constexpr int kPixelReach = 1 << 28;

// Drawing radius in pixels: round(Zoom·R), kept within reach.
int DrawRadius(Extended Zoom, Extended R);
int DetermPlanetDrawRadius(const TChargeSystem& s, Extended Zoom, int NumPlanet);
int DetermStatPointDrawRadius(const TChargeSystem& s, Extended Zoom, int NumPlanet);

// The view geometry of the plane view at start: zoom 400 pixels a metre.
gravitation::TViewGeometry StartGeometry();
TPlaneMapping PlaneMapping(const gravitation::TViewGeometry& g);
// Fits all charges, stationary ones first, into the view; false (the view
// stays) without charges.
bool AlllnScreen(gravitation::TViewGeometry& g, const TChargeSystem& s);

// The rectangle of a region tool and of the generation tool: the dragged
// screen rectangle in metres as the view maps it, never rounded to whole
// units (which would shrink any region of a metre-sized view to nothing).
gravitation::TPlaneRect RegionRectangle(const gravitation::TViewGeometry& g, int x1, int x2, int y1, int y2);
gravitation::TGenerationRegion ChargeGenerationRectangle(const gravitation::TViewGeometry& g, int x1, int x2, int y1,
                                                         int y2);

// Drawing radii of the replayed frame's moving charge and of a stationary
// charge of the recording.
int DetermRecDataPlanetDrawRadius(const TChargeRecording& rec, Extended Zoom, int NumPlanet);
int DetermStatRecDataPointDrawRadius(const TChargeRecording& rec, Extended Zoom, int NumPlanet);

// A pixel coordinate of the plane mapping, kept within reach of the canvas.
struct TScreenPoint {
    int x = 0, y = 0;
};
TScreenPoint ScreenPoint(const TPlaneMapping& m, Extended x, Extended y);

// Trajectory points of the moving charges while at most 18 move.
struct TTraektPoint {
    Extended x = 0, y = 0;
};
class TTraektories {
public:
    static constexpr int MaxBodies = 18;
    // Appends (x, y) to charge i's list; nothing with 19 or more charges.
    void AddTraektoryPoint(int NumberMovePoints, int i, Extended x, Extended y);
    // Empties the lists of charges 1..N, unless TraektDisable is set or no
    // charge or more than 18 move.
    void DisposeTraektories(bool TraektDisable, int NumberMovePoints);
    int NumberTraektPoints(int i) const;
    const std::vector<TTraektPoint>& TraektValue(int i) const;

private:
    std::vector<std::vector<TTraektPoint>> lists_ = std::vector<std::vector<TTraektPoint>>(MaxBodies + 1);
};

}  // namespace electrostatic
