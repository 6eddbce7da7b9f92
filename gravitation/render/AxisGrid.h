#pragma once
// The grids of a view, drawn under the bodies: the cartesian grid with its
// labels, the polar grid (circles, rays, labels along the axes), the two
// axes, and in the isometric projection its three axes and the principal
// planes. One routine for every view of every many-body program; the 3-D
// views name the axes of their projection, the plane views do not.
#include "gravitation/view/ViewGeometry.h"
#include "platform/Color.h"
#include "platform/Extended.h"
#include "platform/qt/Canvas.h"

namespace gravitation {

using platform::TColor;

// What a view's grid is drawn from: the view's own settings.
struct TGridSettings {
    bool DrawAxises = false;
    bool DrawGridLines = false;  // the cartesian lines and labels, not only the axes
    int TypeAxises = 1;          // 1 cartesian, 2 polar
    Extended GridStepX = 200, GridStepY = 200;
    Extended CilinderStepRadius = 100, CilinderStepUgol = 2;
    bool InertianGridAxies = true;  // centred on the model origin, else on the picture's centre
    bool ReColorses = false;        // the light scheme
    TColor BackColor = platform::clBlack;
    bool DrawPlanePlaneXY = false, DrawPlanePlaneXZ = false, DrawPlanePlaneYZ = false;
    Extended AmplitudeIsometricPlane = 400;
    int NumberStepIsometricPlane = 4;
    bool AxisNames = true;
};

// Everything under the bodies on the image the canvas is bound to: the
// principal planes of the isometric projection, then, when DrawAxises is
// set, the grid of TypeAxises and the axes.
void DrawViewGrid(platform::TCanvas& c, TViewGeometry& view, const TGridSettings& g);
// The grid of TypeAxises with the axes (in the isometric projection its axes).
void DrawAxisGrid(platform::TCanvas& c, TViewGeometry& view, const TGridSettings& g);
void DrawOrtogonalAxisGrid(platform::TCanvas& c, TViewGeometry& view, const TGridSettings& g);
void DrawCilinderAQxisGrid(platform::TCanvas& c, TViewGeometry& view, const TGridSettings& g);
void DrawIsometricAxises(platform::TCanvas& c, TViewGeometry& view, const TGridSettings& g);
// The principal plane Orient (1 XY, 2 XZ, 3 YZ) as a mesh in the isometric projection.
void DrawIsometricPlane(platform::TCanvas& c, TViewGeometry& view, const TGridSettings& g, int Orient);

}  // namespace gravitation
