// The geometry editors' section painters: velocity arrows, the colour map,
// the cell types and the cells still missing a condition; isolines and the
// overlay driver are the automaton editor's.
#include <algorithm>
#include <cmath>

#include "editor-geometry/render/EditGraphicModul.h"
#include "solver/render/CellPainter.h"
#include "solver/render/GraphicDraw.h"

namespace editor_geometry {

using platform::RGBToColor;
using solver::PixelOf;

namespace {
constexpr TColor kGrid = RGBToColor(100, 100, 100);
constexpr TColor kFixedOutline = RGBToColor(128, 255, 43);
constexpr TColor kMarkedOutline = RGBToColor(3, 189, 222);
constexpr TColor kConditionOutline = RGBToColor(255, 100, 100);
constexpr TColor kWithoutCondition = RGBToColor(253, 174, 253);
constexpr TColor kDark = RGBToColor(30, 30, 30);
constexpr TColor kMissing = RGBToColor(255, 0, 0);

// Spacings are divisors: below 1 they count as 1.
int Spacing(int f) { return std::max(f, 1); }
}  // namespace

// Types outside 0..9 have no entry in the ten-colour table and come out black, so the index stays
// inside the array.
TColor TGraphSection::CellTypeColor(int type) const {
    return type >= 0 && type <= 9 ? Scheme().CellColors[static_cast<std::size_t>(type)] : platform::clBlack;
}

TColor TGraphSection::OverlayColor() const {
    // As over the solver's pictures: light over colours, dark over isolines
    // and over the cell pictures.
    return solver::IsScalarDrawType(DrawType) ? solver::ScalarOverlayColor(TypeOtrisovki) : platform::clBlack;
}

// ---------------------------------------------------------------- cell pieces

void TGraphSection::FillCell(int i, int j, TColor c) {
    // Rows count from the bottom of the picture while pixels count from its top, hence NumY - j.
    // With C = 4 and NumY = 10, cell (3, 2) covers x 8 to 11 and y 32 to 35. Pen and brush keep
    // colour c afterwards, so a caller that draws on must set its own.
    platform::TCanvas& cv = Picture();
    const int C = Zoom();
    cv.SetColors(c, c);
    cv.FillRect((i - 1) * C, (NumY - j) * C, i * C, (NumY - j + 1) * C, c);
}

void TGraphSection::DrawGrid(TColor c) { solver::DrawCellGrid(Picture(), Zoom(), NumX, NumY, c); }

// The caller sets the pen colour first. The border reaches one pixel past the cell on the right
// and at the bottom: with C = 4 and NumY = 10, cell (3, 2) gives l = 8, r = 12, t = 32, b = 36,
// five pixels a side. With the grid on, a second pass shifts the outline by one pixel right and
// down.
void TGraphSection::OutlineCell(int i, int j) {
    platform::TCanvas& cv = Picture();
    const int C = Zoom();
    for (int s = 0; s <= (GridLines ? 1 : 0); ++s) {
        const int l = (i - 1) * C + s, r = i * C + s, t = (NumY - j) * C + s, b = (NumY - j + 1) * C + s;
        if (cv.PenWidth != 1) {
            cv.Polyline({{l, b}, {l, t}, {r, t}, {r, b}, {l, b}});
            continue;
        }
        // The closed path of a thin pen: every pixel of the border of
        // [l, r] x [t, b], drawn as four runs.
        cv.FillRect(l, t, r + 1, t + 1, cv.PenColor);
        cv.FillRect(l, b, r + 1, b + 1, cv.PenColor);
        // The side runs leave out the corner rows that the top and bottom runs have painted; at
        // one pixel per cell t + 1 equals b and they are empty.
        cv.FillRect(l, t + 1, l + 1, b, cv.PenColor);
        cv.FillRect(r, t + 1, r + 1, b, cv.PenColor);
        cv.MoveTo(l, b);
    }
}

void TGraphSection::DrawFixedAndMarked() {
    platform::TCanvas& cv = Picture();
    const int nx = std::min(NumX, CellFixed.N1()), ny = std::min(NumY, CellFixed.N2());
    cv.PenColor = kFixedOutline;
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j)
            if (CellFixed(i, j)) OutlineCell(i, j);
    // Marked cells come second, so a cell both fixed and marked shows the marked colour. Where
    // MarksShown gives no pole, IsMarked decides cell by cell.
    cv.PenColor = kMarkedOutline;
    const editor::TFlagPole* marks = MarksShown();
    for (int i = 1; i <= NumX; ++i)
        for (int j = 1; j <= NumY; ++j)
            if (marks ? (*marks)(i, j) != 0 : IsMarked(i, j)) OutlineCell(i, j);
}

void TGraphSection::DrawConditionedGas() {
    // Any section, the line section too: the extraction noted the cells.
    Picture().PenColor = kConditionOutline;
    const int nx = std::min(NumX, CellConditioned.N1()), ny = std::min(NumY, CellConditioned.N2());
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j)
            if (CellConditioned(i, j) && TC(i, j) == editor::kGasCell) OutlineCell(i, j);
}

// ---------------------------------------------------------------- arrows

void TGraphSection::DrawVectorArrow(const common::TVector& v, int X, int Y) {
    platform::TCanvas& cv = Picture();
    cv.PenWidth = std::max<int>(1, Vector.Tol);
    // Any other value keeps the pen colour the caller has set; DrawVectors sets black before each
    // cell for this.
    switch (Vector.TypeColor) {
        case 1:
            cv.PenColor = RGBToColor(80, 80, 80);
            break;
        case 2:
            cv.PenColor = RGBToColor(160, 160, 160);
            break;
        case 3:
            cv.PenColor = Vector.Color;
            break;
    }
    const Extended sx = Vector.Scale * v.x, sy = Vector.Scale * v.y;
    const int ex = X + PixelOf(sx), ey = Y - PixelOf(sy);
    // The head belongs to the shaft: an arrow too short to show has neither.
    if (std::sqrt(sx * sx + sy * sy) > Vector.MinValue) {
        cv.Line(X, Y, ex, ey);
        // A head needs a shaft longer than three pixels: (3, 0) gives 9 and stays bare, (3, 1)
        // gives 10 and gets one. The direction comes from the unscaled v.
        if (sx * sx + sy * sy > 9)
            solver::DrawArrowHead(cv, Povmatr, Povmatr2, v.x, v.y, ex, ey, 2 * Vector.DlinaStrelki);
    }
    // The grid and outlines after the arrows keep their one pixel.
    cv.PenWidth = 1;
}

void TGraphSection::DrawAdditionalVectorArrow(const common::TVector& v, int X, int Y) {
    platform::TCanvas& cv = Picture();
    const Extended sx = AddVector.Scale * v.x, sy = AddVector.Scale * v.y;
    const int ex = X + PixelOf(sx), ey = Y - PixelOf(sy);
    // Written as a negation so that a length that is not a number draws nothing too. The pen's
    // colour and width are the caller's.
    if (!(std::sqrt(sx * sx + sy * sy) > AddVector.MinValue)) return;
    cv.Line(X, Y, ex, ey);
    if (sx * sx + sy * sy > 9) solver::DrawArrowHead(cv, Povmatr, Povmatr2, v.x, v.y, ex, ey, 4);
}

void TGraphSection::DrawVectors(int Colour, bool Clear) {
    platform::TCanvas& cv = Picture();
    const int C = Zoom();
    const TPictureScheme& scheme = Scheme();
    cv.SetColors(static_cast<TColor>(Colour), platform::clBlack);
    if (Clear) {
        cv.Clear(scheme.Background);
        cv.BrushColor = platform::clWhite;
        cv.Rectangle(0, 0, NumX * C, NumY * C);
    }
    const int f = Spacing(Vector.Frequency), fx = Spacing(Vector.Frequency_X), fy = Spacing(Vector.Frequency_Y);
    const int nx = std::min(NumX, TC.N1()), ny = std::min(NumY, TC.N2());
    // Columns run left to right and each from the bottom row up, so with Clear a later cell's fill
    // also covers the part of an earlier arrow that reaches into it.
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j) {
            // FillCell and DrawVectorArrow leave their colours behind, so each cell starts from
            // black again.
            cv.SetColors(platform::clBlack, platform::clBlack);
            const int t = TC(i, j);
            // The centre of the cell: with C = 4 and NumY = 10, cell (3, 2) gives X = 10 and Y =
            // 34.
            const int X = PixelOf(C * (i - 0.5)), Y = PixelOf(NumY * C - C * (j - 0.5));
            if (t == 0) {
                // Mode 1 thins both directions by f, mode 2 separately: fx = 2 and fy = 3 leave
                // cells (2, 3), (4, 3), (2, 6) and so on. Any other mode draws no arrows in cells
                // of type 0.
                if ((Vector.TypeSetFrequency == 1 && i % f == 0 && j % f == 0) ||
                    (Vector.TypeSetFrequency == 2 && i % fx == 0 && j % fy == 0))
                    DrawVectorArrow(V(i, j), X, Y);
            } else if ((t == 4 || t == 6 || t == 7) && i % f == 0 && j % f == 0) {
                DrawVectorArrow(V(i, j), X, Y);
            }
            // The fill covers the part of the cell's own arrow inside it.
            if (Clear && t != 0 && t != 2 && t != 3 && t <= 9)
                FillCell(i, j, scheme.VectorFills[static_cast<std::size_t>(t)]);
        }
    if (GridLines) DrawGrid(kGrid);
    DrawFixedAndMarked();
}

void TGraphSection::DrawAdditionalVectors(int Colour, bool Clear) {
    platform::TCanvas& cv = Picture();
    const int C = Zoom();
    cv.SetColors(static_cast<TColor>(Colour), platform::clBlack);
    if (Clear) {
        cv.Clear(Scheme().Background);
        cv.BrushColor = platform::clWhite;
        cv.Rectangle(0, 0, NumX * C, NumY * C);
        cv.BrushColor = platform::clBlack;
    }
    const int f = Spacing(AddVector.Frequency);
    // Cells of type 4 get an arrow only under this load type; those of type 0 do not depend on it.
    const bool loaded = Region().TypeLoad == 23;
    const int nx = std::min(NumX, TC.N1()), ny = std::min(NumY, TC.N2());
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j) {
            const int t = TC(i, j);
            if (i % f == 0 && j % f == 0 && (t == 0 || (t == 4 && loaded)))
                DrawAdditionalVectorArrow(V(i, j), PixelOf(C * (i - 0.5)), PixelOf(NumY * C - C * (j - 0.5)));
            if (Clear && (t == 1 || t == 2 || t == 4))
                cv.Rectangle((i - 1) * C, (NumY - j) * C, i * C, (NumY - j + 1) * C);
        }
}

// ---------------------------------------------------------------- scalar pictures

void TGraphSection::DrawScalarPole() {
    platform::TCanvas& cv = Picture();
    const TColor background = Scheme().Background;
    cv.SetColors(platform::clBlack, platform::clBlack);
    cv.Clear(background);
    if (TypeOtrisovki == 12)
        DrawColorFill();
    else if (TypeOtrisovki == 13)
        DrawIsolines(platform::clBlack, true, Scale_Step);
}

TGraphSection::TColorSteps TGraphSection::ColorMapSteps() const {
    const Extended range = MaxValue - MinValue;
    // The negated test also catches a step that is not a number. Values from 2 to 7 then give one
    // step of 5; an empty or infinite range gives a step of 1, so the step stays positive.
    if (!(Scale_Step > 0) || !std::isfinite(Scale_Step))
        return {1, range > 0 && std::isfinite(range) ? range : 1};
    const std::int64_t n = solver::RoundLevelCount(range / Scale_Step);
    // The count is compared in 64 bits before it is narrowed to int. Over the limit the steps
    // widen, so that the limit's number of them still spans the range.
    if (n > solver::kMaxScaleLevels) return {solver::kMaxScaleLevels, range / solver::kMaxScaleLevels};
    if (n < 1) return {1, Scale_Step};
    return {static_cast<int>(n), Scale_Step};
}

void TGraphSection::DrawColorFill() {
    const TColorSteps steps = ColorMapSteps();
    solver::TScaleLevels levels = solver::MakeScaleLevels(steps.n, MinValue, steps.step, 63);
    const int n = levels.n;
    // Two extra colours sit behind the scale's own: with n = 20, entry 0 serves values below the
    // range, 21 those above, 22 is white and 23 black.
    levels.colours[static_cast<std::size_t>(n) + 2] = platform::clWhite;
    levels.colours[static_cast<std::size_t>(n) + 3] = platform::clBlack;
    const TPictureScheme& scheme = Scheme();
    const bool wallsByValue = DrawType == 2 && TypeDrawTemperatureWall == 2;
    const common::TScalarPole* z = DrawScalPicture;
    // Without a scalar pole each cell counts as value 0, and only the section and the type table
    // limit the loops.
    const int nx = std::min({NumX, TC.N1(), z ? z->N1() : NumX}), ny = std::min({NumY, TC.N2(), z ? z->N2() : NumY});
    {
        // The block ends the painter before the outlines and the grid go over its cells;
        // DrawCellsWithoutCondition calls Finish() for the same order.
        solver::TCellPainter painter(Picture(), Zoom(), NumY, false);
        for (int i = 1; i <= nx; ++i) {
            // values[j] stands for (*z)(i, j), so the pole must hold a column's cells one after
            // another from index 0. The types below are read the same way.
            const Extended* values = z ? &(*z)(i, 0) : nullptr;
            const std::uint8_t* types = &TC(i, 0);
            for (int j = 1; j <= ny; ++j) {
                const Extended q = values ? values[j] : 0;
                const int t = types[j];
                int idx = n + 3;
                switch (t <= 9 ? scheme.FillRules[static_cast<std::size_t>(t)] : TFillRule::Black) {
                    case TFillRule::ByValue:
                        idx = q < MinValue ? 0 : q > MaxValue ? n + 1 : levels.Index(q);
                        break;
                    case TFillRule::WallByTemperature:
                        idx = wallsByValue ? levels.Index(q) : n + 3;
                        break;
                    case TFillRule::White:
                        idx = n + 2;
                        break;
                    case TFillRule::Black:
                        break;
                }
                painter.Paint(i, j, levels.colours[static_cast<std::size_t>(idx)]);
            }
        }
    }
    if (scheme.OutlinedType >= 0) {
        Picture().PenColor = scheme.OutlinedColor;
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j)
                if (TC(i, j) == scheme.OutlinedType) OutlineCell(i, j);
    }
    if (GridLines) DrawGrid(kGrid);
    DrawFixedAndMarked();
}

void TGraphSection::DrawCellIsolines(const std::array<Extended, 4>& Corners, const std::array<Extended, 4>& q,
                                     Extended Step) {
    // The first level tried lies above the smallest corner, so a flat square
    // draws nothing; a value that is no number goes on as before.
    if (q[0] == q[1] && q[0] == q[2] && q[0] == q[3]) return;
    editor::TGraphSection::DrawCellIsolines(Corners, q, Step);
}

// ---------------------------------------------------------------- cell pictures

void TGraphSection::DrawCellTypes() {
    platform::TCanvas& cv = Picture();
    const TPictureScheme& scheme = Scheme();
    cv.SetColors(scheme.Background, scheme.Background);
    cv.Clear(scheme.Background);
    const int C = Zoom();
    const int nx = std::min(NumX, TC.N1()), ny = std::min(NumY, TC.N2());
    {
        solver::TCellPainter painter(cv, C, NumY, false);
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j) painter.Paint(i, j, CellTypeColor(TC(i, j)));
    }
    // Here each cell of these types gets its arrow: the spacings of the vector picture do not
    // apply.
    if (scheme.CellTypeArrows)
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j) {
                const int t = TC(i, j);
                if (t == 4 || t == 6 || t == 7)
                    DrawVectorArrow(V(i, j), PixelOf(C * (i - 0.5)), PixelOf(NumY * C - C * (j - 0.5)));
            }
    if (GridLines) DrawGrid(kGrid);
    // Later outlines win on a shared cell: marked over fixed, fixed over conditioned.
    DrawConditionedGas();
    DrawFixedAndMarked();
}

void TGraphSection::DrawCellsWithoutCondition() {
    platform::TCanvas& cv = Picture();
    cv.SetColors(platform::clBlack, platform::clBlack);
    cv.Clear(platform::clBlack);
    const editor::TRegionBase& r = Region();
    const TPictureScheme& scheme = Scheme();
    // The size of the table of the kind shown; -1 for all kinds.
    int kind = TypeNBCondition, count = 0;
    // The kinds are cell type numbers, so the loop can compare t with kind directly; 10 stands for
    // all of them and needs no count.
    switch (kind) {
        case 0:
            count = r.NumSimpleCond;
            break;
        case 4:
            count = r.NumInletCond;
            break;
        case 5:
            count = r.NumThermalWallCond;
            break;
        case 6:
            count = r.NumOutletCond;
            break;
        case 7:
            count = r.NumInletOutletCond;
            break;
        case 8:
            count = r.NumOpeningCond;
            break;
        case 9:
            count = r.NumPorosityCond;
            break;
        case 10:
            break;
        default:
            // No such kind: every cell shows its type.
            kind = -1;
            break;
    }
    const int nx = std::min(NumX, TC.N1()), ny = std::min(NumY, TC.N2());
    solver::TCellPainter painter(cv, Zoom(), NumY, false);
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j) {
            const int t = TC(i, j);
            common::TPoint3D p;
            // A cell for which RegionCellOf fails counts as number 0, that is, without a
            // condition.
            const int number = RegionCellOf(i, j, p) ? r.Pole.NumberCondition(p.x, p.y, p.z) : 0;
            TColor c = CellTypeColor(t);
            if (kind == 10) {
                // In this mode any positive number counts as a condition; it is not held against a
                // table's size. Types 1 and 3 get fixed colours whatever their number; of the
                // types left, those without a condition turn red.
                if (t == 0)
                    c = number > 0 ? scheme.ConditionedGas : kWithoutCondition;
                else if (t == 3)
                    c = RGBToColor(160, 160, 160);
                else if (t == 1)
                    c = kDark;
                else
                    c = number > 0 ? kDark : kMissing;
            } else if (kind >= 0 && t == kind && !(number >= 1 && number <= count)) {
                // Reached when number misses 1..count: with count = 3, 0 and 4 land here while 1
                // to 3 keep the type's colour.
                c = kind == 0 ? kWithoutCondition : kDark;
            }
            painter.Paint(i, j, c);
        }
    painter.Finish();
    if (GridLines) DrawGrid(kGrid);
    DrawFixedAndMarked();
}

}  // namespace editor_geometry
