#pragma once
// The plane view of the charges: the bitmap of a view drawn by its drawing
// mode (bodies with the field maps under the grid, or bodies with their
// trajectories), the charge marks with their signs, the stacked colour
// scales, the cartesian and polar grids, names, and the replay of a
// recorded frame. The bitmap `b` is copied to the screen image when one is
// given (the window's paint box); the marks of a running drawing go to the
// screen only.
#include <vector>

#include "gravitation-electrostatic/model/ChargeView.h"
#include "gravitation-electrostatic/model/FieldMaps.h"
#include "platform/qt/Canvas.h"

namespace electrostatic {

// The drawing state of one view with its start values.
struct TChargeView {
    gravitation::TViewGeometry Geometry = StartGeometry();
    TPlaneMapping Map() const { return PlaneMapping(Geometry); }
    int DrawType = 1;  // 1 bodies with the maps, 3 bodies with trajectories
    bool DrawPalitraOnPicture = false;
    int TypeBackColor = 1;
    TColor BackColor = platform::clWhite;
    int TypePlanetsKontur = 1;
    bool DrawAxises = false;
    bool DrawGridLines = false;
    int TypeAxises = 1;
    bool InertianGridAxies = true;
    Extended GridStepX = 0.2, GridStepY = 0.2;
    Extended CilinderStepRadius = 0.2;
    Extended CilinderStepUgol = 2;
    int LineTol = 1;
    bool TraektDisable = false;
    bool SDP_DrawAllPlanets = false;
    bool SDP_StartRefresh = false;
    bool SDP_AllPlanetesDeleteFromTraek = false;
    // Positions of the moving charges at the last drawing, from index 1.
    std::vector<TTraektPoint> MovePointsDrawCoordinates;
    TFieldMapSettings Maps;
    TMapRun Run;
    // The main view stores the trajectory points and redraws the kept ones
    // after a start refresh or cleared trails; an additional view, which
    // shows the main window's lists, does neither.
    bool MainView = true;
};

// Sets TypeBackColor and the BackColor that goes with it.
void SetBackKind(TChargeView& v, int TypeBackColor);

// A charge mark at (sx, sy) of radius r in fill colour F; from radius 8 a
// white minus, and a plus for a positive charge, inside.
void DrawChargeMark(platform::TCanvas& c, int sx, int sy, TColor F, Extended q, int r);

// Draws the view of `system` with the main window's trajectory lists into b
// and copies it to `screen` when given. While the main window shows a
// recording (`replay`), the main view draws its frame and an additional
// view keeps its last picture. Returns true when 19 or more moving charges
// made the trajectory mode fall back to bodies only (DrawType is then 1).
bool DrawPicture(platform::TCanvas& b, platform::TCanvas* screen, const TChargeSystem& system, TTraektories& traek,
                 TChargeView& v, bool Refresh, const TChargeRecording* replay = nullptr);

// The grid of TypeAxises with this view's colours.
void DrawAxisGrid(platform::TCanvas& b, const TChargeView& v);
void DrawOrtogonalAxisGrid(platform::TCanvas& b, const TChargeView& v);
void DrawCilinderAQxisGrid(platform::TCanvas& b, const TChargeView& v);

// One colour scale at the right edge of b: TypeValueScale 1 arrows, 2 field
// strength, 3 potential; NumberScale of KolvoScales stacked ones.
void DrawVerticalScale(platform::TCanvas& b, int TypeColorScale, int TypeValueScale, int NumberScale, int KolvoScales,
                       Extended Minbound, Extended Maxbound);

// Every stored trajectory into b, in the caller's pen width.
void DrawSavedTraektory(platform::TCanvas& b, const TChargeSystem& system, const TTraektories& traek,
                        const TChargeView& v);
// The moving charges' marks straight onto the screen.
void DrawMovePlanetsOnPaintBox(platform::TCanvas& screen, const TChargeSystem& system, const TChargeView& v);
// The names of all charges onto the screen.
void DrawNames(platform::TCanvas& screen, const TChargeSystem& system, const TChargeView& v);
// MovePointsDrawCoordinates := the moving charges' positions.
void SetInitialDrawCoordinates(const TChargeSystem& system, TChargeView& v);

// The replay: the shown frame of `recording` (if any) and its stationary
// charges.
void DrawPlayPicture(platform::TCanvas& b, platform::TCanvas* screen, const TChargeRecording& recording,
                     const TChargeView& v, bool Refresh);

}  // namespace electrostatic
