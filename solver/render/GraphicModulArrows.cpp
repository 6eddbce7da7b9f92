// Velocity arrows: the main set (the velocity picture) and the additional
// set over scalar pictures, thinned by a grid or limited to arrow regions.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/Functions.h"
#include "solver/region/RegionManager.h"
#include "solver/render/GraphicModul.h"
#include "solver/render/LineWalk.h"
#include "solver/render/ParallelLines.h"

namespace solver {

using platform::TColor;

namespace {
// A thinning step of 0 has no multiples but 0: it is taken as 1.
long long StepOf(int frequency) { return frequency == 0 ? 1 : frequency; }

// The sign of the value does not matter: -6 with a step of 3 leaves remainder 0 and counts, and so
// does a value of 0. A frequency of 0 therefore lets every index through instead of dividing by
// zero.
bool Multiple(long long value, int frequency) { return value % StepOf(frequency) == 0; }

// Cells of these types never get an arrow inside a region.
bool WallType(int type) { return type == 1 || type == 3 || type == 5; }

// Regions farther out than this lie beyond any section.
constexpr int kRegionReach = 1000000;
}  // namespace

// A cell is on the grid only when its column and its row both pass, so callers may test the two
// separately and reuse the answers, as the additional set does for whole rows and columns.
bool TGraphSection::PassesGrid(const TVectorSettings& set, int i, int j) const {
    return GridColumn(set, i) && GridRow(set, j);
}

// Both sets are thinned with the main set's phase.
bool TGraphSection::GridColumn(const TVectorSettings& set, int i) const {
    // Widened before the subtraction, so a large phase cannot overflow an int. With a phase of 2
    // and a frequency of 5, columns 2, 7 and 12 pass.
    const long long di = static_cast<long long>(i) - Vector.PhaseMove_X;
    switch (set.TypeSetFrequency) {
        case 1:
            return Multiple(di, set.Frequency);
        case 2:
            return Multiple(di, set.Frequency_X);
        // A thinning type other than 1 or 2 lets no column through, so the grid then gives no
        // arrows at all.
        default:
            return false;
    }
}

bool TGraphSection::GridRow(const TVectorSettings& set, int j) const {
    const long long dj = static_cast<long long>(j) - Vector.PhaseMove_Y;
    switch (set.TypeSetFrequency) {
        case 1:
            return Multiple(dj, set.Frequency);
        case 2:
            return Multiple(dj, set.Frequency_Y);
        default:
            return false;
    }
}

// Draws on the shared picture canvas. The const overload takes the canvas as a parameter, which
// lets the threaded loops hand in their own.
void TGraphSection::CellArrow(int i, int j) { CellArrow(Picture(), i, j); }

// The arrows of a cell and their shafts in line in the loops over the cells
// (a picture may hold an arrow on every cell): the calls cost about as much
// as working out an arrow.
[[gnu::always_inline]] inline void TGraphSection::CellArrow(platform::TCanvas& cv, int i, int j) const {
    // Written as a negated "greater than" so that a cell whose value is not a number is skipped
    // too; "A(i, j) <= MinValue" would let it through.
    if (!(A(i, j) > Vector.MinValue)) return;
    const Extended c = Zoom();
    const Extended value = Vector.Type_DrawVelosityValue == 1 ? GetVectorColorValue(i, j) : A(i, j);
    // The arrow starts at the cell's centre. Rows count upwards while pixels count downwards,
    // hence the subtraction from the picture height: with a zoom of 10 and NumY of 20, cell (3, 1)
    // starts at x = 25, y = 195.
    VectorArrow(cv, V(i, j), PixelOf(c * (i - 0.5)), PixelOf(NumY * c - c * (j - 0.5)), value);
}

void TGraphSection::CellAdditionalArrow(int i, int j) { CellAdditionalArrow(Picture(), i, j); }

// The result says whether the cell passed the threshold and its arrow was worked out, which
// touches the canvas's pen. The threaded loop gathers it to report whether its range did anything.
[[gnu::always_inline]] inline bool TGraphSection::CellAdditionalArrow(platform::TCanvas& cv, int i, int j) const {
    if (!(A(i, j) > AddVector.MinValue)) return false;
    const Extended c = Zoom();
    AdditionalVectorArrow(cv, V(i, j), PixelOf(c * (i - 0.5)), PixelOf(NumY * c - c * (j - 0.5)),
                          GetAddVectorColorValue(i, j));
    return true;
}

// ---------------------------------------------------------------- the sets

namespace {
// The shade of a boundary cell under the velocity arrows.
TColor BoundaryShade(int type) {
    switch (type) {
        case 4:
        case 6:
            return 0x808080;
        case 7:
            return 0x969696;
        case 8:
            return 0xC8C8C8;
        case 9:
            return 0x646464;
        // DrawVectors keeps types 0 and 3 away from here, so black is what 1, 2 and 5 get.
        default:
            return platform::clBlack;
    }
}
}  // namespace

// The order of the steps decides what lies on top: background, region arrows, then cell by cell
// the grid arrows and boundary shades, then grid lines, points and the legend. Boundary cells can
// therefore cover parts of region arrows drawn earlier.
void TGraphSection::DrawVectors(TColor Colour, bool Background) {
    platform::TCanvas& cv = Picture();
    cv.SetColors(Colour, PictureBackground());
    const int c = Zoom();
    if (Background) {
        // The canvas origin is the bitmap's top left corner in picture coordinates, so this covers
        // the whole bitmap, also when a saved picture starts at a scroll position. The section's
        // own area is then painted white over it.
        cv.Rectangle(cv.OriginX(), cv.OriginY(), cv.OriginX() + b1.width(), cv.OriginY() + b1.height());
        cv.SetColors(platform::clWhite, platform::clWhite);
        cv.Rectangle(0, 0, c * NumX, c * NumY);
        cv.PenColor = platform::clBlack;
    }
    for (const TVectorRegion& r : VectorRegions) {
        // The shift is applied to local copies, so the stored regions stay put and repeated
        // drawing does not add the shift up.
        const int x1 = r.x1 + Vector.RegionMove_X, x2 = r.x2 + Vector.RegionMove_X;
        const int y1 = r.y1 + Vector.RegionMove_Y, y2 = r.y2 + Vector.RegionMove_Y;
        if (r.RegionType == 1) DrawVectorsAlongLine(x1, x2, y1, y2);
        if (r.RegionType == 2) DrawVectorsInRectangle(x1, x2, y1, y2);
    }
    const bool loaded = RegionTypeLoad() == 23;
    // Negative sizes are raised to 0 below before they become unsigned; otherwise they would turn
    // into a huge cell count.
    const int nx = DrawnColumns(), ny = DrawnRows();
    // The cells of a large picture are found on several threads, column by
    // column, and drawn in their order.
    const std::size_t rows = static_cast<std::size_t>(std::max(ny, 0));
    // The cells are numbered through column by column, and ForColumnsIn turns a range of numbers
    // back into columns and rows. With 4 rows, number 5 is column 2, row 2.
    DrawLinesInRanges(cv, static_cast<std::size_t>(std::max(nx, 0)) * rows, 4,
                      [&](platform::TCanvas& on, std::size_t begin, std::size_t end) {
                          ForColumnsIn(begin, end, rows, [&](int i, int first, int last) {
                              const std::uint8_t* types = &TC(i, 0);
                              for (int j = first; j <= last; ++j) {
                                  // Arrows and shades both change the pen, and some colour
                                  // settings leave it as it is. Resetting it for each cell keeps a
                                  // cell's colour independent of its neighbours and of where the
                                  // ranges are split.
                                  on.SetColors(platform::clBlack, platform::clBlack);
                                  const int type = types[j];
                                  // This switch governs only the grid arrows; boundary cells are
                                  // shaded either way. Types 4, 6 and 7 are thinned by the plain
                                  // indices and Frequency, without the phase and whatever the
                                  // thinning type.
                                  if (Vector_Regime_AllVectors) {
                                      if (type == 0 && PassesGrid(Vector, i, j))
                                          CellArrow(on, i, j);
                                      else if ((type == 4 || type == 6 || type == 7) && loaded &&
                                               Multiple(i, Vector.Frequency) && Multiple(j, Vector.Frequency))
                                          CellArrow(on, i, j);
                                  }
                                  // Boundary cells over their own arrows' bases.
                                  if (Background && type != 0 && type != 3) PaintCell(on, i, j, BoundaryShade(type));
                              }
                          });
                          // Each visited cell sets the pen, so a range always has a canvas state
                          // to report, even without an arrow.
                          return true;
                      });
    if (GridLines) DrawGridLines(0x646464);
    if (NumberPointsVolumes() > 0) DrawPointsVolumes();
    if (Vector.Type_SetColor == 2 && DrawScale) {
        Extended mn = 0, mx = 0;
        const std::array<Extended, 2 * kVectorVariableCount> pairs = Vector.VariablePairs();
        SelectVariableMinMax(Vector.VariableColor, mn, mx, pairs);
        DrawVectorScaleLegend(mn, mx);
    }
}

// Paints no background, since the arrows go over a finished picture, and ignores the second
// parameter. Regions and their shift are shared with the main set; thresholds, scale and thinning
// steps come from AddVector.
void TGraphSection::DrawAdditionalVectors(TColor Colour, bool) {
    platform::TCanvas& cv = Picture();
    cv.SetColors(Colour, platform::clBlack);
    for (const TVectorRegion& r : VectorRegions) {
        const int x1 = r.x1 + Vector.RegionMove_X, x2 = r.x2 + Vector.RegionMove_X;
        const int y1 = r.y1 + Vector.RegionMove_Y, y2 = r.y2 + Vector.RegionMove_Y;
        if (r.RegionType == 1) DrawAdditionalVectorsAlongLine(x1, x2, y1, y2);
        if (r.RegionType == 2) DrawAdditionalVectorsInRectangle(x1, x2, y1, y2);
    }
    if (!Vector_Regime_AllVectors) return;
    const bool loaded = RegionTypeLoad() == 23;
    const int nx = DrawnColumns(), ny = DrawnRows();
    // The thinning tests of the rows, each found once for the picture.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(std::max(ny, 0)) + 1);
    // Bit 1 marks a row on the grid, bit 2 a row for type 4 cells. With thinning type 1, a
    // frequency of 3, a phase of 1 and the region type loaded, row 3 gets 2, row 4 gets 1 and row
    // 5 gets 0.
    for (int j = 1; j <= ny; ++j)
        rows[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(
            (GridRow(AddVector, j) ? 1 : 0) | (loaded && Multiple(j, AddVector.Frequency) ? 2 : 0));
    if (nx < 1 || ny < 1) return;
    // The arrows of a large picture are found on several threads, column
    // by column, and drawn in their order.
    const std::size_t rowCount = static_cast<std::size_t>(ny);
    DrawLinesInRanges(cv, static_cast<std::size_t>(nx) * rowCount, 3,
                      [&](platform::TCanvas& on, std::size_t begin, std::size_t end) {
                          bool drawn = false;
                          ForColumnsIn(begin, end, rowCount, [&](int i, int first, int last) {
                              const std::uint8_t* types = &TC(i, 0);
                              const bool gridColumn = GridColumn(AddVector, i);
                              const bool inletColumn = loaded && Multiple(i, AddVector.Frequency);
                              // Neither kind of arrow can occur in such a column, so its cells are
                              // not looked at. The return leaves only this column's call, not the
                              // range.
                              if (!gridColumn && !inletColumn) return;
                              for (int j = first; j <= last; ++j) {
                                  const int type = types[j];
                                  const std::uint8_t row = rows[static_cast<std::size_t>(j)];
                                  // The cell's call stands before "|| drawn" on purpose: the other
                                  // way round, the first arrow would short-circuit the rest of the
                                  // range away.
                                  if ((type == 0 && gridColumn && (row & 1)) || (type == 4 && inletColumn && (row & 2)))
                                      drawn = CellAdditionalArrow(on, i, j) || drawn;
                              }
                          });
                          return drawn;
                      });
}

// ---------------------------------------------------------------- regions

namespace {
// The walk of an arrow line: first every cell whose step along the line is
// a multiple of the set's thinning step, then every cell on the grid.
template <class Counts, class Grid, class Arrow>
void ArrowsAlongLine(int x1, int x2, int y1, int y2, int frequency, Counts counts, Grid grid, Arrow arrow) {
    // The differences are taken in 64 bits, as two distant int ends could overflow. The check
    // comes before the walk because the segment holds each cell of the line, and its size grows
    // with the length.
    if (std::abs(static_cast<long long>(x2) - x1) > kRegionReach ||
        std::abs(static_cast<long long>(y2) - y1) > kRegionReach)
        return;
    const TLineWalk walk = WalkSegment(x1, x2, y1, y2);
    long long k = 0;
    // The step counter also advances over cells that do not count, so the spacing is measured from
    // the line's start. With a frequency of 3 and the first two cells outside the section, the
    // first arrow falls on the fourth cell.
    for (const common::TPoint& p : walk.segment) {
        if (counts(p.x, p.y) && Multiple(k, frequency)) arrow(p.x, p.y);
        ++k;
    }
    for (const common::TPoint& p : walk.segment)
        if (counts(p.x, p.y) && grid(p.x, p.y)) arrow(p.x, p.y);
}
}  // namespace

void TGraphSection::DrawVectorsAlongLine(int x1, int x2, int y1, int y2) {
    const int nx = DrawnColumns(), ny = DrawnRows();
    // The bounds are tested before the cell type is read, since a region line may run outside the
    // section and TC must not be indexed there.
    ArrowsAlongLine(
        x1, x2, y1, y2, Vector.Frequency,
        [&](int i, int j) { return i >= 1 && i <= nx && j >= 1 && j <= ny && !WallType(TC(i, j)); },
        [&](int i, int j) { return PassesGrid(Vector, i, j); }, [&](int i, int j) { CellArrow(i, j); });
}

void TGraphSection::DrawAdditionalVectorsAlongLine(int x1, int x2, int y1, int y2) {
    const int nx = DrawnColumns(), ny = DrawnRows();
    ArrowsAlongLine(
        x1, x2, y1, y2, AddVector.Frequency,
        [&](int i, int j) { return i >= 1 && i <= nx && j >= 1 && j <= ny && !WallType(TC(i, j)); },
        [&](int i, int j) { return PassesGrid(AddVector, i, j); }, [&](int i, int j) { CellAdditionalArrow(i, j); });
}

// The corners may come in either order. They are swapped first and clipped afterwards: x1 = 8 and
// x2 = -2 become columns 1 to 8. Unlike a line, a rectangle has no stepping of its own and shows
// only grid cells.
void TGraphSection::DrawVectorsInRectangle(int x1, int x2, int y1, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    for (int i = std::max(x1, 1); i <= std::min(x2, DrawnColumns()); ++i)
        for (int j = std::max(y1, 1); j <= std::min(y2, DrawnRows()); ++j)
            if (!WallType(TC(i, j)) && PassesGrid(Vector, i, j)) CellArrow(i, j);
}

void TGraphSection::DrawAdditionalVectorsInRectangle(int x1, int x2, int y1, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    for (int i = std::max(x1, 1); i <= std::min(x2, DrawnColumns()); ++i)
        for (int j = std::max(y1, 1); j <= std::min(y2, DrawnRows()); ++j)
            if (!WallType(TC(i, j)) && PassesGrid(AddVector, i, j)) CellAdditionalArrow(i, j);
}

// ---------------------------------------------------------------- one arrow

void TGraphSection::ArrowHead(const common::TVector& v, int ex, int ey, int length) {
    DrawArrowHead(Picture(), Povmatr, Povmatr2, v.x, v.y, ex, ey, length);
}

void TGraphSection::SetArrowPen(const TVectorSettings& set, TColor darkShade, Extended Value) {
    SetArrowPen(Picture(), set, darkShade, Value);
}

// Mode 1 takes a fixed colour and mode 2 a palette colour by value. Other modes, and an unknown
// TypeColor, leave the pen as the caller set it, so callers must set a colour beforehand.
void TGraphSection::SetArrowPen(platform::TCanvas& cv, const TVectorSettings& set, TColor darkShade,
                                Extended Value) const {
    if (set.Type_SetColor == 1) {
        switch (set.TypeColor) {
            case 1:
                cv.PenColor = darkShade;
                break;
            case 2:
                cv.PenColor = 0xA0A0A0;
                break;
            case 3:
                cv.PenColor = set.Color;
                break;
        }
    } else if (set.Type_SetColor == 2) {
        // The set is recognised by its address, so the caller must pass the member itself: a copy
        // of AddVector would be placed on the main set's range.
        const Extended t = &set == &AddVector ? NormalizeAddVectorColorValue(Value) : NormalizeVectorColorValue(Value);
        cv.PenColor = PaletteColor(set.TypePalitra, t);
    }
}

void TGraphSection::DrawVectorArrow(const common::TVector& v, int X, int Y, Extended Value) {
    VectorArrow(Picture(), v, X, Y, Value);
}

[[gnu::always_inline]] inline void TGraphSection::VectorArrow(platform::TCanvas& cv, const common::TVector& v, int X,
                                                              int Y, Extended Value) const {
    cv.PenWidth = std::max<int>(1, Vector.Tol);
    const int head = 2 * Vector.DlinaStrelki;
    if (Vector.Type_DrawVelosityValue == 1) {
        SetArrowPen(cv, Vector, 0x505050, Value);
        // Scaled components are pixels; y is subtracted because up in the section is down in pixel
        // rows.
        const Extended sx = Vector.Scale * v.x, sy = Vector.Scale * v.y;
        const int ex = X + PixelOf(sx), ey = Y - PixelOf(sy);
        cv.Line(X, Y, ex, ey);
        // A head only on a shaft longer than 3 pixels.
        if (sx * sx + sy * sy > 9) DrawArrowHead(cv, Povmatr, Povmatr2, v.x, v.y, ex, ey, head);
    } else {
        // All arrows 10 pixels long, coloured by the speed.
        const TMinMax& range = Vector.Variable[Velosity];
        cv.PenColor = PaletteColor(Vector.TypePalitra, PlaceOnRange(Value, range.Min, range.Max));
        const Extended len = std::sqrt(v.x * v.x + v.y * v.y);
        // Guards the division by the length: a vanishing or non-finite vector gets no arrow. For v
        // = (3, 4) the length is 5, and the shaft goes 6 pixels right and 8 up.
        if (len > 1e-6 && std::isfinite(len)) {
            const int ex = X + PixelOf(10 * v.x / len), ey = Y - PixelOf(10 * v.y / len);
            cv.Line(X, Y, ex, ey);
            DrawArrowHead(cv, Povmatr, Povmatr2, v.x, v.y, ex, ey, head);
        }
    }
    // Put back to 1 so that lines drawn later do not inherit the arrow's thickness.
    cv.PenWidth = 1;
}

void TGraphSection::DrawAdditionalVectorArrow(const common::TVector& v, int X, int Y, Extended Value) {
    AdditionalVectorArrow(Picture(), v, X, Y, Value);
}

// Arrow lengths always follow Scale here; there is no fixed-length form as in the main set.
[[gnu::always_inline]] inline void TGraphSection::AdditionalVectorArrow(platform::TCanvas& cv, const common::TVector& v,
                                                                        int X, int Y, Extended Value) const {
    cv.PenWidth = std::max<int>(1, AddVector.Tol);
    // Without a colour of its own the arrow keeps the overlay colour.
    if (AddVector.Type_DrawVelosityValue == 1) SetArrowPen(cv, AddVector, 0x0A0A0A, Value);
    const Extended sx = AddVector.Scale * v.x, sy = AddVector.Scale * v.y;
    const int ex = X + PixelOf(sx), ey = Y - PixelOf(sy);
    const Extended len = std::sqrt(v.x * v.x + v.y * v.y);
    if (AddVector.Scale * len > AddVector.MinValue) cv.Line(X, Y, ex, ey);
    // Squares are compared to spare a root. At a scale of 2, the vector (1, 1) gives 8 and no
    // head, while (2, 0) gives 16 and a head.
    if (sx * sx + sy * sy > 9) DrawArrowHead(cv, Povmatr, Povmatr2, v.x, v.y, ex, ey, 2 * AddVector.DlinaStrelki);
    cv.PenWidth = 1;
}

}  // namespace solver
