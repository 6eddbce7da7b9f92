#pragma once
// The main view's picture of a many-body system: bodies, trajectories,
// velocity arrows, names, the colour scale, grids, axes and principal
// planes, drawn into an off-screen bitmap that is then copied to the paint
// box. What is drawn straight onto the paint box (names, bodies over the
// trajectories, the tools' figures) lands on `Screen`, the paint box's
// copy, and vanishes at the next copy of the bitmap. The colours and radii
// of the moving bodies are virtual: the variants colour their bodies their
// own way.
#include <QImage>
#include <array>
#include <string>
#include <vector>

#include "gravitation/model/BodyFile.h"
#include "gravitation/model/Recording.h"
#include "gravitation/view/ViewGeometry.h"
#include "platform/Color.h"
#include "platform/qt/Canvas.h"

namespace gravitation {

using platform::TColor;

// What the view shows; the commands of the window set these fields.
struct TViewSettings {
    int DrawType = 1;  // 1 bodies only, 2 trajectories only, 3 bodies with trajectories
    int LineTol = 0;   // 0 minimal (dimmed), 1 single, 2 double
    bool DrawVelocityVectors = false;
    Extended Vector_Scale = 40;
    bool ReColorses = false;
    TColor BackColor = platform::clBlack;
    int TypePlanetsDrawing = 1;       // 1 fixed, 2 by mass, 3 radius by mass, 4 by speed
    int TypePlanetRadiusDrawing = 1;  // 1 drawn radius, 2 true radius
    Extended MassPalitraLeft = 0, MassPalitraRight = 0;
    Extended VelocityPalitraLeft = 0, VelocityPalitraRight = 0;
    int TypeMassPalitra = 63, TypeVelocityPalitra = 63;
    bool DrawPalitraOnPicture = false;
    bool DrawAxises = false, DrawGridLines = false;
    int TypeAxises = 1;  // 1 cartesian, 2 polar
    Extended GridStepX = 200, GridStepY = 200;
    Extended CilinderStepRadius = 100, CilinderStepUgol = 2;
    bool InertianGridAxies = true;
    bool DrawPlanePlaneXY = false, DrawPlanePlaneXZ = false, DrawPlanePlaneYZ = false;
    Extended AmplitudeIsometricPlane = 400;
    int NumberStepIsometricPlane = 4;
    bool TraektDisable = false;
};

// The trajectories of at most 18 moving bodies, each a contiguous list of
// points in recording order.
class TTrajectories {
public:
    static constexpr int kMaxBodies = 18;
    // Appends a point to body i's list (nothing with more than 18 bodies).
    void AddTraektoryPoint(int bodies, int i, const TBodyVector3& p);
    // Frees every list, whatever the number of bodies, so that no old point
    // comes back when the count drops.
    void DisposeTraektories();
    // The next point starts each list anew.
    void ResetTraektoryCounts() { DisposeTraektories(); }
    int NumberTraektPoints(int i) const { return i >= 1 && i <= kMaxBodies ? static_cast<int>(lists_[i].size()) : 0; }
    const std::vector<TBodyVector3>& Points(int i) const { return lists_[i]; }

private:
    std::array<std::vector<TBodyVector3>, kMaxBodies + 1> lists_;
};

// The thinning step of a trajectory redraw for P = h·S stored points (1: every point).
int TrajectoryThinningStep(long long P);

// The palette parameter of q between L and R; equal bounds give the low end.
Extended PaletteParameter(Extended q, Extended L, Extended R);
// `ValueToPaletteColor` as a colour $BBGGRR.
TColor PaletteRampColor(int palette, Extended t);

class TViewPicture {
public:
    TViewPicture(TViewGeometry& view, const TSystem3D& system) : view_(view), system_(&system) {}
    virtual ~TViewPicture() = default;

    void SetSystem(const TSystem3D& system) { system_ = &system; }
    const TSystem3D& System() const { return *system_; }
    TViewGeometry& View() { return view_; }

    TViewSettings S;
    TTrajectories Traek;
    long long NumberSavedPointsInTraektory = 0;
    std::vector<TBodyVector3> MovePointsDrawCoordinates;
    bool SDP_DrawAllPlanets = false, SDP_StartRefresh = false, SDP_AllPlanetesDeleteFromTraek = false;

    QImage b;       // the off-screen bitmap
    QImage Screen;  // what the paint box shows

    // Both images at the paint box's size.
    void Resize(int width, int height);

    // Paints the view. True when more than 18 moving bodies sent modes 2
    // and 3 back to bodies only (the window shows that on its controls).
    bool DrawPicture(bool Refresh);
    void DisposeTraektories();
    void SetInitialDrawCoordinates();
    // Redraws the stored trajectories into the bitmap, thinned.
    void DrawSavedTraektory();
    void DrawPlanetVelocityVector(int x, int y, Extended vx, Extended vy, Extended vz, TColor colour);
    // Straight onto the paint box.
    void DrawNames();
    void DrawMovePlanetsOnPaintBox();
    void DrawRubberLine(int x1, int y1, int x2, int y2, TColor colour);
    void DrawRubberCircle(int x1, int y1, int x2, int y2, TColor colour);
    void DrawCrossMarker(int x1, int y1, int x2, int y2, TColor colour);

    // Colours and radii.
    virtual TColor MoveBodyColor(int i) const;  // by TypePlanetsDrawing
    TColor DetermMassColor(int i) const;
    TColor DetermVelocityColor(int i) const;
    int DetermMassRadius(int i) const;
    virtual int DetermPlanetDrawRadius(int i) const;
    int DetermStatPointDrawRadius(int j) const;
    TColor DetermTraektoryColor(int i) const;
    void AutoDetermMassPalitra();
    void AutoDetermVelocityPalitra();
    void SetColors(TSystem3D& system);
    void ReColors(TSystem3D& system);
    void CancelReColors(TSystem3D& system);
    void DrawVerticalScale(Extended Minbound, Extended Maxbound);

    // A frame of a recording, with the recording's stationary bodies.
    // While a frame is shown the automatic mass palette spans its bodies.
    const PlanetsCoordinates* ShownFrame = nullptr;
    void DrawPlayPicture(const TRecording& recording, const PlanetsCoordinates* frame, bool Refresh);
    int DetermRecDataPlanetDrawRadius(const PlanetsCoordinates& frame, int i) const;
    int DetermStatRecDataPointDrawRadius(const TRecording& recording, int j) const;

    // Grids, axes and planes.
    void DrawAxisGrid();
    void DrawOrtogonalAxisGrid();
    void DrawCilinderAQxisGrid();
    void DrawIsometricAxises();
    void DrawIsometricPlane(int Orient);

protected:
    // The marker of a moving body in the current pen and brush colour.
    void DrawMarker(platform::TCanvas& c, int i, int x, int y, int r, TColor colour);
    void DrawMovingBodies(platform::TCanvas& c, bool paletteColours);
    void DrawStationary(platform::TCanvas& c, bool pixelWhenSmall);
    void ClearBitmap();
    void PlanesAndGrid();
    void RecordTrajectories();
    void CopyToScreen() { Screen = b.copy(); }
    TPixel Proj(const TBodyVector3& p) { return view_.DetermDrawCoordinates(p.x, p.y, p.z); }
    int TrajectoryPenWidth() const { return S.LineTol > 0 ? S.LineTol : 1; }
    TColor TrajectoryPenColor(int i) const;
    // The grid's origin: the model origin or the screen centre.
    TPixel GridOrigin() const;
    void GridLabel(int x, int y, Extended value);
    void AxisNames(int Ox, int Oy);

    TViewGeometry& view_;
    const TSystem3D* system_;
    platform::TCanvas canvas_;
};

}  // namespace gravitation
