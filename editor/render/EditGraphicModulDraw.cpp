// The editors' section painters: cell types, the averaging blocks and the
// concentration fill, isolines, overlays, the axis arrows and the sketch.
#include <algorithm>
#include <cmath>

#include "common/Functions.h"
#include "editor/render/EditGraphicModul.h"
#include "solver/render/CellPainter.h"
#include "solver/render/GraphicDraw.h"

namespace editor {

using platform::RGBToColor;
using platform::TColor;
using solver::PixelOf;

namespace {
constexpr TColor kBackground = RGBToColor(100, 100, 100);
constexpr TColor kConditionOutline = RGBToColor(255, 100, 100);
constexpr TColor kYAxis = RGBToColor(0, 128, 0);
// Overlays over the cell types, where the pictures leave their colour open:
// yellow stands out on black, blue and grey cells alike.
constexpr TColor kMissingCondition = RGBToColor(255, 0, 0);
constexpr TColor kOverlayOverCells = RGBToColor(255, 255, 0);

// A channel half way towards `to`, halves to even.
int Towards(int from, int to) { return static_cast<int>(platform::Round((from + to) / 2.0)); }
}  // namespace

// ---------------------------------------------------------------- cell types

TColor TGraphSection::CellTypeColor(int type) const {
    switch (type) {
        case 1:
            return RGBToColor(0, 150, 250);
        case 4:
            return RGBToColor(0, 255, 0);
        case 8:
            return RGBToColor(160, 160, 160);
        default:
            return platform::clBlack;
    }
}

// The two tints stack, fixed first and marked second, each taking every channel half way to its
// target. A black cell that is fixed becomes (50, 128, 50), since 127.5 rounds to the even 128; if
// it is marked too it ends at (25, 192, 152). Swapping the two steps would change the result.
TColor TGraphSection::CellColor(int i, int j) const {
    const TColor c = CellTypeColor(TC(i, j));
    int r = platform::RedOf(c), g = platform::GreenOf(c), b = platform::BlueOf(c);
    if (CellFixed(i, j)) r = Towards(r, 100), g = Towards(g, 255), b = Towards(b, 100);
    if (IsMarked(i, j)) r = Towards(r, 0), g = Towards(g, 255), b = Towards(b, 255);
    return RGBToColor(r, g, b);
}

void TGraphSection::DrawCellTypes() {
    platform::TCanvas& cv = Picture();
    cv.SetColors(kBackground, kBackground);
    cv.Clear(kBackground);
    for (int k = 0; k < 5; ++k) NegativSizeTable[static_cast<std::size_t>(k)] = 2 * (k + 1);
    // Most cells are plain: their colours come from a table of the types.
    std::array<TColor, 256> plain{};
    // The type is a byte, so 256 entries cover any value that TC can hold and the lookup below
    // needs no range test.
    for (int t = 0; t < 256; ++t) plain[static_cast<std::size_t>(t)] = CellTypeColor(t);
    const TFlagPole* marks = MarksShown();
    PaintCells([&](int i, int j) {
        // The mark pole is fetched once and read directly; without one, IsMarked is asked per
        // cell. CellColor asks IsMarked again, so both sources must agree, or a cell marked only
        // in the pole would come out untinted.
        const bool marked = marks ? (*marks)(i, j) != 0 : IsMarked(i, j);
        if (!CellFixed(i, j) && !marked) return plain[TC(i, j)];
        return CellColor(i, j);
    });
    // Borders and outlines come after the cells, which would otherwise paint over them, and the
    // condition outlines come last so that they lie on top of the block borders.
    if (GridLines && SecondCoeffitiont >= 1) CreateAverageVolumes();
    DrawConditionOutlines();
}

// Turns a picture cell into a grid cell by putting SectionNum on the axis the section cuts: in
// section 9 with SectionNum 5, cell (3, 7) becomes (3, 5, 7). Section 11 has no single plane, so
// it looks each cell up in SectionPole. A false result may still have written p, so p counts only
// on true.
bool TGraphSection::RegionCellOf(int i, int j, common::TPoint3D& p) const {
    if (i < 1 || j < 1 || i > NumX || j > NumY) return false;
    switch (Section) {
        case 8:
            p = {SectionNum, i, j};
            break;
        case 9:
            p = {i, SectionNum, j};
            break;
        case 10:
            p = {i, j, SectionNum};
            break;
        case 11:
            if (!SectionPole.InRange(i, j)) return false;
            p = SectionPole(i, j);
            break;
        default:
            return false;
    }
    const TRegionBase& r = *region_;
    // Pole can also hold layers around the interior, so being inside Pole is not enough: the
    // coordinates must lie in 1..N on each axis as well.
    return p.x >= 1 && p.y >= 1 && p.z >= 1 && p.x <= r.Nx && p.y <= r.Ny && p.z <= r.Nz &&
           r.Pole.Contains(p.x, p.y, p.z);
}

void TGraphSection::DrawCellsWithoutCondition() {
    platform::TCanvas& cv = Picture();
    cv.SetColors(kBackground, kBackground);
    cv.Clear(kBackground);
    PaintCells([&](int i, int j) {
        common::TPoint3D p;
        // The order of the tests matters: an empty callback must not be called, and RegionCellOf
        // has to fill p before MissingCondition reads it.
        if (MissingCondition && RegionCellOf(i, j, p) && MissingCondition(p.x, p.y, p.z)) return kMissingCondition;
        return CellTypeColor(TC(i, j));
    });
}

void TGraphSection::DrawConditionOutlines() {
    // Only the three axis sections carry outlines, and a zero count saves the scan over the whole
    // picture.
    if (Section < 8 || Section > 10 || conditionedCells_ == 0) return;
    platform::TCanvas& cv = Picture();
    cv.PenColor = kConditionOutline;
    const solver::TCellFrame f{Coeffitiont, 0, 0, NumY};
    // CellConditioned may be smaller than the picture, so both loops stop at whichever ends first.
    for (int i = 1; i <= std::min(NumX, CellConditioned.N1()); ++i) {
        // Points at entry 0 of column i so that j indexes it directly; this relies on the entries
        // of one column lying next to each other in memory.
        const std::uint8_t* conditioned = &CellConditioned(i, 0);
        for (int j = 1; j <= std::min(NumY, CellConditioned.N2()); ++j) {
            if (!conditioned[j]) continue;
            // With the grid on, the outline is drawn a second time, shifted one pixel along both
            // axes, which makes it thicker.
            for (int s = 0; s <= (GridLines ? 1 : 0); ++s) {
                const int left = f.L(i) + s, right = f.R(i) + s, bottom = f.B(j) + s, top = f.T(j) + s;
                cv.Polyline({{left, bottom}, {left, top}, {right, top}, {right, bottom}, {left, bottom}});
            }
        }
    }
}

// ---------------------------------------------------------------- averaging

bool TGraphSection::SetSizeAv(int x) {
    // A size below 1 is refused before anything changes, so the old blocks and picture stay valid.
    if (x < 1) return false;
    SizeAv = x;
    // The order is fixed: the split sets the bounds and counts that the calculation walks, and the
    // picture then reads the new values. The argument 1 is the cell type whose share is measured.
    SplitAverageVolumes();
    CalculateAverageVolumes(1);
    DrawPicture(true);
    return true;
}

namespace {
// Blocks of `size` cells over `cells`: the last one may be shorter.
int BlockCount(int cells, int size) { return cells <= 0 ? 0 : (cells + size - 1) / size; }
}  // namespace

// Cuts the picture into blocks of S by S cells, numbered from 1 up each block column in turn; slot
// 0 of AverageVolumes stays spare. With NumX 10 and S 4 there are (10 + 3) / 4 = 3 block columns,
// covering cells 1..4, 5..8 and 9..10.
void TGraphSection::SplitAverageVolumes() {
    const int S = std::max(1, SizeAv);
    const int nbx = BlockCount(NumX, S), nby = BlockCount(NumY, S);
    NumberAvVolumes = nbx * nby;
    AverageVolumes.resize(static_cast<std::size_t>(NumberAvVolumes) + 1);
    NVX = nbx;
    NVY = nby;
    VneshAverageVolumes.Resize(NVX, NVY);
    // The cell-to-block map is resized only when it is too small, so entries beyond the present
    // NumX and NumY can keep numbers from an earlier split.
    if (NumAvVolume.N1() < NumX || NumAvVolume.N2() < NumY) NumAvVolume.Resize(NumX, NumY);
    int k = 0;
    for (int bx = 1; bx <= nbx; ++bx)
        for (int by = 1; by <= nby; ++by) {
            TAverageVolume& b = AverageVolumes[static_cast<std::size_t>(++k)];
            b.x1 = (bx - 1) * S + 1;
            b.x2 = std::min(bx * S, NumX);
            b.y1 = (by - 1) * S + 1;
            b.y2 = std::min(by * S, NumY);
            for (int x = b.x1; x <= b.x2; ++x)
                for (int y = b.y1; y <= b.y2; ++y) NumAvVolume(x, y) = k;
        }
}

// Gives each block the share of its cells that have the type TypeCell, from 0 to 1: 4 matches in a
// full 4 by 4 block give 0.25. A shorter block at the edge is divided by its own cell count, so
// its share is not diluted. SplitAverageVolumes must have run before.
void TGraphSection::CalculateAverageVolumes(int TypeCell) {
    for (int k = 1; k <= NumberAvVolumes; ++k) {
        TAverageVolume& b = AverageVolumes[static_cast<std::size_t>(k)];
        int all = 0, matching = 0;
        for (int x = b.x1; x <= b.x2; ++x) {
            const std::uint8_t* types = &TC(x, 0);
            for (int y = b.y1; y <= b.y2; ++y) {
                ++all;
                matching += types[y] == TypeCell;
            }
        }
        // The cast comes before the division; between integers any share below 1 would be cut to
        // 0.
        b.Value = all > 0 ? static_cast<Extended>(matching) / all : 0;
    }
    // The running number must follow the same order as in SplitAverageVolumes, columns outside and
    // rows inside, or values would land in the wrong blocks.
    int k = 0;
    for (int bx = 1; bx <= NVX; ++bx)
        for (int by = 1; by <= NVY; ++by) VneshAverageVolumes(bx, by) = AverageVolumes[static_cast<std::size_t>(++k)].Value;
}

// Draws the block borders over the current picture. It recounts the blocks by the same formula as
// SplitAverageVolumes, so with size and SizeAv unchanged the resize keeps the stored bounds and
// values.
void TGraphSection::CreateAverageVolumes() {
    const int S = std::max(1, SizeAv);
    const int nbx = BlockCount(NumX, S), nby = BlockCount(NumY, S);
    NumberAvVolumes = nbx * nby;
    AverageVolumes.resize(static_cast<std::size_t>(NumberAvVolumes) + 1);
    platform::TCanvas& cv = Picture();
    cv.PenColor = AverageVolumeBorderColor();
    const Extended C = Coeffitiont;
    const int bottom = PixelOf(NumY * C), right = PixelOf(NumX * C);
    for (int bx = 1; bx <= nbx; ++bx) {
        // The last border is held at the picture's edge: with NumX 10, S 4 and a scale of 5 the
        // lines fall at 20, 40 and 50, not 60.
        const int x = PixelOf(std::min(bx * S, NumX) * C);
        cv.Line(x, 0, x, bottom);
    }
    // Block rows count from the bottom row, as the blocks do.
    for (int by = 1; by <= nby; ++by) {
        // Canvas y grows downwards, hence the subtraction: with NumY 10, S 4 and a scale of 5 the
        // lines fall at 30, 10 and 0.
        const int y = PixelOf(NumY * C - std::min(by * S, NumY) * C);
        cv.Line(0, y, right, y);
    }
}

// ---------------------------------------------------------------- scalar pictures

void TGraphSection::DrawScalarPole() {
    platform::TCanvas& cv = Picture();
    cv.SetColors(kBackground, kBackground);
    cv.Rectangle(0, 0, b1.width(), b1.height());
    // Any other value of TypeOtrisovki leaves just the cleared background.
    if (TypeOtrisovki == 12)
        DrawColorFill();
    else if (TypeOtrisovki == 13)
        DrawIsolines(platform::clBlack, true, Scale_Step);
}

// Paints each cell in the colour of its block's value, so SplitAverageVolumes and
// CalculateAverageVolumes must have run for the current size.
void TGraphSection::DrawColorFill() {
    // One colour per block, looked up by each cell.
    std::vector<TColor> colours(static_cast<std::size_t>(NumberAvVolumes) + 1);
    for (std::size_t k = 0; k < colours.size(); ++k)
        colours[k] = solver::PaletteColor(63, k < AverageVolumes.size() ? AverageVolumes[k].Value : 0);
    const auto block = [&](int i, int j) {
        // A cell outside the map, or one holding a number past the current blocks, falls back to
        // slot 0, which belongs to no block.
        const int k = NumAvVolume.InRange(i, j) ? NumAvVolume(i, j) : 0;
        return colours[k >= 0 && k <= NumberAvVolumes ? static_cast<std::size_t>(k) : 0];
    };
    for (int k = 0; k < 5; ++k) NegativSizeTable[static_cast<std::size_t>(k)] = 2 * (k + 1);
    PaintCells(block);
    if (GridLines && SecondCoeffitiont >= 1) CreateAverageVolumes();
}

// Returns left, right, upper and lower edge in unrounded picture coordinates, with y measured down
// from the top. For cell (2, 3) with NumY 10 and a scale of 5 this is 5, 10, 30, 35.
std::array<Extended, 4> TGraphSection::CellRectangle(int i, int j) const {
    const Extended C = Coeffitiont;
    return {(i - 1) * C, i * C, (static_cast<Extended>(NumY) - j - 1) * C, (static_cast<Extended>(NumY) - j) * C};
}

// The values in q go round the quad: (i, j), (i+1, j), (i+1, j+1), (i, j+1). Their order must stay
// matched to the edges in Corners.
void TGraphSection::DrawCellIsolines(const std::array<Extended, 4>& Corners, const std::array<Extended, 4>& q,
                                     Extended Step) {
    // Written as a negation so that a NaN step is refused too; a plain Step <= 0 would let it
    // through.
    if (!(Step > 0) || !std::isfinite(Step)) return;
    const Extended mx = common::MaxOfExtended(common::MaxOfExtended(q[0], q[1]), common::MaxOfExtended(q[2], q[3]));
    const Extended mn = common::MinOfExtended(common::MinOfExtended(q[0], q[1]), common::MinOfExtended(q[2], q[3]));
    if (!std::isfinite(mx) || !std::isfinite(mn)) return;
    const solver::TIsolineQuad quad{Corners[0], Corners[1], Corners[2], Corners[3], {q[0], q[1], q[2], q[3]}};
    solver::DrawQuadLevels(
        Picture(), quad, mx, solver::FirstIsolineLevel(mn, Step), Step,
        [&] { return solver::QuadLevelCount(mn, mx, Step, kMaxIsolineLevels + 2); }, [](Extended) {});
}

// Draws the field that DrawScalPicture points at, so the caller sets that first. With Clear the
// area is wiped and the solid cells are blacked in; without it the lines go over the picture
// already there.
void TGraphSection::DrawIsolines(TColor Colour, bool Clear, Extended Step) {
    platform::TCanvas& cv = Picture();
    cv.SetColors(Colour, platform::clWhite);
    const Extended C = Coeffitiont;
    if (Clear) cv.Rectangle(0, 0, PixelOf(NumX * C), PixelOf(NumY * C));
    const auto corner = [](int t) { return t == 0 || t == 4; };
    const common::TScalarPole* z = DrawScalPicture;
    // The field must cover the whole picture, because the loops below read it without a range
    // test.
    const bool levels = z && z->N1() >= NumX && z->N2() >= NumY && Step > 0 && std::isfinite(Step);
    // More levels than a picture can show are thinned to every m-th one.
    Extended step = Step;
    // The range is taken only from finite values in cells that can be corners, so values stored
    // elsewhere do not coarsen the step. One step then serves all cells; differing steps would
    // break the lines at cell borders.
    if (levels) {
        Extended lo = 0, hi = 0;
        bool any = false;
        for (int i = 1; i <= NumX; ++i)
            for (int j = 1; j <= NumY; ++j) {
                const Extended v = (*z)(i, j);
                if (!corner(TC(i, j)) || !std::isfinite(v)) continue;
                lo = any ? std::min(lo, v) : v;
                hi = any ? std::max(hi, v) : v;
                any = true;
            }
        if (any) step = solver::BoundedIsolineStep(step, lo, hi, kMaxIsolineLevels);
    }
    const solver::TCellFrame f{C, 0, 0, NumY};
    // Stops one short of the last column and row because each quad also reads i + 1 and j + 1.
    for (int i = 1; i < NumX; ++i)
        for (int j = 1; j < NumY; ++j) {
            const int t = TC(i, j);
            // Type 4 is both blacked in here and accepted as a corner, so lines can still run
            // across it.
            if (Clear && (t == 1 || t == 2 || t == 4)) {
                cv.SetColors(platform::clBlack, platform::clBlack);
                cv.Rectangle(f.L(i), f.B(j), f.R(i), f.T(j));
                // Puts the line colour back; otherwise the isolines after a blacked cell would be
                // black as well.
                cv.SetColors(Colour, platform::clBlack);
            }
            if (!levels || !corner(t) || !corner(TC(i + 1, j)) || !corner(TC(i, j + 1)) || !corner(TC(i + 1, j + 1)))
                continue;
            DrawCellIsolines(CellRectangle(i, j), {(*z)(i, j), (*z)(i + 1, j), (*z)(i + 1, j + 1), (*z)(i, j + 1)},
                             step);
        }
    if (GridLines) {
        cv.PenColor = RGBToColor(128, 128, 128);
        for (int k = 1; k <= NumX; ++k) cv.Line(PixelOf(k * C), 0, PixelOf(k * C), PixelOf(NumY * C));
        for (int k = 1; k <= NumY; ++k) cv.Line(0, PixelOf(k * C), PixelOf(NumX * C), PixelOf(k * C));
    }
}

TColor TGraphSection::OverlayColor() const {
    if (solver::IsScalarDrawType(DrawType)) return solver::ScalarOverlayColor(TypeOtrisovki);
    return DrawType == 1 ? platform::clBlack : kOverlayOverCells;
}

// Lays the switched-on extras over the finished picture, arrows first and isolines above them, all
// in one colour.
void TGraphSection::DrawAdditionalPole() {
    const TColor colour = OverlayColor();
    if (AdditionalVector) DrawAdditionalVectors(static_cast<int>(colour), false);
    const struct {
        bool on;
        const common::TScalarPole* field;
        Extended step;
    } overlays[] = {{AdditionalTemperature, &T, AddTemperatureStep},
                    {AdditionalPlotnost, &R, AddPlotnostStep},
                    {AdditionalPressure, &P, AddPressureStep},
                    {AdditionalAbsolute, &A, AddAbsoluteStep}};
    for (const auto& o : overlays) {
        if (!o.on) continue;
        // DrawIsolines reads its field from this member. It still points at the last overlay
        // afterwards, so code drawing other isolines has to set it again.
        DrawScalPicture = o.field;
        DrawIsolines(colour, false, o.step);
    }
}

// ---------------------------------------------------------------- axes and sketch

void TGraphSection::DrawSectionAxes() {
    if (!LoadRegion) return;
    platform::TCanvas& cv = Screen();
    solver::DrawAxisTriad(cv, PaintBox.width(), PaintBox.height(), Section, kYAxis);
}

void TGraphSection::DrawOrientationSketch() {
    if (!View().Loaded() || View().TypeDimmensionTask() != 2) return;
    const TRegionBase& r = Region();
    int shift = 0;
    bool plane = false;
    // Each branch scales the section's place in the grid to the sketch: in the last section,
    // SectionNum = Nx, the shift is 71 - 1 = 70. The cast avoids integer division, and an empty
    // axis skips the branch, which prevents a division by zero and leaves the plane off.
    if (Section == 8 && r.Nx > 0) {
        plane = true;
        shift = PixelOf(static_cast<Extended>(SectionNum) / r.Nx * 71) - 1;
    } else if (Section == 9 && r.Ny > 0) {
        plane = true;
        shift = PixelOf(static_cast<Extended>(SectionNum) / r.Ny * 36) - 1;
    } else if (Section == 10 && r.Nz > 0) {
        plane = true;
        shift = PixelOf(static_cast<Extended>(SectionNum) / r.Nz * 71 - 2);
    }
    solver::DrawOrientationSketch(b2, Section, 139, 130, plane, shift);
}

}  // namespace editor
