/*
 * Paints a body system, or a recorded frame of one, into the bitmap b and from there onto Screen.
 * DrawPicture follows S.DrawType: mode 1 rebuilds the whole picture on each call, while modes 2
 * and 3 let trajectories build up in b and redraw them from the saved lists when asked to. The
 * SDP_ flags are requests that DrawPicture carries out and then clears. Names, rubber lines and
 * cross markers go straight to Screen and leave b untouched. Bodies are numbered from 1
 * throughout, and b must have been given a size by Resize before anything is drawn.
 */
#include "gravitation/render/ViewPicture.h"

#include <algorithm>
#include <cmath>

#include "common/Functions.h"
#include "gravitation/model/CollisionLog.h"
#include "platform/Numbers.h"

namespace gravitation {

using platform::RGBToColor;
using platform::Round;

namespace {
constexpr TColor kStatColor = RGBToColor(255, 252, 191);
constexpr TColor kStatColorInverted = RGBToColor(255, 122, 13);
constexpr TColor kStatPixel = RGBToColor(255, 255, 0);
constexpr TColor kScalePanel = RGBToColor(180, 180, 180);
// Povmatr and Povmatr2: rotations by +20° and -20° for the arrow heads.
constexpr Extended kHeadAngle = 0.3490658503988659;
// The bounds an automatic palette starts from; with no moving body they stay.
constexpr Extended kNoBodyLow = 999999999999.0, kNoBodyHigh = -99999;

// The speed of a body; a plane variant's z is not read.
template <int Dim, class Vec>
Extended SpeedOf(const Vec& v) {
    if constexpr (Dim == 3)
        return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    else
        return std::sqrt(v.x * v.x + v.y * v.y);
}
}  // namespace

// ---------------------------------------------------------------- trajectories

void TTrajectories::AddTraektoryPoint(int bodies, int i, const TBodyVector3& p) {
    // With too many bodies nothing is recorded for any of them, not just for those past the limit.
    // The checks on i keep the index within the lists; slot 0 is not used.
    if (bodies > kMaxBodies || i < 1 || i > kMaxBodies) return;
    lists_[i].push_back(p);
}

// Empties every list but keeps the lists themselves, so body numbers remain valid indexes.
void TTrajectories::DisposeTraektories() {
    for (auto& l : lists_) l.clear();
}

// Turns a number of points into a stride that grows with it, which keeps the cost of a redraw in
// check. The limits are inclusive: 10000 gives 1, 10001 gives 3, and 30000 gives 8.
int TrajectoryThinningStep(long long P) {
    if (P <= 10000) return 1;
    if (P <= 20000) return 3;
    if (P <= 40000) return 8;
    if (P <= 80000) return 16;
    if (P <= 200000) return 30;
    return 60;
}

Extended PaletteParameter(Extended q, Extended L, Extended R) {
    // Equal bounds would divide by zero: every value is then the low end.
    if (!(std::fabs(R - L) > 0)) return Extended(1e-6);
    // Maps L to 0 and R to 1. With L = 10 and R = 30 the value 15 gives 0.25, 5 is raised to
    // 0.000001 and 40 is lowered to 0.99. Values exactly on a bound pass as 0 or 1.
    Extended t = (q - L) / (R - L);
    if (t < 0) t = Extended(1e-6);
    if (t > 1) t = Extended(0.99);
    return t;
}

TColor PaletteRampColor(int palette, Extended t) {
    common::PaletteColor c;
    common::ValueToPaletteColor(palette, c, t);
    return RGBToColor(c.r, c.g, c.b);
}

// ---------------------------------------------------------------- colours and radii

template <class V>
TColor TViewPictureOf<V>::DetermMassColor(int i) const {
    return PaletteRampColor(S.TypeMassPalitra,
                            PaletteParameter(system_->MovePointsMass[i], S.MassPalitraLeft, S.MassPalitraRight));
}

template <class V>
TColor TViewPictureOf<V>::DetermVelocityColor(int i) const {
    const Extended q = SpeedOf<V::Dim>(system_->MovePointsVel[i]);
    return PaletteRampColor(S.TypeVelocityPalitra, PaletteParameter(q, S.VelocityPalitraLeft, S.VelocityPalitraRight));
}

template <class V>
TColor TViewPictureOf<V>::MoveBodyColor(int i) const {
    // Drawing type 3 shows mass through the radius, see DetermPlanetDrawRadius, so here it falls
    // to the default and the body keeps its own colour.
    switch (S.TypePlanetsDrawing) {
        case 2:
            return DetermMassColor(i);
        case 4:
            return DetermVelocityColor(i);
        default:
            return OwnColor(i);
    }
}

template <class V>
int TViewPictureOf<V>::DetermMassRadius(int i) const {
    const Extended t = PaletteParameter(system_->MovePointsMass[i], S.MassPalitraLeft, S.MassPalitraRight);
    // Spreads the parameter over radii from 1 to 10 pixels: 0.25 gives 3.25, rounded to 3.
    return static_cast<int>(Round(9 * t + 1));
}

// Radii true to scale take precedence over radii by mass. A small body can round to 0 pixels then:
// radius 0.3 at zoom 1 does, and DrawMarker turns it into a single pixel.
template <class V>
int TViewPictureOf<V>::DetermPlanetDrawRadius(int i) const {
    if (S.TypePlanetRadiusDrawing == 2) return static_cast<int>(Round(view_.Zoom * system_->MovePointsR[i]));
    if (S.TypePlanetsDrawing == 3) return DetermMassRadius(i);
    return TViewPictureOf::MoveVisibleR(i);
}

template <class V>
int TViewPictureOf<V>::MoveVisibleR(int i) const {
    // The choice must be made at compile time: the charge fields have no MovePointsVisibleR, so an
    // ordinary if would not compile for that variant. Its bodies get a fixed radius of 3 pixels.
    if constexpr (kVisibleColors)
        return system_->MovePointsVisibleR[i];
    else
        return 3;
}

template <class V>
TColor TViewPictureOf<V>::OwnColor(int i) const {
    if constexpr (kVisibleColors)
        return system_->Colors[i];
    else
        return platform::clWhite;
}

template <class V>
TSpacePoint TViewPictureOf<V>::MovePosition(int i) const {
    return SpaceOf<V::Dim>(system_->MovePoints[i]);
}

// Unlike moving bodies, stationary ones have no radius by mass, so drawing type 3 does not change
// them.
template <class V>
int TViewPictureOf<V>::DetermStatPointDrawRadius(int j) const {
    if (S.TypePlanetRadiusDrawing == 2) return static_cast<int>(Round(view_.Zoom * system_->StatPointsR[j]));
    return TViewPictureOf::StatVisibleR(j);
}

template <class V>
int TViewPictureOf<V>::StatVisibleR(int j) const {
    if constexpr (kVisibleColors)
        return system_->StatPointsVisibleR[j];
    else
        return 3;
}

template <class V>
TColor TViewPictureOf<V>::DetermTraektoryColor(int i) const {
    // Trails are drawn darker than the body: a component of 200 becomes 60 on the dark background
    // and 140 in the light scheme. The factors apply to Colors_r, Colors_g and Colors_b, which
    // ReColors leaves unhalved.
    const Extended k = S.ReColorses ? Extended(0.7) : Extended(0.3);
    const TColor c = OwnColor(i);
    if constexpr (kVisibleColors)
        return RGBToColor(static_cast<int>(Round(system_->Colors_r[i] * k)),
                          static_cast<int>(Round(system_->Colors_g[i] * k)),
                          static_cast<int>(Round(system_->Colors_b[i] * k)));
    else
        return RGBToColor(static_cast<int>(Round(platform::RedOf(c) * k)),
                          static_cast<int>(Round(platform::GreenOf(c) * k)),
                          static_cast<int>(Round(platform::BlueOf(c) * k)));
}

template <class V>
void TViewPictureOf<V>::AutoDetermMassPalitra() {
    Extended lo = kNoBodyLow, hi = kNoBodyHigh;
    // While a recorded frame is shown, its masses set the bounds, not those of the live system.
    // ShownFrame is set by DrawPlayPicture.
    const int n = ShownFrame ? ShownFrame->NumberMovePlanets : system_->NumberMovePoints;
    const auto& mass = ShownFrame ? ShownFrame->MovePointsMass : system_->MovePointsMass;
    for (int i = 1; i <= n; ++i) {
        lo = std::min(lo, mass[i]);
        hi = std::max(hi, mass[i]);
    }
    // One body, or equal masses, would leave no range to spread colours over. Note that hi is
    // built from the halved lo: a single mass of 4 gives the bounds 2 and 5, and the body lands at
    // two thirds of the palette.
    if (std::fabs(hi - lo) < 1e-11) {
        lo = lo / 2;
        hi = lo + 3;
    }
    S.MassPalitraLeft = lo;
    S.MassPalitraRight = hi;
    if (std::fabs(S.MassPalitraLeft - S.MassPalitraRight) < 1e-15) S.MassPalitraRight = 2 * S.MassPalitraLeft;
}

template <class V>
void TViewPictureOf<V>::AutoDetermVelocityPalitra() {
    Extended lo = kNoBodyLow, hi = kNoBodyHigh;
    // Always reads the live system, even while a recorded frame is shown.
    for (int i = 1; i <= system_->NumberMovePoints; ++i) {
        const Extended q = SpeedOf<V::Dim>(system_->MovePointsVel[i]);
        lo = std::min(lo, q);
        hi = std::max(hi, q);
    }
    S.VelocityPalitraLeft = lo;
    S.VelocityPalitraRight = hi;
    // With equal speeds the right bound moves up by 1, so all bodies sit at the low end of the
    // palette: speed 5 gives the bounds 5 and 6 and the parameter 0.
    if (std::fabs(hi - lo) < 1e-16) S.VelocityPalitraRight = S.VelocityPalitraLeft + 1;
}

// Resets both the shown colours and their stored components to the default table, so any colours
// chosen for single bodies are lost. In a variant without colours only the background changes.
template <class V>
void TViewPictureOf<V>::SetColors([[maybe_unused]] SystemType& s) {
    if constexpr (kVisibleColors)
        for (std::size_t i = 1; i < s.Colors.size(); ++i)
            s.SetColor(static_cast<int>(i), DefaultColor(static_cast<int>(i)));
    S.BackColor = platform::clBlack;
}

// Darkens the bodies for the white background. Only Colors is written, and it is computed from the
// untouched components: calling this twice still turns 200 into 100, and CancelReColors can
// restore the full colour.
template <class V>
void TViewPictureOf<V>::ReColors([[maybe_unused]] SystemType& s) {
    if constexpr (kVisibleColors)
        for (std::size_t i = 1; i < s.Colors.size(); ++i)
            s.Colors[i] =
                RGBToColor(static_cast<int>(Round(s.Colors_r[i] / 2.0)), static_cast<int>(Round(s.Colors_g[i] / 2.0)),
                           static_cast<int>(Round(s.Colors_b[i] / 2.0)));
    S.BackColor = platform::clWhite;
}

// Rebuilds the shown colours from the components that ReColors left alone, so no separate backup
// is needed.
template <class V>
void TViewPictureOf<V>::CancelReColors([[maybe_unused]] SystemType& s) {
    if constexpr (kVisibleColors)
        for (std::size_t i = 1; i < s.Colors.size(); ++i)
            s.Colors[i] = RGBToColor(s.Colors_r[i], s.Colors_g[i], s.Colors_b[i]);
    S.BackColor = platform::clBlack;
}

// ---------------------------------------------------------------- the picture

void TViewPictureBase::Resize(int width, int height) {
    // A QImage without width or height is null, and the drawing methods give up on a null bitmap,
    // so both sizes are kept at 1 or more.
    width = std::max(1, width);
    height = std::max(1, height);
    // An unchanged size must return early, because a new bitmap would lose the trajectories that
    // modes 2 and 3 have built up in it.
    if (b.width() == width && b.height() == height) return;
    b = QImage(width, height, QImage::Format_RGB32);
    b.fill(platform::ToRgb(S.BackColor));
    // A deep copy, so painting on Screen does not alter b, and both have the same size from the
    // start.
    Screen = b.copy();
}

void TViewPictureBase::ClearBitmap() {
    canvas_.Bind(&b);
    canvas_.Clear(S.BackColor);
}

TGridSettings TViewSettings::Grid(bool axisNames) const {
    TGridSettings g;
    g.DrawAxises = DrawAxises;
    g.DrawGridLines = DrawGridLines;
    g.TypeAxises = TypeAxises;
    g.GridStepX = GridStepX;
    g.GridStepY = GridStepY;
    g.CilinderStepRadius = CilinderStepRadius;
    g.CilinderStepUgol = CilinderStepUgol;
    g.InertianGridAxies = InertianGridAxies;
    g.ReColorses = ReColorses;
    g.BackColor = BackColor;
    g.DrawPlanePlaneXY = DrawPlanePlaneXY;
    g.DrawPlanePlaneXZ = DrawPlanePlaneXZ;
    g.DrawPlanePlaneYZ = DrawPlanePlaneYZ;
    g.AmplitudeIsometricPlane = AmplitudeIsometricPlane;
    g.NumberStepIsometricPlane = NumberStepIsometricPlane;
    g.AxisNames = axisNames;
    return g;
}

void TViewPictureBase::PlanesAndGrid() {
    canvas_.Bind(&b);
    DrawViewGrid(canvas_, view_, S.Grid(AxisNames));
}

void TViewPictureBase::DrawAxisGrid() {
    canvas_.Bind(&b);
    // The qualified name is needed: inside the class the member of the same name hides the free
    // function.
    gravitation::DrawAxisGrid(canvas_, view_, S.Grid(AxisNames));
}

template <class V>
void TViewPictureOf<V>::RecordTrajectories() {
    // With SharedTraek set this picture adds no points of its own.
    if (SharedTraek) return;
    const int n = system_->NumberMovePoints;
    for (int i = 1; i <= n; ++i) Traek.AddTraektoryPoint(n, i, system_->MovePoints[i]);
}

// The counter goes back to zero together with the lists, since DrawSavedTraektory derives its
// amount of work from it.
void TViewPictureBase::DisposeTraektories() {
    Traek.DisposeTraektories();
    NumberSavedPointsInTraektory = 0;
}

// Remembers the present positions as the starting points of the next trajectory segments. The + 1
// takes in the unused slot 0, so body numbers index the copy directly.
template <class V>
void TViewPictureOf<V>::SetInitialDrawCoordinates() {
    MovePointsDrawCoordinates.assign(system_->MovePoints.begin(),
                                     system_->MovePoints.begin() + system_->NumberMovePoints + 1);
}

template <class V>
TColor TViewPictureOf<V>::TrajectoryPenColor(int i) const {
    return S.LineTol == 0 ? DetermTraektoryColor(i) : OwnColor(i);
}

// The shape depends on the pixel radius: an ellipse from 2 up, a small square for 1, a single
// pixel for 0. A negative radius draws nothing.
template <class V>
void TViewPictureOf<V>::DrawMarker(platform::TCanvas& c, int i, int x, int y, int r, TColor colour) {
    c.SetColors(colour, colour);
    if (r >= 2) {
        c.Ellipse(x - r, y - r, x + r, y + r);
    } else if (r == 1) {
        c.FillRect(x, y, x + 2, y + 2, colour);
    } else if (r == 0) {
        TColor px = colour;
        // In true scale a body smaller than one unit is dimmed by its radius: R = 0.25 turns a
        // component of 200 into 50. The result comes from the body's own components, so a palette
        // colour passed in is not used in this case.
        const Extended R = system_->MovePointsR[i];
        if constexpr (kVisibleColors)
            if (S.TypePlanetRadiusDrawing == 2 && R < 1)
                px = RGBToColor(static_cast<int>(Round(R * system_->Colors_r[i])),
                                static_cast<int>(Round(R * system_->Colors_g[i])),
                                static_cast<int>(Round(R * system_->Colors_b[i])));
        c.SetPixel(x, y, px);
    }
}

template <class V>
void TViewPictureOf<V>::DrawMovingBodies(platform::TCanvas& c, bool paletteColours) {
    for (int i = 1; i <= system_->NumberMovePoints; ++i) {
        const TPixel p = Proj(system_->MovePoints[i]);
        DrawMarker(c, i, p.x, p.y, DetermPlanetDrawRadius(i), paletteColours ? MoveBodyColor(i) : OwnColor(i));
    }
}

// With pixelWhenSmall set, radii of 0 and 1 become one pixel in a fixed colour; otherwise an
// ellipse is drawn for any radius.
template <class V>
void TViewPictureOf<V>::DrawStationary(platform::TCanvas& c, bool pixelWhenSmall) {
    const TColor colour = S.ReColorses ? kStatColorInverted : kStatColor;
    for (int j = 1; j <= system_->NumberStatPoints; ++j) {
        const TPixel p = Proj(system_->StatPoints[j]);
        const int r = DetermStatPointDrawRadius(j);
        if (pixelWhenSmall && r <= 1) {
            c.SetPixel(p.x, p.y, kStatPixel);
        } else {
            c.SetColors(colour, colour);
            c.Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
        }
    }
}

template <class V>
bool TViewPictureOf<V>::DrawPicture(bool Refresh) {
    if (b.isNull()) return false;
    const SystemType& s = *system_;
    const int n = s.NumberMovePoints;
    bool fellBack = false;
    // No trajectory is recorded above kMaxBodies, so the two modes that depend on them cannot be
    // used.
    if (n > TTrajectories::kMaxBodies && S.DrawType != 1) {
        S.DrawType = 1;
        fellBack = true;
    }
    // Bodies may have been added since the last call. The array only grows here, which is enough
    // for the indexes 1 to n used below.
    if (static_cast<int>(MovePointsDrawCoordinates.size()) < n + 1) MovePointsDrawCoordinates.resize(n + 1);
    canvas_.Bind(&b);
    platform::TCanvas::Batch batch(canvas_);
    // Nothing is carried over from the previous picture in this mode, so Refresh makes no
    // difference. What is drawn later covers what came before: grid, moving bodies, stationary
    // bodies, colour scale.
    if (S.DrawType == 1) {
        ClearBitmap();
        PlanesAndGrid();
        RecordTrajectories();
        for (int i = 1; i <= n; ++i) {
            const TPixel p = Proj(s.MovePoints[i]);
            DrawMarker(canvas_, i, p.x, p.y, DetermPlanetDrawRadius(i), MoveBodyColor(i));
            // The arrow uses the body's own colour even when its marker is coloured by mass or
            // speed.
            if (S.DrawVelocityVectors)
                DrawPlanetVelocityVector(p.x, p.y, s.MovePointsVel[i].x, s.MovePointsVel[i].y,
                                         V::Dim == 3 ? s.MovePointsVel[i].z : Extended(0), OwnColor(i));
        }
        DrawStationary(canvas_, true);
        if (S.DrawPalitraOnPicture) {
            if (S.TypePlanetsDrawing == 2) DrawVerticalScale(S.MassPalitraLeft, S.MassPalitraRight);
            if (S.TypePlanetsDrawing == 4) DrawVerticalScale(S.VelocityPalitraLeft, S.VelocityPalitraRight);
        }
        CopyToScreen();
        return fellBack;
    }
    // In this mode the trajectories collect in b, and the moving bodies are drawn only when
    // SDP_DrawAllPlanets asks for them.
    if (S.DrawType == 2) {
        if (Refresh) ClearBitmap();
        if (SDP_StartRefresh) {
            ClearBitmap();
            DrawSavedTraektory();
            SDP_StartRefresh = false;
        }
        PlanesAndGrid();
        DrawStationary(canvas_, false);
        if (SDP_DrawAllPlanets) {
            DrawMovingBodies(canvas_, false);
            // Makes the segments drawn below start at the present positions, so this call adds no
            // line from an older place.
            SetInitialDrawCoordinates();
            SDP_DrawAllPlanets = false;
        }
        // Recorded before the trails are drawn, so that a redraw from the lists already reaches
        // the present positions.
        RecordTrajectories();
        canvas_.PenWidth = TrajectoryPenWidth();
        // A refresh has wiped the bitmap, so whole trails must come back from the lists. Otherwise
        // it is enough to add one segment per body, from the last drawn position to the present
        // one.
        if (Refresh) {
            DrawSavedTraektory();
        } else {
            for (int i = 1; i <= n; ++i) {
                canvas_.PenColor = TrajectoryPenColor(i);
                const TPixel a = Proj(MovePointsDrawCoordinates[i]), e = Proj(s.MovePoints[i]);
                canvas_.Line(a.x, a.y, e.x, e.y);
            }
        }
        // Must follow the segments above: it overwrites their starting points with the present
        // positions.
        SetInitialDrawCoordinates();
        canvas_.PenWidth = 1;
        CopyToScreen();
        return fellBack;
    }
    // Mode 3: the bitmap keeps the trajectories; the bodies go over the copy.
    if (Refresh) {
        ClearBitmap();
        PlanesAndGrid();
    }
    if (SDP_StartRefresh) {
        ClearBitmap();
        PlanesAndGrid();
        DrawSavedTraektory();
    }
    if (SDP_DrawAllPlanets) {
        DrawMovingBodies(canvas_, false);
        SetInitialDrawCoordinates();
        SDP_DrawAllPlanets = false;
    }
    // Rebuilds the bitmap from the lists alone, which removes whatever else had been painted into
    // it. The flag is not cleared yet, since it is tested again below.
    if (SDP_AllPlanetesDeleteFromTraek) {
        ClearBitmap();
        PlanesAndGrid();
        DrawSavedTraektory();
    }
    DrawStationary(canvas_, false);
    RecordTrajectories();
    canvas_.PenWidth = TrajectoryPenWidth();
    if (!Refresh) {
        for (int i = 1; i <= n; ++i) {
            canvas_.SetColors(TrajectoryPenColor(i), OwnColor(i));
            // A body whose only point was recorded just now has no earlier position, so a line
            // from MovePointsDrawCoordinates could start at a place that was never its own.
            if (Lists().NumberTraektPoints(i) > 1) {
                const TPixel a = Proj(MovePointsDrawCoordinates[i]), e = Proj(s.MovePoints[i]);
                canvas_.Line(a.x, a.y, e.x, e.y);
            }
            MovePointsDrawCoordinates[i] = s.MovePoints[i];
        }
        canvas_.PenWidth = 1;
        CopyToScreen();
        // The markers go onto Screen after the copy, not into b; there they would stay behind at
        // each step and smear along the trail.
        platform::TCanvas screen(&Screen);
        DrawMovingBodies(screen, false);
    } else {
        // A refresh in this mode draws each recorded point, without the thinning that
        // DrawSavedTraektory applies.
        if (!S.TraektDisable) {
            for (int i = 1; i <= n && i <= TTrajectories::kMaxBodies; ++i) {
                const auto& pts = Lists().Points(i);
                if (pts.empty()) continue;
                canvas_.PenColor = TrajectoryPenColor(i);
                const TPixel f = Proj(pts.front());
                canvas_.MoveTo(f.x, f.y);
                for (const auto& p : pts) {
                    const TPixel q = Proj(p);
                    canvas_.LineTo(q.x, q.y);
                }
            }
        }
        if (!SDP_AllPlanetesDeleteFromTraek && !SDP_StartRefresh) DrawMovingBodies(canvas_, false);
        canvas_.PenWidth = 1;
        CopyToScreen();
    }
    // Both flags are cleared only here because the refresh branch above still reads them.
    SDP_AllPlanetesDeleteFromTraek = false;
    SDP_StartRefresh = false;
    return fellBack;
}

// Draws one polyline per body from the saved lists into b. It sets the pen colour but not the
// width, so the caller's width applies. Nothing is drawn when trajectories are disabled or when
// the number of bodies is outside 1 to kMaxBodies.
template <class V>
void TViewPictureOf<V>::DrawSavedTraektory() {
    const int n = system_->NumberMovePoints;
    if (S.TraektDisable || n < 1 || n > TTrajectories::kMaxBodies) return;
    canvas_.Bind(&b);
    const long long h = Round(n / 2.0);
    // An estimate, not a count: 10 bodies with 500 saved points give P = 5 * 500 = 2500.
    const long long P = h * NumberSavedPointsInTraektory;
    const int step = SharedTraek ? 1 : TraektoryThinningStep(P);
    for (int i = 1; i <= n; ++i) {
        const auto& pts = Lists().Points(i);
        if (pts.empty()) continue;
        canvas_.PenColor = TrajectoryPenColor(i);
        const TPixel f = Proj(pts.front());
        canvas_.MoveTo(f.x, f.y);
        for (std::size_t k = 1; k <= pts.size(); ++k) {
            // Since k counts from 1, a step of 3 keeps points 3, 6, 9 and so on. The line still
            // begins at the first point, where MoveTo has put the pen.
            if (step > 1 && k % static_cast<std::size_t>(step) != 0) continue;
            const TPixel q = Proj(pts[k - 1]);
            canvas_.LineTo(q.x, q.y);
        }
    }
}

// Draws an arrow from pixel (x, y) along the velocity as seen in the current projection. The
// variables a and bb keep the two components visible on screen, from which the head gets its
// direction.
void TViewPictureBase::DrawPlanetVelocityVector(int x, int y, Extended vx, Extended vy, Extended vz, TColor colour) {
    canvas_.Bind(&b);
    canvas_.PenWidth = 1;
    canvas_.PenColor = colour;
    canvas_.MoveTo(x, y);
    const Extended k = S.Vector_Scale;
    int ex = x, ey = y;
    Extended a = 0, bb = 0;
    switch (view_.DrawOrientation) {
        case 1:
            // Screen y grows downwards, so the vertical part is subtracted: from (100, 100) with k
            // = 2 and a velocity of (10, 5) the tip is at (120, 90).
            ex = x + static_cast<int>(Round(k * vx));
            ey = y - static_cast<int>(Round(k * vy));
            a = vx, bb = vy;
            break;
        case 2:
            ex = x + static_cast<int>(Round(k * vx));
            ey = y - static_cast<int>(Round(k * vz));
            a = vx, bb = vz;
            break;
        case 3:
            ex = x + static_cast<int>(Round(k * vy));
            ey = y - static_cast<int>(Round(k * vz));
            a = vy, bb = vz;
            break;
        default: {
            const TPlanePoint p = view_.DetermIsometricVectorCoordinates(k * vx, k * vy, k * vz);
            ex = static_cast<int>(Round(x + p.h));
            ey = static_cast<int>(Round(y - p.v));
            a = p.h, bb = p.v;
        }
    }
    canvas_.LineTo(ex, ey);
    // In orientations 1 to 3 this compares the arrow's length in pixels with 3; shorter arrows get
    // no head. With k = 0.5 a visible speed of 5 gives 6.25 and no head, while 10 gives 25 and a
    // head. Passing the test also means that len is not zero.
    if (k * k * (a * a + bb * bb) > 9) {
        const Extended len = std::sqrt(a * a + bb * bb);
        // A unit vector from the tip back towards the body. Turned by 20 degrees to either side,
        // it gives the two strokes of the head, each 6 pixels long.
        const Extended d1 = -a / len, d2 = -bb / len;
        const Extended c = std::cos(kHeadAngle), sn = std::sin(kHeadAngle);
        // Povmatr = [[c, s], [-s, c]]; Povmatr2 the same with -φ.
        Extended r1 = c * d1 + sn * d2, r2 = -sn * d1 + c * d2;
        canvas_.LineTo(static_cast<int>(Round(ex + 6 * r1)), static_cast<int>(Round(ey - 6 * r2)));
        // The first stroke has moved the pen away, so it returns to the tip for the second.
        canvas_.MoveTo(ex, ey);
        r1 = c * d1 - sn * d2, r2 = sn * d1 + c * d2;
        canvas_.LineTo(static_cast<int>(Round(ex + 6 * r1)), static_cast<int>(Round(ey - 6 * r2)));
    }
    canvas_.PenWidth = 1;
}

// Writes on Screen only, so it has to come after the picture was copied there. Each name starts
// one drawn radius to the right of and below the body's centre, which keeps it clear of the
// marker.
template <class V>
void TViewPictureOf<V>::DrawNames() {
    platform::TCanvas c(&Screen);
    c.FontColor = S.ReColorses ? platform::clBlack : RGBToColor(150, 150, 150);
    c.BrushColor = S.ReColorses ? platform::clWhite : platform::clBlack;
    for (int i = 1; i <= system_->NumberMovePoints; ++i) {
        const TPixel p = Proj(system_->MovePoints[i]);
        const int r = DetermPlanetDrawRadius(i);
        c.TextOut(p.x + r, p.y + r, system_->MovePointsNames[i]);
    }
    for (int j = 1; j <= system_->NumberStatPoints; ++j) {
        const TPixel p = Proj(system_->StatPoints[j]);
        const int r = DetermStatPointDrawRadius(j);
        c.TextOut(p.x + r, p.y + r, system_->StatPointsNames[j]);
    }
}

template <class V>
void TViewPictureOf<V>::DrawMovePlanetsOnPaintBox() {
    platform::TCanvas c(&Screen);
    // Here the bodies take their palette colours, whereas modes 2 and 3 of DrawPicture draw them
    // in their own.
    DrawMovingBodies(c, true);
}

// Since b is not touched, the line leaves no trace in the picture that is built up there.
void TViewPictureBase::DrawRubberLine(int x1, int y1, int x2, int y2, TColor colour) {
    platform::TCanvas c(&Screen);
    c.PenColor = colour;
    c.Line(x1, y1, x2, y2);
}

// The first point is the centre and the second lies on the rim. The outline is traced column by
// column, the lower half first and then the upper.
void TViewPictureBase::DrawRubberCircle(int x1, int y1, int x2, int y2, TColor colour) {
    const Extended r = std::sqrt(Extended(x1 - x2) * (x1 - x2) + Extended(y1 - y2) * (y1 - y2));
    if (!(r > 0)) return;
    platform::TCanvas c(&Screen);
    c.PenColor = colour;
    const int f = static_cast<int>(Round(x1 - r)), g = static_cast<int>(Round(x1 + r));
    for (int sign : {1, -1}) {
        c.MoveTo(f, y1);
        for (int h = f; h <= g; ++h) {
            // Height of the arc at column h: centre (0, 0) and rim point (3, 4) give r = 5, and at
            // h = 3 t is 25 - 9 = 16, so y is 4. Columns where rounding leaves t at zero or below
            // are skipped, and the final LineTo closes the arc on the centre line.
            const Extended t = r * r - Extended(x1 - h) * (x1 - h);
            if (t > 0) c.LineTo(h, y1 + sign * static_cast<int>(Round(std::sqrt(t))));
        }
        c.LineTo(g, y1);
    }
}

// The arms are as long as the distance between the points, so with (0, 0) and (3, 4) they reach 5
// pixels to each side of the first point.
void TViewPictureBase::DrawCrossMarker(int x1, int y1, int x2, int y2, TColor colour) {
    const Extended s = std::sqrt(Extended(x1 - x2) * (x1 - x2) + Extended(y1 - y2) * (y1 - y2));
    platform::TCanvas c(&Screen);
    c.PenColor = colour;
    c.Line(static_cast<int>(Round(x1 - s)), y1, static_cast<int>(Round(x1 + s)), y1);
    c.Line(x1, static_cast<int>(Round(y1 - s)), x1, static_cast<int>(Round(y1 + s)));
}

// ---------------------------------------------------------------- a recorded frame

template <class V>
int TViewPictureOf<V>::DetermRecDataPlanetDrawRadius(const Frame& f, int i) const {
    // Follows the same order of precedence as DetermPlanetDrawRadius, but reads the radius and
    // mass from the frame.
    if (S.TypePlanetRadiusDrawing == 2) return static_cast<int>(Round(view_.Zoom * f.MovePointsR[i]));
    if (S.TypePlanetsDrawing == 3)
        return static_cast<int>(
            Round(9 * PaletteParameter(f.MovePointsMass[i], S.MassPalitraLeft, S.MassPalitraRight) + 1));
    if constexpr (kVisibleColors)
        return f.MovePointsVisibleR[i];
    else
        return 3;
}

template <class V>
int TViewPictureOf<V>::DetermStatRecDataPointDrawRadius(const Recording& r, int j) const {
    if (S.TypePlanetRadiusDrawing == 2) return static_cast<int>(Round(view_.Zoom * r.StatRecDataPointsR[j]));
    return r.StatRecDataPointsVisibleR[j];
}

// Draws the stationary bodies from r and the moving ones from frame, which may be null; then the
// moving ones are left out. The pointer is kept in ShownFrame after the return and
// AutoDetermMassPalitra reads through it, so the frame must stay alive until another call replaces
// it.
template <class V>
void TViewPictureOf<V>::DrawPlayPicture(const Recording& r, const Frame* frame, bool Refresh) {
    if (b.isNull()) return;
    ShownFrame = frame;
    canvas_.Bind(&b);
    platform::TCanvas::Batch batch(canvas_);
    const auto stationary = [&](TColor fill, bool pixelWhenSmall) {
        for (int j = 1; j <= r.NumberStatRecDataPoints; ++j) {
            const TPixel p = Proj(r.StatRecDataPoints[j]);
            const int rad = DetermStatRecDataPointDrawRadius(r, j);
            if (pixelWhenSmall && rad < 2) {
                canvas_.SetPixel(p.x, p.y, platform::clYellow);
            } else {
                canvas_.SetColors(fill, fill);
                canvas_.Ellipse(p.x - rad, p.y - rad, p.x + rad, p.y + rad);
            }
        }
    };
    if (Refresh) {
        ClearBitmap();
        stationary(S.ReColorses ? kStatColorInverted : platform::clYellow, true);
    }
    // Moving bodies of a recording are drawn only in mode 1. In the other modes the call ends
    // here, without copying b to Screen.
    if (S.DrawType != 1) return;
    ClearBitmap();
    PlanesAndGrid();
    if (frame) {
        for (int i = 1; i <= frame->NumberMovePlanets; ++i) {
            // The lambda is called on the spot, so the variant can be chosen at compile time while
            // the colour remains a constant.
            const TColor own = [&] {
                if constexpr (kVisibleColors)
                    return frame->Colors[i];
                else
                    return platform::clWhite;
            }();
            const TColor colour =
                S.TypePlanetsDrawing == 2
                    ? PaletteRampColor(S.TypeMassPalitra, PaletteParameter(frame->MovePointsMass[i], S.MassPalitraLeft,
                                                                           S.MassPalitraRight))
                    : own;  // frames hold no velocities: colouring by speed keeps the frame's colours
            const TPixel p = Proj(frame->MovePoints[i]);
            const int rad = DetermRecDataPlanetDrawRadius(*frame, i);
            canvas_.SetColors(colour, colour);
            if (rad >= 2) {
                canvas_.Ellipse(p.x - rad, p.y - rad, p.x + rad, p.y + rad);
            } else if (rad == 1) {
                canvas_.FillRect(p.x, p.y, p.x + 2, p.y + 2, colour);
            } else if (rad == 0) {
                // Dimming starts from the frame's own colour, not from the palette colour, just as
                // DrawMarker does for live bodies.
                TColor px = own;
                const Extended R = frame->MovePointsR[i];
                if (S.TypePlanetRadiusDrawing == 2 && R < 1)
                    px = RGBToColor(static_cast<int>(Round(R * platform::RedOf(own))),
                                    static_cast<int>(Round(R * platform::GreenOf(own))),
                                    static_cast<int>(Round(R * platform::BlueOf(own))));
                canvas_.SetPixel(p.x, p.y, px);
            }
        }
    }
    stationary(S.ReColorses ? kStatColorInverted : kStatColor, false);
    CopyToScreen();
}

// ---------------------------------------------------------------- the colour scale

namespace {
// Formats with a dot as the decimal sign, whatever the formatter returned, and pads to two
// characters: 5 without decimals becomes a space and a 5.
std::string ScaleLabel(Extended v, int dec) {
    std::string s = platform::FormatFixed(v, dec);
    for (char& ch : s)
        if (ch == ',') ch = '.';
    while (s.size() < 2) s.insert(s.begin(), ' ');
    return s;
}
}  // namespace

void TViewPictureBase::DrawVerticalScale(Extended Minbound, Extended Maxbound) {
    canvas_.Bind(&b);
    // With no moving body the bounds are only the automatic palette's start:
    // the scale shows no numbers then ("999999999999").
    const bool numbers = !(Minbound == kNoBodyLow && Maxbound == kNoBodyHigh);
    // The bound with the larger magnitude sets the number of decimals and the label width for the
    // whole scale, so all numbers have the same format.
    const Extended M = std::fabs(Maxbound) > std::fabs(Minbound) ? Maxbound : Minbound;
    const int dec = std::max(0, common::DecimalsForMagnitude(M) - 1);
    const int labelW = numbers ? 6 * static_cast<int>(ScaleLabel(M, dec).size()) + 3 : 0;
    std::vector<std::string> caption;
    if (S.TypePlanetsDrawing == 2) caption = {"Цветовая шкала", "масс тел"};
    if (S.TypePlanetsDrawing == 4) caption = {"Цветовая шкала", "скоростей тел"};
    std::size_t longest = 0;
    // Counts characters, not bytes: a Cyrillic letter takes two bytes in UTF-8, so size() would
    // make the panel far too wide.
    for (const auto& l : caption) longest = std::max(longest, Utf8Length(l));
    const int captionW = 8 * static_cast<int>(longest) + 3;
    const int captionH = 12 * static_cast<int>(caption.size()) + 8;
    // The wider of caption and labels decides. The longest caption line has 14 characters, so
    // captionW is 115; with three-character labels labelW is 21, and the width becomes 120, then
    // 100 after the subtraction below.
    int width = 25 + labelW < captionW ? captionW + 5 : 30 + labelW;
    width -= 20;
    // The bar takes 300 rows and the rest is margin; a caption of two lines has captionH 32, which
    // makes the panel 340 pixels high.
    const int height = captionH + 308;
    const int left = b.width() - width, top = 1;
    canvas_.SetColors(platform::clBlack, kScalePanel);
    canvas_.Rectangle(left, top, left + width, top + height);
    canvas_.FontSize = 8;
    canvas_.FontColor = platform::clBlack;
    for (std::size_t k = 0; k < caption.size(); ++k)
        canvas_.TextOut(left + 4, top + 1 + 12 * static_cast<int>(k), caption[k]);
    // One line per pixel row, counted upwards: the low end of the ramp is at the bottom and the
    // high end at the top.
    for (int i = 1; i <= 300; ++i) {
        const TColor c = PaletteRampColor(63, i / 300.0);
        canvas_.SetColors(c, c);
        canvas_.Line(left + 3, captionH + 300 - i, left + 23, captionH + 300 - i);
    }
    canvas_.SetColors(platform::clBlack, kScalePanel);
    if (numbers) canvas_.TextOut(left + 26, top + captionH + 293, ScaleLabel(Minbound, dec));
    for (int k = 1; k <= 7; ++k) {
        // Seven marks divide the bar into eight parts of 37.5 pixels. Mark 4 sits 150 pixels from
        // the bottom, and with bounds 0 and 80 it reads 40.
        const int yk = static_cast<int>(Round(300 - 37.5 * k)) + top + captionH;
        canvas_.Line(left + 23, yk, left + 26, yk);
        if (numbers) canvas_.TextOut(left + 26, yk, ScaleLabel(Minbound + (Maxbound - Minbound) * k / 8, dec));
    }
    if (numbers) canvas_.TextOut(left + 26, top + captionH, ScaleLabel(Maxbound, dec));
}

// The member templates are defined in this source file, so other units can link only against the
// variants instantiated here; a new variant needs its own line.
template class TViewPictureOf<TGravity3D>;
template class TViewPictureOf<TGravityPlane>;
template class TViewPictureOf<TElectrostatic>;

}  // namespace gravitation
