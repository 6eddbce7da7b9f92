/*
 * Holds a 3-D figure of integer points, edges and faces, and turns it into screen positions and a
 * face drawing order. A builder sizes and fills the arrays, Centeration moves the figure around
 * the origin, and the axes and the bounding box are then derived from the centre it stored.
 * Povorotyz rotates the points into separate arrays, leaving the originals untouched. ProjectPoint
 * maps a rotated point to pixels, and SortFaces orders the faces by the rotated points, so it has
 * to follow Povorotyz.
 */
#include "common/Dvig3D.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Numbers.h"

namespace common {

namespace {

constexpr Extended kPi = 3.1415926535897932385;

// The rounded value has to fit int; ProjectPoint clamps to ScreenBound before it calls this.
int RoundInt(Extended v) { return static_cast<int>(platform::Round(v)); }

// With y pointing up, a positive angle turns a vector clockwise: 20 degrees takes (1, 0) to about
// (0.94, -0.34).
TMatrix2 PlaneRotation(Extended degrees) {
    const Extended a = degrees * kPi / 180;
    return {{{std::cos(a), std::sin(a)}, {-std::sin(a), std::cos(a)}}};
}

}  // namespace

// Angles are in radians. The product is y times z, so a point is turned by b in the x-y plane
// first and by a in the x-z plane after that; swapping the factors would change the view.
TMatrix3 RotationMatrix(Extended a, Extended b) {
    const TMatrix3 y = {{{std::cos(a), 0, std::sin(a)}, {0, 1, 0}, {-std::sin(a), 0, std::cos(a)}}};
    const TMatrix3 z = {{{std::cos(b), -std::sin(b), 0}, {std::sin(b), std::cos(b), 0}, {0, 0, 1}}};
    TMatrix3 m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) m[i][j] += y[i][k] * z[k][j];
    return m;
}

TDvigFigure::TDvigFigure() {
    PovorotMatrix = RotationMatrix(0, 0);
    PovorotY = PovorotZ = PovorotMatrix;
    Povmatr = PlaneRotation(20);
    Povmatr2 = PlaneRotation(-20);
    SetNumberFigurPoints(0);
    SetNumberFigurLines(0);
    SetNumberFigurRectangles(0);
    for (int k = 1; k <= NumberSets; ++k) SizeSet(k, 0, 0, 0, 0);
}

// Discards the old points: both arrays come back zeroed, with the unused entry 0 in front.
void TDvigFigure::SetNumberFigurPoints(int n) {
    NumberPoints = std::max(n, 0);
    Points.assign(static_cast<std::size_t>(NumberPoints) + 1, TPoint3D{});
    Points2.assign(static_cast<std::size_t>(NumberPoints) + 1, TPoint3D{});
}

void TDvigFigure::SetNumberFigurLines(int n) {
    NumberLines = std::max(n, 0);
    Lines.assign(static_cast<std::size_t>(NumberLines) + 1, TLine{});
}

void TDvigFigure::SetNumberFigurRectangles(int n) {
    NumberRectangles = std::max(n, 0);
    // Unlike points and lines, faces are resized, not reassigned: surviving entries keep their old
    // corners and colour and only lose the rectfon flag, so a builder must write the other fields
    // itself.
    Rectangles.resize(static_cast<std::size_t>(NumberRectangles) + 1);
    PolygonCoordinates.resize(static_cast<std::size_t>(NumberRectangles) + 1);
    for (int i = 1; i <= NumberRectangles; ++i) Rectangles[i].rectfon = false;
}

// Counts can only shrink here, since each is clamped to its present value. Indices are not
// renumbered, so the lines and faces that stay must refer only to points that stay.
void TDvigFigure::TrimFigure(int points, int lines, int rectangles) {
    NumberPoints = std::clamp(points, 0, NumberPoints);
    NumberLines = std::clamp(lines, 0, NumberLines);
    NumberRectangles = std::clamp(rectangles, 0, NumberRectangles);
    Points.resize(static_cast<std::size_t>(NumberPoints) + 1);
    Points2.resize(static_cast<std::size_t>(NumberPoints) + 1);
    Lines.resize(static_cast<std::size_t>(NumberLines) + 1);
    Rectangles.resize(static_cast<std::size_t>(NumberRectangles) + 1);
    PolygonCoordinates.resize(static_cast<std::size_t>(NumberRectangles) + 1);
}

// k must be 1 to 3. Earlier contents of the set are lost, while its colours and Use flags stay as
// they are.
void TDvigFigure::SizeSet(int k, int points, int lines, int rectangles, int strings) {
    NumberAddPoints[k] = std::max(points, 0);
    NumberAddLines[k] = std::max(lines, 0);
    NumberAddRectangles[k] = std::max(rectangles, 0);
    NumberAddStrings[k] = std::max(strings, 0);
    AdditionalPoints[k].assign(static_cast<std::size_t>(NumberAddPoints[k]) + 1, TPoint3D{});
    AdditionalPoints2[k].assign(static_cast<std::size_t>(NumberAddPoints[k]) + 1, TPoint3D{});
    AdditionalLines[k].assign(static_cast<std::size_t>(NumberAddLines[k]) + 1, TLine{});
    AdditionalRectangles[k].assign(static_cast<std::size_t>(NumberAddRectangles[k]) + 1, TRectangle3D{});
    AdditionalStrings[k].assign(static_cast<std::size_t>(NumberAddStrings[k]) + 1, TPictureString{});
}

// Moves the middle of the bounding box to the origin. A figure spanning 0 to 200 in x gets centre
// 100 and then spans -100 to 100. Only set 3 moves along, because sets 1 and 2 are built from the
// stored centre. A second call would find a centre near 0 and overwrite the one those builders
// need.
void TDvigFigure::Centeration() {
    int minX = 999999, minY = 999999, minZ = 999999;
    int maxX = -999999, maxY = -999999, maxZ = -999999;
    for (int p = 1; p <= NumberPoints; ++p) {
        minX = std::min(minX, Points[p].x);
        maxX = std::max(maxX, Points[p].x);
        minY = std::min(minY, Points[p].y);
        maxY = std::max(maxY, Points[p].y);
        minZ = std::min(minZ, Points[p].z);
        maxZ = std::max(maxZ, Points[p].z);
    }
    // Without points the starting limits cancel out and the centre becomes 0.
    CenterCoordinate_X = RoundInt((static_cast<Extended>(minX) + maxX) / 2);
    CenterCoordinate_Y = RoundInt((static_cast<Extended>(minY) + maxY) / 2);
    CenterCoordinate_Z = RoundInt((static_cast<Extended>(minZ) + maxZ) / 2);
    const auto shift = [&](TPoint3D& p) {
        p.x -= CenterCoordinate_X;
        p.y -= CenterCoordinate_Y;
        p.z -= CenterCoordinate_Z;
    };
    for (int p = 1; p <= NumberPoints; ++p) shift(Points[p]);
    for (int p = 1; p <= NumberAddPoints[3]; ++p) shift(AdditionalPoints[3][p]);
}

// Needs the centre from Centeration. Point 1 stays at the origin as the common start of the three
// axes, and a centre of 100 puts an axis end at 120, past the bounding box. The letters are tied
// to the end points by number.
void TDvigFigure::CreateAxises() {
    NumberAddPoints[1] = 4;
    NumberAddLines[1] = 3;
    NumberAddStrings[1] = 3;
    AdditionalPoints[1].assign(5, TPoint3D{});
    AdditionalPoints2[1].assign(5, TPoint3D{});
    AdditionalLines[1].assign(4, TLine{});
    AdditionalStrings[1].assign(4, TPictureString{});
    ColorsAddLines[1] = 0xFF0000;
    auto& p = AdditionalPoints[1];
    p[2] = {RoundInt(1.2 * CenterCoordinate_X), 0, 0};
    p[3] = {0, RoundInt(1.2 * CenterCoordinate_Y), 0};
    p[4] = {0, 0, RoundInt(1.2 * CenterCoordinate_Z)};
    auto& l = AdditionalLines[1];
    l[1] = {1, 2, 0};
    l[2] = {1, 3, 0};
    l[3] = {1, 4, 0};
    auto& s = AdditionalStrings[1];
    s[1] = {2, "x"};
    s[2] = {3, "y"};
    s[3] = {4, "z"};
}

// The box reaches from minus to plus the centre on each axis, which matches the figure when its
// coordinates started at 0 before centring.
void TDvigFigure::CreateBoundLines() {
    const int cx = CenterCoordinate_X, cy = CenterCoordinate_Y, cz = CenterCoordinate_Z;
    NumberAddPoints[2] = 8;
    NumberAddLines[2] = 12;
    // Corners 1 to 4 go round the side at +cy, and corner n + 4 lies opposite corner n at -cy. The
    // edges below rely on this numbering: two rings of four, then four links between them.
    AdditionalPoints[2] = {{},
                           {-cx, cy, -cz},
                           {cx, cy, -cz},
                           {cx, cy, cz},
                           {-cx, cy, cz},
                           {-cx, -cy, -cz},
                           {cx, -cy, -cz},
                           {cx, -cy, cz},
                           {-cx, -cy, cz}};
    AdditionalPoints2[2].assign(9, TPoint3D{});
    AdditionalLines[2] = {{},        {1, 2, 0}, {2, 3, 0}, {3, 4, 0}, {4, 1, 0}, {5, 6, 0}, {6, 7, 0},
                          {7, 8, 0}, {8, 5, 0}, {1, 5, 0}, {2, 6, 0}, {3, 7, 0}, {4, 8, 0}};
    ColorsAddLines[2] = 0xFF0000;
}

void TDvigFigure::CreateBoundRectangles() {
    // The faces refer to the box corners by number, so CreateBoundLines has to run first; without
    // its edges nothing is made.
    if (NumberAddLines[2] <= 0) return;
    NumberAddRectangles[2] = 6;
    AdditionalRectangles[2].assign(7, TRectangle3D{});
    // Each row goes round the rim of a face, in pairs of opposite sides: y, then x, then z.
    static constexpr int corners[6][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 5, 8, 4},
                                          {2, 6, 7, 3}, {1, 5, 6, 2}, {4, 8, 7, 3}};
    for (int f = 0; f < 6; ++f) {
        auto& r = AdditionalRectangles[2][f + 1];
        r.p1 = corners[f][0];
        r.p2 = corners[f][1];
        r.p3 = corners[f][2];
        r.p4 = corners[f][3];
        r.rectfon = true;
    }
    ColorsAddRectangles[2] = 0xFF0000;
}

// Starts from the unrotated points each time, so rounding to integers does not build up over
// successive turns. `from` must hold count + 1 entries.
void TDvigFigure::RotateInto(const std::vector<TPoint3D>& from, int count, std::vector<TPoint3D>& to) const {
    if (to.size() < from.size()) to.resize(from.size());
    const TMatrix3& m = PovorotMatrix;
    for (int p = 1; p <= count; ++p) {
        const Extended x = from[p].x, y = from[p].y, z = from[p].z;
        to[p] = {RoundInt(m[0][0] * x + m[0][1] * y + m[0][2] * z), RoundInt(m[1][0] * x + m[1][1] * y + m[1][2] * z),
                 RoundInt(m[2][0] * x + m[2][1] * y + m[2][2] * z)};
    }
}

void TDvigFigure::Povorotyz() {
    const Extended a = Ugoly, b = Ugolz;
    PovorotY = {{{std::cos(a), 0, std::sin(a)}, {0, 1, 0}, {-std::sin(a), 0, std::cos(a)}}};
    PovorotZ = {{{std::cos(b), -std::sin(b), 0}, {std::sin(b), std::cos(b), 0}, {0, 0, 1}}};
    PovorotMatrix = RotationMatrix(a, b);
    RotateInto(Points, NumberPoints, Points2);
    // Sets that are not shown are skipped, so their rotated points are stale until the next call
    // after they are switched on.
    for (int k = 1; k <= NumberSets; ++k)
        if (UseAddPoints[k] || UseAddLines[k] || UseAddRectangles[k])
            RotateInto(AdditionalPoints[k], NumberAddPoints[k], AdditionalPoints2[k]);
}

// The observer sits on the x axis at ViewCoefficient; y runs across the screen and z upward. With
// a distance of 3000, a point at x = 1000 is enlarged 3000 / 2000 = 1.5 times, so y = 100 at zoom
// 0.5 lands 75 pixels from ox.
TScreenPoint TDvigFigure::ProjectPoint(const TPoint3D& p) const {
    Extended f = 1;
    if (Perspective) {
        const long long d = static_cast<long long>(ViewCoefficient) - p.x;
        if (d <= 0) return {ox, oy, false};
        f = static_cast<Extended>(ViewCoefficient) / static_cast<Extended>(d);
    }
    const Extended zoom = std::clamp(Zoom, static_cast<Extended>(0), MaxZoom);
    // A point just in front of the observer gets a huge factor; the bound keeps the pixel sums
    // inside int.
    const auto bound = [](Extended v) { return std::clamp(v, -ScreenBound, ScreenBound); };
    const Extended dy = bound(f * p.y * zoom);
    const Extended dz = bound(f * p.z * zoom);
    return {RoundInt(ReversePovorotUgolz ? ox - dy : ox + dy), RoundInt(oy - dz), true};
}

TArrowHead TDvigFigure::ArrowHead(int x1, int y1, int x2, int y2) const {
    const long long dx = static_cast<long long>(x2) - x1, dy = static_cast<long long>(y2) - y1;
    // An edge that projects to a single pixel has no direction, and the division by its length
    // must not be reached.
    if (dx * dx + dy * dy == 0) return {};
    const Extended L = std::sqrt(static_cast<Extended>(dx * dx + dy * dy));
    // Unit vector from the tip back along the edge, with y flipped to point up as the rotation
    // matrices expect; barb flips it back. For an edge from (0, 0) to (10, 0) the 4-pixel barbs
    // end at (6, -1) and (6, 1).
    const Extended ux = -dx / L, uy = dy / L;
    const auto barb = [&](const TMatrix2& m, int& bx, int& by) {
        const Extended vx = m[0][0] * ux + m[0][1] * uy;
        const Extended vy = m[1][0] * ux + m[1][1] * uy;
        bx = RoundInt(x2 + 4 * vx);
        by = RoundInt(y2 - 4 * vy);
    };
    TArrowHead h;
    h.Drawn = true;
    barb(Povmatr, h.X1, h.Y1);
    barb(Povmatr2, h.X2, h.Y2);
    return h;
}

bool TDvigFigure::FacesMerged() const {
    for (int k = 1; k <= NumberSets; ++k)
        if (UseAddRectangles[k] && NumberAddRectangles[k] > 0) return true;
    return false;
}

bool TDvigFigure::SortFaces() {
    // The sum of the corner depths orders faces as their mean would, without a division. Larger x
    // is nearer the observer, so ascending order puts far faces first and near ones paint over
    // them.
    const auto depth = [](const std::vector<TPoint3D>& p, const TRectangle3D& r) {
        return p[r.p1].x + p[r.p2].x + p[r.p3].x + p[r.p4].x;
    };
    if (!FacesMerged()) {
        PolygonCoordinates.resize(static_cast<std::size_t>(NumberRectangles) + 1);
        for (int i = 1; i <= NumberRectangles; ++i) PolygonCoordinates[i] = {depth(Points2, Rectangles[i]), i};
        // Keys with their index are all different, so an in-place sort gives
        // the stable order without a buffer.
        std::sort(PolygonCoordinates.begin() + 1, PolygonCoordinates.end(),
                  [](const TPolygonCoordinate& a, const TPolygonCoordinate& b) {
                      return a.Coord != b.Coord ? a.Coord < b.Coord : a.Number < b.Number;
                  });
        return false;
    }
    // Counted before filling, so that the array holds exactly the faces of the figure and of the
    // shown sets.
    NumAllRects = NumberRectangles;
    for (int k = 1; k <= NumberSets; ++k)
        if (UseAddRectangles[k]) NumAllRects += NumberAddRectangles[k];
    AllPolygonCoordinates.resize(static_cast<std::size_t>(NumAllRects) + 1);
    int n = 0;
    for (int i = 1; i <= NumberRectangles; ++i) AllPolygonCoordinates[++n] = {depth(Points2, Rectangles[i]), i, 0};
    for (int k = 1; k <= NumberSets; ++k) {
        if (!UseAddRectangles[k]) continue;
        for (int i = 1; i <= NumberAddRectangles[k]; ++i)
            AllPolygonCoordinates[++n] = {depth(AdditionalPoints2[k], AdditionalRectangles[k][i]), i, k};
    }
    // Equal sums keep their order: the figure first, then sets 1..3, each by
    // face number, as the neighbour-swapping sort of the faces always did.
    std::sort(AllPolygonCoordinates.begin() + 1, AllPolygonCoordinates.begin() + 1 + NumAllRects,
              [](const TAllPolygonCoordinate& a, const TAllPolygonCoordinate& b) {
                  if (a.Coord != b.Coord) return a.Coord < b.Coord;
                  if (a.NumberMassive != b.NumberMassive) return a.NumberMassive < b.NumberMassive;
                  return a.Number < b.Number;
              });
    return true;
}

// Rotation keeps distances from the origin, so the unrotated points suffice. Sets count whether
// shown or not. The extra 1 leaves room for rounding of rotated coordinates: a farthest point (3,
// 4, 0) gives 6, and no points give 1.
int TDvigFigure::FigureRadius() const {
    Extended r2 = 0;
    const auto take = [&](const std::vector<TPoint3D>& pts, int count) {
        for (int p = 1; p <= count; ++p) {
            const Extended x = pts[p].x, y = pts[p].y, z = pts[p].z;
            r2 = std::max(r2, x * x + y * y + z * z);
        }
    };
    take(Points, NumberPoints);
    for (int k = 1; k <= NumberSets; ++k) take(AdditionalPoints[k], NumberAddPoints[k]);
    return static_cast<int>(std::ceil(std::sqrt(r2))) + 1;
}

}  // namespace common
