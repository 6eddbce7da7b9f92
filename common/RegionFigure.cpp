/*
 * Turns a grid of typed cells into drawable geometry: the outline of a whole region, a single
 * section plane laid flat, and arrows for the cell vectors. For the outline, constant tables of a
 * unit cube are applied at each solid cell: corners first, then exposed faces, then lines where
 * the surface folds; after that the figure is trimmed, centred and given its observer distance.
 * Arrows go into additional set 3 and are shifted by the centre the figure holds at that moment,
 * so the figure must be built before its arrows. Points, lines, faces and arrows are numbered from
 * 1, and element 0 stays unused.
 */
#include "common/RegionFigure.h"

#include <algorithm>
#include <vector>

#include "platform/Numbers.h"

namespace common {

namespace {

constexpr platform::TColor kGrey100 = 0x646464;
constexpr platform::TColor kGrey120 = 0x787878;
constexpr platform::TColor kGrey128 = 0x808080;
constexpr platform::TColor kGreen128 = 0x008000;

// Faces: offset of the neighbour across it, corners, colour.
struct FaceDef {
    int di, dj, dk;
    // Corners go round the face in order, so side s runs from c[s] to c[(s + 1) % 4]. The slot
    // search in EdgeTable depends on this order.
    int c[4];
    platform::TColor color;
};
// Opposite faces stand next to each other, so face / 2 is the axis: 0 and 1 lie across x, 2 and 3
// across y, 4 and 5 across z. Reordering the rows breaks the axis test in EdgeTable.
constexpr FaceDef kFaces[6] = {
    {-1, 0, 0, {1, 2, 6, 5}, kGrey100}, {1, 0, 0, {4, 3, 7, 8}, kGrey100},  {0, -1, 0, {1, 4, 8, 5}, kGrey120},
    {0, 1, 0, {2, 3, 7, 6}, kGrey120},  {0, 0, -1, {1, 2, 3, 4}, kGrey100}, {0, 0, 1, {5, 6, 7, 8}, kGrey100},
};

// Corner n of the unit cube: bit offsets along x, y, z.
constexpr int kCorner[9][3] = {{0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0},
                               {0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}};

// The twelve cube edges as pairs of faces (0-based) on different axes, with
// the slot the shared edge takes in each face and its two corners.
struct EdgeDef {
    int fa, fb;
    int slotA, slotB;
    int c1, c2;
    // Direction of the edge: 5 along x, 6 along y, 7 along z. Arrow lines carry 0 here.
    unsigned char direct;
};

// Derived from kFaces and kCorner at compile time, so the edges cannot drift from the face table.
// Six faces give 15 pairs, and dropping the 3 opposite ones leaves the 12 edges.
struct EdgeTable {
    EdgeDef e[12];
    constexpr EdgeTable() : e{} {
        int n = 0;
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b) {
                if (a / 2 == b / 2) continue;
                // The corners both faces hold.
                int shared[2] = {0, 0}, m = 0;
                // Two faces on different axes have exactly two corners in common. Faces 0 {1, 2,
                // 6, 5} and 2 {1, 4, 8, 5}, for example, share 1 and 5.
                for (int x : kFaces[a].c)
                    for (int y : kFaces[b].c)
                        if (x == y && m < 2) shared[m++] = x;
                EdgeDef d{a, b, 0, 0, shared[0], shared[1], 0};
                // Finds the side of face f that joins the two shared corners, in either direction.
                // For corners 1 and 5, face 0 gives slot 3, its closing side from 5 back to 1.
                const auto slot = [&](int f) {
                    for (int s = 0; s < 4; ++s) {
                        const int p = kFaces[f].c[s], q = kFaces[f].c[(s + 1) % 4];
                        if ((p == shared[0] && q == shared[1]) || (p == shared[1] && q == shared[0])) return s;
                    }
                    return 0;
                };
                d.slotA = slot(a);
                d.slotB = slot(b);
                // The ends of an edge differ on one axis only. Corners 1 (0, 0, 0) and 5 (0, 0, 1)
                // differ in z, so direct becomes 7.
                for (int axis = 0; axis < 3; ++axis)
                    if (kCorner[shared[0]][axis] != kCorner[shared[1]][axis])
                        d.direct = static_cast<unsigned char>(5 + axis);
                e[n++] = d;
            }
    }
};
constexpr EdgeTable kEdges;

bool Solid(int t) { return t != 0 && t != 3; }

// Maps a slot of EdgeDef to the line field for that side of the rectangle; 3 falls to the default
// branch.
int& Slot(TRectangle3D& r, int s) {
    switch (s) {
        case 0:
            return r.line1;
        case 1:
            return r.line2;
        case 2:
            return r.line3;
        default:
            return r.line4;
    }
}

}  // namespace

int RegionViewCoefficient(int maxCoordinate, int figureRadius) {
    // (10 m - m) / 2 is 4.5 m. With m = 30 that gives 135, but a radius of 70 asks for 2 * 70 + 10
    // = 150, and the larger value wins.
    const int v = static_cast<int>(platform::Round((10.0 * maxCoordinate - maxCoordinate) / 2));
    return std::max(v, 2 * figureRadius + 10);
}

TRegionFigureInfo BuildRegionFigure(const TCellTypeSource& cells, bool allGeometricBounds, TDvigFigure& f) {
    const int nx = cells.SizeX(), ny = cells.SizeY(), nz = cells.SizeZ();
    // The arrays are sized once to their bounds (8 points, 12 edges and 6
    // faces a cube), filled in one pass and cut to what was made; a figure
    // rebuilt at the same size allocates nothing.
    long long solid = 0;
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j)
            for (int k = 1; k <= nz; ++k) solid += Solid(cells.CellType(i, j, k));
    // Lines are the most numerous item at 12 a cube, so this cap keeps 12 * n within int. The
    // loops below stop after n cubes, which keeps the writes inside the arrays sized here.
    const int n = static_cast<int>(std::min<long long>(solid, 0x7fffffff / 12));
    f.SetNumberFigurPoints(8 * n);
    f.SetNumberFigurLines(12 * n);
    f.SetNumberFigurRectangles(6 * n);
    std::vector<TPoint3D>& points = f.Points;
    std::vector<TLine>& lines = f.Lines;
    std::vector<TRectangle3D>& faces = f.Rectangles;
    int madePoints = 0, madeLines = 0, madeFaces = 0;
    int maxX = 0, maxY = 0, maxZ = 0;
    int cubes = 0;
    for (int i = 1; i <= nx && cubes < n; ++i)
        for (int j = 1; j <= ny && cubes < n; ++j)
            for (int k = 1; k <= nz && cubes < n; ++k) {
                const int t = cells.CellType(i, j, k);
                if (!Solid(t)) continue;
                // Each cube gets its own eight points, even where it touches another, so corner c
                // of this cube is simply point base + c.
                const int base = madePoints;
                for (int c = 1; c <= 8; ++c) {
                    // Cell i spans 10 * (i - 1) to 10 * i: cell 3 reaches from 20 to 30.
                    const TPoint3D p{10 * (i - 1 + kCorner[c][0]), 10 * (j - 1 + kCorner[c][1]),
                                     10 * (k - 1 + kCorner[c][2])};
                    points[static_cast<std::size_t>(++madePoints)] = p;
                    maxX = std::max(maxX, p.x);
                    maxY = std::max(maxY, p.y);
                    maxZ = std::max(maxZ, p.z);
                }
                ++cubes;
                int made[6] = {0, 0, 0, 0, 0, 0};  // face numbers, 0 not made
                for (int fi = 0; fi < 6; ++fi) {
                    const FaceDef& d = kFaces[fi];
                    const int s = cells.CellType(i + d.di, j + d.dj, k + d.dk);
                    // With all bounds, a face appears wherever the type changes, except towards
                    // type 3; a cell of type 4 shows its face even there. Otherwise only a
                    // neighbour of type 0 exposes it. Types 1 and 5 side by side thus get faces
                    // between them in the first mode and none in the second.
                    const bool exposed = allGeometricBounds ? ((s != t && s != 3) || (t == 4 && s != 4)) : (s == 0);
                    if (!exposed) continue;
                    TRectangle3D r;
                    r.p1 = base + d.c[0];
                    r.p2 = base + d.c[1];
                    r.p3 = base + d.c[2];
                    r.p4 = base + d.c[3];
                    r.color = d.color;
                    // Type 1 keeps the shade of its side and sets rectfon; types 2 and 4 replace
                    // the shade with one colour for all their faces. Other types keep the shade
                    // alone.
                    if (t == 1) {
                        r.rectfon = true;
                    } else if (t == 2) {
                        r.color = kGrey128;
                    } else if (t == 4) {
                        r.color = kGreen128;
                    }
                    faces[static_cast<std::size_t>(++madeFaces)] = r;
                    made[fi] = madeFaces;
                }
                for (const EdgeDef& e : kEdges.e) {
                    const int a = made[e.fa], b = made[e.fb];
                    // Without either face the edge lies off the drawn surface. With both faces
                    // made the surface turns here, so the line is drawn without looking further.
                    if (a == 0 && b == 0) continue;
                    if (a == 0 || b == 0) {
                        // A face whose neighbour face was not made folds only
                        // where the cell diagonally beyond the edge is solid.
                        const FaceDef &da = kFaces[e.fa], &db = kFaces[e.fb];
                        // The two faces lie on different axes, so each index moves by at most one
                        // and stays within 0 .. size + 1, the range CellType accepts.
                        const int diag = cells.CellType(i + da.di + db.di, j + da.dj + db.dj, k + da.dk + db.dk);
                        // Take a top face whose +x neighbour is solid: if the cell above that
                        // neighbour is gas, the surface runs on flat and needs no line; if it is
                        // solid, the surface climbs there and gets one.
                        if (!Solid(diag)) continue;
                    }
                    lines[static_cast<std::size_t>(++madeLines)] = {base + e.c1, base + e.c2, e.direct};
                    // Both faces refer to the same line by number. A side without a line leaves
                    // its slot as TRectangle3D initialised it.
                    if (a != 0) Slot(faces[static_cast<std::size_t>(a)], e.slotA) = madeLines;
                    if (b != 0) Slot(faces[static_cast<std::size_t>(b)], e.slotB) = madeLines;
                }
            }

    f.TrimFigure(madePoints, madeLines, madeFaces);
    f.Centeration();
    // Uses the corner coordinates gathered before centring, while FigureRadius below is asked
    // after it. With no solid cell w is 0.
    const int w = std::max({maxX, maxY, maxZ});
    f.ViewCoefficient = RegionViewCoefficient(w, f.FigureRadius());
    f.CreateAxises();
    f.CreateBoundLines();
    f.CreateBoundRectangles();
    return {cubes, w};
}

namespace {

bool OnGrid(int index, int frequency, int phase) {
    const int f = std::max(frequency, 1);
    // The remainder of a negative number is negative in C++, so f is added and the remainder taken
    // again. With phase 3 and frequency 4, index 1 gives -2, then 2, and is off the grid; 3 and 7
    // are on it. A frequency below 1 counts as 1 and keeps every index.
    return ((index - phase) % f + f) % f == 0;
}

// A wider set than BuildRegionArrows uses, which takes 0 and 4, and 6 only on request.
bool CarriesPlaneArrow(int t) { return t == 0 || t == 4 || t == 6 || t == 7 || t == 8 || t == 9; }

// Axes of a section: the normal, the first and the second in-plane axis.
bool PlaneAxes(const TCellTypeSource& cells, int section, int num, int& normal, int& first, int& second, int sizes[3]) {
    sizes[0] = cells.SizeX();
    sizes[1] = cells.SizeY();
    sizes[2] = cells.SizeZ();
    // Sections 8, 9 and 10 become axes 0, 1 and 2. The axis is checked before it indexes sizes,
    // and on failure first and second are left unset.
    normal = section - 8;
    if (normal < 0 || normal > 2 || num < 1 || num > sizes[normal]) return false;
    // The in-plane axes keep their natural order: y and z for a plane across x, x and z across y,
    // x and y across z.
    first = normal == 0 ? 1 : 0;
    second = normal == 2 ? 1 : 2;
    return true;
}

// Calls arrow(p, q, idx, v) for each cell of plane `num` across axis `normal`
// that is on the thinning grid, carries an arrow and moves fast enough.
template <class Arrow>
void ForEachPlaneArrow(const TVectorSource& cells, const TArrowSettings& s, int normal, int num, int first, int second,
                       const int n3[3], Arrow arrow) {
    const int freq[3] = {s.Frequency_X, s.Frequency_Y, s.Frequency_Z};
    const int phase[3] = {s.PhaseX, s.PhaseY, s.PhaseZ};
    const Extended min2 = s.MinVectorScale * s.MinVectorScale;
    for (int p = 1; p <= n3[first]; ++p) {
        if (!OnGrid(p, freq[first], phase[first])) continue;
        for (int q = 1; q <= n3[second]; ++q) {
            if (!OnGrid(q, freq[second], phase[second])) continue;
            // Puts the plane number and the two in-plane indices back in i, j, k order, whichever
            // axis is the normal.
            int idx[3];
            idx[normal] = num;
            idx[first] = p;
            idx[second] = q;
            if (!CarriesPlaneArrow(cells.CellType(idx[0], idx[1], idx[2]))) continue;
            Extended v[3] = {0, 0, 0};
            if (!cells.CellVector(idx[0], idx[1], idx[2], v[0], v[1], v[2])) continue;
            // Squares are compared to spare the root. With a threshold of 5 the vector (3, 4, 0)
            // is skipped, since 25 is not above 25. A threshold of 0 drops still cells, and a
            // negative one lets every vector through.
            if (!(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] > min2) && s.MinVectorScale >= 0) continue;
            arrow(p, q, idx, v);
        }
    }
}

}  // namespace

int AppendPlaneArrows(const TVectorSource& cells, int section, int num, const TArrowSettings& s, TDvigFigure& f,
                      int before) {
    int normal = 0, first = 0, second = 0, n3[3];
    // Set before the plane is checked, so a plane outside the region leaves just the first
    // `before` arrows in the set.
    f.NumberAddLines[3] = before;
    f.NumberAddPoints[3] = 2 * before;
    if (!PlaneAxes(cells, section, num, normal, first, second, n3)) return 0;
    // Room for an arrow in every cell of the plane, whatever the thinning drops. The sizes get one
    // more element because numbering starts at 1.
    const long long capacity = static_cast<long long>(before) + static_cast<long long>(n3[first]) * n3[second];
    auto& pts = f.AdditionalPoints[3];
    auto& lines = f.AdditionalLines[3];
    const std::size_t needPoints = static_cast<std::size_t>(2 * capacity + 1);
    if (pts.size() < needPoints) pts.resize(needPoints);
    if (f.AdditionalPoints2[3].size() < needPoints) f.AdditionalPoints2[3].resize(needPoints);
    if (lines.size() < static_cast<std::size_t>(capacity + 1)) lines.resize(static_cast<std::size_t>(capacity + 1));
    const Extended k = 200 * s.VectorScale;
    const int centre[3] = {f.CenterCoordinate_X, f.CenterCoordinate_Y, f.CenterCoordinate_Z};
    int n = before;
    ForEachPlaneArrow(cells, s, normal, num, first, second, n3, [&](int, int, const int idx[3], const Extended v[3]) {
        ++n;
        TPoint3D tail, head;
        int* t[3] = {&tail.x, &tail.y, &tail.z};
        int* h[3] = {&head.x, &head.y, &head.z};
        for (int a = 0; a < 3; ++a) {
            // The head is rounded from the exact centre, not from the rounded tail. For index 3,
            // centre 15, scale 0.02 (k = 4) and component 2, the tail is at 25 - 15 = 10 and the
            // head at 18.
            const Extended c = (idx[a] - 0.5) * 10 - centre[a];
            *t[a] = static_cast<int>(platform::Round(c));
            *h[a] = static_cast<int>(platform::Round(c + k * v[a]));
        }
        pts[2 * n - 1] = tail;
        pts[2 * n] = head;
        lines[n] = {2 * n - 1, 2 * n, 0};
    });
    f.NumberAddLines[3] = n;
    f.NumberAddPoints[3] = 2 * n;
    return n - before;
}

bool BuildPlaneFigure(const TCellTypeSource& cells, int section, int num, TDvigFigure& f) {
    int normal = 0, first = 0, second = 0, n3[3];
    f.SetNumberFigurLines(0);
    if (!PlaneAxes(cells, section, num, normal, first, second, n3)) {
        f.SetNumberFigurPoints(0);
        f.SetNumberFigurRectangles(0);
        return false;
    }
    int walls = 0;
    const auto type = [&](int p, int q) {
        int idx[3];
        idx[normal] = num;
        idx[first] = p;
        idx[second] = q;
        return cells.CellType(idx[0], idx[1], idx[2]);
    };
    // Counts the walls so that the arrays can be sized before filling. This test and the one in
    // the filling loop must stay the same, or w would run past the arrays.
    for (int p = 1; p <= n3[first]; ++p)
        for (int q = 1; q <= n3[second]; ++q) walls += type(p, q) == 1 || type(p, q) == 5;
    f.SetNumberFigurPoints(4 * walls);
    f.SetNumberFigurRectangles(walls);
    int w = 0;
    for (int p = 1; p <= n3[first]; ++p)
        for (int q = 1; q <= n3[second]; ++q) {
            const int t = type(p, q);
            if (t != 1 && t != 5) continue;
            ++w;
            // Wall w owns points 4w - 3 to 4w, going round the square; wall 2 has 5 to 8. The
            // first in-plane axis becomes y and the second z.
            f.Points[4 * w - 3] = {0, 10 * (p - 1), 10 * (q - 1)};
            f.Points[4 * w - 2] = {0, 10 * p, 10 * (q - 1)};
            f.Points[4 * w - 1] = {0, 10 * p, 10 * q};
            f.Points[4 * w] = {0, 10 * (p - 1), 10 * q};
            TRectangle3D r;
            r.p1 = 4 * w - 3;
            r.p2 = 4 * w - 2;
            r.p3 = 4 * w - 1;
            r.p4 = 4 * w;
            f.Rectangles[w] = r;
        }
    // The centre of the whole plane, so that the arrows stand on it even
    // without walls.
    f.CenterCoordinate_X = 0;
    // Half of 10 units a cell is 5 times the cell count, so nothing is lost in rounding. Four
    // cells give a centre of 20, and the plane spans -20 to 20.
    f.CenterCoordinate_Y = static_cast<int>(platform::Round(10.0 * n3[first] / 2));
    f.CenterCoordinate_Z = static_cast<int>(platform::Round(10.0 * n3[second] / 2));
    for (int p = 1; p <= f.NumberFigurPoints(); ++p) {
        f.Points[p].y -= f.CenterCoordinate_Y;
        f.Points[p].z -= f.CenterCoordinate_Z;
    }
    return true;
}

int BuildPlaneViewArrows(const TVectorSource& cells, int section, int num, const TArrowSettings& s, TDvigFigure& f) {
    int normal = 0, first = 0, second = 0, n3[3];
    // Unlike AppendPlaneArrows this starts the set afresh, and a plane outside the region leaves
    // it with no arrows.
    f.NumberAddLines[3] = 0;
    f.NumberAddPoints[3] = 0;
    if (!PlaneAxes(cells, section, num, normal, first, second, n3)) return 0;
    const std::size_t capacity = static_cast<std::size_t>(n3[first]) * n3[second];
    auto& pts = f.AdditionalPoints[3];
    if (pts.size() < 2 * capacity + 1) pts.resize(2 * capacity + 1);
    if (f.AdditionalPoints2[3].size() < 2 * capacity + 1) f.AdditionalPoints2[3].resize(2 * capacity + 1);
    if (f.AdditionalLines[3].size() < capacity + 1) f.AdditionalLines[3].resize(capacity + 1);
    const Extended k = 200 * s.VectorScale;
    int n = 0;
    ForEachPlaneArrow(cells, s, normal, num, first, second, n3, [&](int p, int q, const int*, const Extended v[3]) {
        ++n;
        // Relies on the in-plane centre that BuildPlaneFigure stored, so that must run first for
        // the same section. With four cells across, cell 1 starts at 5 - 20 = -15.
        const Extended ty = (p - 0.5) * 10 - f.CenterCoordinate_Y, tz = (q - 0.5) * 10 - f.CenterCoordinate_Z;
        // Depth: the component across the plane (across y it turns the
        // other way, so that x stays to the right).
        const Extended depth = normal == 1 ? -v[1] : v[normal];
        const auto R = [](Extended x) { return static_cast<int>(platform::Round(x)); };
        pts[2 * n - 1] = {0, R(ty), R(tz)};
        pts[2 * n] = {R(depth * k), R(ty + v[first] * k), R(tz + v[second] * k)};
        f.AdditionalLines[3][n] = {2 * n - 1, 2 * n, 0};
    });
    f.NumberAddLines[3] = n;
    f.NumberAddPoints[3] = 2 * n;
    return n;
}

int BuildRegionArrows(const TVectorSource& cells, const TArrowSettings& s, TDvigFigure& f) {
    const int nx = cells.SizeX(), ny = cells.SizeY(), nz = cells.SizeZ();
    // An axis of nx cells has at most nx / f + 1 indices on the grid for any phase: 10 cells at
    // frequency 3 and phase 1 give 1, 4, 7 and 10, which is 4. The first factor is 64-bit, so the
    // product is too.
    const long long capacity = (static_cast<long long>(nx) / std::max(s.Frequency_X, 1) + 1) *
                               (ny / std::max(s.Frequency_Y, 1) + 1) * (nz / std::max(s.Frequency_Z, 1) + 1);
    auto& pts = f.AdditionalPoints[3];
    auto& lines = f.AdditionalLines[3];
    const std::size_t needPoints = static_cast<std::size_t>(2 * capacity + 1);
    if (pts.size() < needPoints) pts.resize(needPoints);
    if (f.AdditionalPoints2[3].size() < needPoints) f.AdditionalPoints2[3].resize(needPoints);
    if (lines.size() < static_cast<std::size_t>(capacity + 1)) lines.resize(static_cast<std::size_t>(capacity + 1));
    const Extended k = 200 * s.VectorScale;
    const Extended min2 = s.MinVectorScale * s.MinVectorScale;
    int n = 0;
    for (int i = 1; i <= nx; ++i) {
        if (!OnGrid(i, s.Frequency_X, s.PhaseX)) continue;
        for (int j = 1; j <= ny; ++j) {
            if (!OnGrid(j, s.Frequency_Y, s.PhaseY)) continue;
            for (int kk = 1; kk <= nz; ++kk) {
                if (!OnGrid(kk, s.Frequency_Z, s.PhaseZ)) continue;
                const int t = cells.CellType(i, j, kk);
                if (t != 0 && t != 4 && !(s.OutletArrows && t == 6)) continue;
                Extended U = 0, V = 0, W = 0;
                if (!cells.CellVector(i, j, kk, U, V, W)) continue;
                // Strictly faster than the threshold (and never for a negative one
                // with a still cell: a square compares only magnitudes).
                if (!(U * U + V * V + W * W > min2) && s.MinVectorScale >= 0) continue;
                const Extended x = (i - 0.5) * 10 - f.CenterCoordinate_X;
                const Extended y = (j - 0.5) * 10 - f.CenterCoordinate_Y;
                const Extended z = (kk - 0.5) * 10 - f.CenterCoordinate_Z;
                ++n;
                pts[2 * n - 1] = {static_cast<int>(platform::Round(x)), static_cast<int>(platform::Round(y)),
                                  static_cast<int>(platform::Round(z))};
                pts[2 * n] = {static_cast<int>(platform::Round(x + k * U)),
                              static_cast<int>(platform::Round(y + k * V)),
                              static_cast<int>(platform::Round(z + k * W))};
                lines[n] = {2 * n - 1, 2 * n, 0};
            }
        }
    }
    // The counts are written last and replace those of any earlier arrows. Passing the returned n
    // as `before` to AppendPlaneArrows puts plane arrows behind these.
    f.NumberAddPoints[3] = 2 * n;
    f.NumberAddLines[3] = n;
    return n;
}

}  // namespace common
