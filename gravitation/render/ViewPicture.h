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
#include <optional>
#include <string>
#include <vector>

#include "gravitation/model/BodyFile.h"
#include "gravitation/model/Recording.h"
#include "gravitation/render/AxisGrid.h"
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

    // The grid's part of these settings.
    TGridSettings Grid(bool axisNames) const;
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

// The picture's variant-free part: the bitmaps, the settings, the
// trajectory lists, the colour scale, the grids and the rubber figures of
// the tools. What reads the bodies is virtual, so that a further view and
// the main window draw and ask any variant through this class.
class TViewPictureBase {
public:
    explicit TViewPictureBase(TViewGeometry& view) : view_(view) {}
    virtual ~TViewPictureBase() = default;
    TViewPictureBase(const TViewPictureBase&) = delete;
    TViewPictureBase& operator=(const TViewPictureBase&) = delete;

    TViewGeometry& View() { return view_; }

    TViewSettings S;
    TTrajectories Traek;
    // A further view draws the lists another picture keeps, adds no points
    // to them and joins every stored point.
    const TTrajectories* SharedTraek = nullptr;
    const TTrajectories& Lists() const { return SharedTraek ? *SharedTraek : Traek; }
    long long NumberSavedPointsInTraektory = 0;
    std::vector<TBodyVector3> MovePointsDrawCoordinates;
    bool SDP_DrawAllPlanets = false, SDP_StartRefresh = false, SDP_AllPlanetesDeleteFromTraek = false;

    QImage b;       // the off-screen bitmap
    QImage Screen;  // what the paint box shows

    // Both images at the paint box's size.
    void Resize(int width, int height);

    // Paints the view. True when more than 18 moving bodies sent modes 2
    // and 3 back to bodies only (the window shows that on its controls).
    virtual bool DrawPicture(bool Refresh) = 0;
    virtual void DisposeTraektories();
    virtual void SetInitialDrawCoordinates() = 0;
    // Redraws the stored trajectories into the bitmap, thinned.
    virtual void DrawSavedTraektory() = 0;
    void DrawPlanetVelocityVector(int x, int y, Extended vx, Extended vy, Extended vz, TColor colour);
    // Straight onto the paint box.
    virtual void DrawNames() = 0;
    virtual void DrawMovePlanetsOnPaintBox() = 0;
    void DrawRubberLine(int x1, int y1, int x2, int y2, TColor colour);
    void DrawRubberCircle(int x1, int y1, int x2, int y2, TColor colour);
    void DrawCrossMarker(int x1, int y1, int x2, int y2, TColor colour);

    // Radii and the automatic palettes.
    virtual int DetermPlanetDrawRadius(int i) const = 0;
    virtual int DetermStatPointDrawRadius(int j) const = 0;
    virtual void AutoDetermMassPalitra() = 0;
    virtual void AutoDetermVelocityPalitra() = 0;
    void DrawVerticalScale(Extended Minbound, Extended Maxbound);

    // The bodies as a further view reads them.
    virtual int MoveCount() const = 0;
    virtual TSpacePoint MovePosition(int i) const = 0;
    // The drawn radius a tool's hit square is sized by.
    virtual int MoveVisibleR(int i) const = 0;
    virtual int StatVisibleR(int j) const = 0;
    // Stationary first, then moving, as fit-all takes them.
    virtual std::vector<TSpacePoint> AllBodyPoints() const = 0;
    // Moving body k, or none when there is no such body.
    std::optional<TSpacePoint> Reference(int k) const {
        if (k < 1 || k > MoveCount()) return std::nullopt;
        return MovePosition(k);
    }

    // Grids, axes and planes into the bitmap (the shared grid routines on
    // this view's settings). The plane program's views name no axes.
    bool AxisNames = true;
    void DrawAxisGrid();

protected:
    void ClearBitmap();
    void PlanesAndGrid();
    void CopyToScreen() { Screen = b.copy(); }
    TPixel Proj(const TBodyVector3& p) { return view_.DetermDrawCoordinates(p.x, p.y, p.z); }
    int TrajectoryPenWidth() const { return S.LineTol > 0 ? S.LineTol : 1; }

    TViewGeometry& view_;
    platform::TCanvas canvas_;
};

// The picture of the bodies of variant V. Variants whose bodies carry no
// drawn radius and colour (the charges) draw their own way: their picture
// derives from this one and overrides the drawing; the defaults here then
// give white bodies of radius 3.
template <class V>
class TViewPictureOf : public TViewPictureBase {
public:
    using SystemType = TBodySystem<V>;
    using Recording = TRecordingOf<V>;
    using Frame = PlanetsCoordinatesOf<V>;
    static constexpr bool kVisibleColors = requires(const SystemType& s) {
        s.Colors;
        s.MovePointsVisibleR;
        s.StatPointsVisibleR;
    };

    TViewPictureOf(TViewGeometry& view, const SystemType& system) : TViewPictureBase(view), system_(&system) {}

    void SetSystem(const SystemType& system) { system_ = &system; }
    const SystemType& System() const { return *system_; }

    bool DrawPicture(bool Refresh) override;
    void SetInitialDrawCoordinates() override;
    void DrawSavedTraektory() override;
    void DrawNames() override;
    void DrawMovePlanetsOnPaintBox() override;

    // Colours and radii.
    virtual TColor MoveBodyColor(int i) const;  // by TypePlanetsDrawing
    TColor DetermMassColor(int i) const;
    TColor DetermVelocityColor(int i) const;
    int DetermMassRadius(int i) const;
    int DetermPlanetDrawRadius(int i) const override;
    int DetermStatPointDrawRadius(int j) const override;
    TColor DetermTraektoryColor(int i) const;
    void AutoDetermMassPalitra() override;
    void AutoDetermVelocityPalitra() override;
    // The body colours of the dark scheme, the light one, and back.
    void SetColors(SystemType& system);
    void ReColors(SystemType& system);
    void CancelReColors(SystemType& system);

    int MoveCount() const override { return system_->NumberMovePoints; }
    TSpacePoint MovePosition(int i) const override;
    int MoveVisibleR(int i) const override;
    int StatVisibleR(int j) const override;
    std::vector<TSpacePoint> AllBodyPoints() const override { return BodyPoints(*system_); }

    // A frame of a recording, with the recording's stationary bodies.
    // While a frame is shown the automatic mass palette spans its bodies.
    const Frame* ShownFrame = nullptr;
    virtual void DrawPlayPicture(const Recording& recording, const Frame* frame, bool Refresh);
    int DetermRecDataPlanetDrawRadius(const Frame& frame, int i) const;
    int DetermStatRecDataPointDrawRadius(const Recording& recording, int j) const;

protected:
    // Every how many stored points a trajectory redraw joins, for P = h·S
    // points; a variant that draws every point returns 1.
    virtual int TraektoryThinningStep(long long P) const { return TrajectoryThinningStep(P); }
    // The marker of a moving body in the current pen and brush colour.
    void DrawMarker(platform::TCanvas& c, int i, int x, int y, int r, TColor colour);
    void DrawMovingBodies(platform::TCanvas& c, bool paletteColours);
    void DrawStationary(platform::TCanvas& c, bool pixelWhenSmall);
    void RecordTrajectories();
    TColor TrajectoryPenColor(int i) const;
    // The colour a body keeps in the table (white without one).
    TColor OwnColor(int i) const;
    // A plane variant's z is not read: its bodies lie in XY.
    TPixel Proj(const TBodyVector3& p) {
        if constexpr (V::Dim == 3)
            return view_.DetermDrawCoordinates(p.x, p.y, p.z);
        else
            return view_.DetermDrawCoordinates(p.x, p.y, 0);
    }

    const SystemType* system_;
};

using TViewPicture = TViewPictureOf<TGravity3D>;

extern template class TViewPictureOf<TGravity3D>;
extern template class TViewPictureOf<TGravityPlane>;
extern template class TViewPictureOf<TElectrostatic>;

}  // namespace gravitation
