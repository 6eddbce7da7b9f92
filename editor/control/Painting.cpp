/*
 * Turns the editor's drawing commands into changes of the region's cells. A shape commit walks
 * section cells, maps them to region cells for the current section and sends them through
 * PaintCellRun, PaintItem and ApplyToCell, which find the chosen item, pick the cells along the
 * normal and write them, journaling type and fix changes. Condition commands take a parallel path
 * that changes only the condition number. Contour fills spread from a start cell, while pencil
 * cells gather in a stroke until it is committed. The context ctx_ steers these paths, so it must
 * be set before a command runs.
 */
#include "editor/control/Painting.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <unordered_set>

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace editor {

// ---- Cell-type tables and fill methods.

const TPaintItem* TCellTypeTable::Find(const std::string& text) const {
    // The first item with this text wins. The result points into Items, so it stays valid only
    // while the table is unchanged.
    for (const TPaintItem& item : Items)
        if (item.Text == text) return &item;
    return nullptr;
}

// An unknown text gives 0, which is also a real code: in the heat table 0 is the minimum
// temperature. Use Find where the two must be told apart.
int TCellTypeTable::ComboBoxTypeCell(const std::string& text) const {
    const TPaintItem* item = Find(text);
    return item ? item->Code : 0;
}

// The flag items go after the types, so the types keep their positions in the list. All four carry
// the same code; Kind alone tells them apart.
std::vector<TPaintItem> WithFlagItems(std::vector<TPaintItem> types) {
    types.push_back({"Fix", TPaintKind::Fix, kFlagItemCode});
    types.push_back({"Unfix", TPaintKind::Unfix, kFlagItemCode});
    types.push_back({"Mark", TPaintKind::Mark, kFlagItemCode});
    types.push_back({"Unmark", TPaintKind::Unmark, kFlagItemCode});
    return types;
}

namespace {

bool IsFlagItem(const TPaintItem& item) { return item.Kind != TPaintKind::Type; }

}  // namespace

const TCellTypeTable& GasCellTypes() {
    // Static, because the painter's constructor keeps a pointer to this table.
    static const TCellTypeTable table{WithFlagItems({{"Пустота", TPaintKind::Type, kEmptySite},
                                                     {"Молекулы газа", TPaintKind::Type, kParticle},
                                                     {"Стенка", TPaintKind::Type, kAutomatonWall}})};
    return table;
}

const TCellTypeTable& HeatCellTypes() {
    static const TCellTypeTable table{WithFlagItems({{"Мин. температура", TPaintKind::Type, 0},
                                                     {"Макс. температура", TPaintKind::Type, 1},
                                                     {"Стенка", TPaintKind::Type, kAutomatonWall}})};
    return table;
}

// Maps a fill method's index to the share of cells it paints: method 0 paints them all, method 4
// about half. An index outside the table gives 0, on which ApplyToCell paints nothing.
Extended FillShare(int method) {
    static const std::array<Extended, 13> shares{1.0,        4.0 / 5,  3.0 / 4,  2.0 / 3,  1.0 / 2,
                                                 1.0 / 3,    1.0 / 4,  1.0 / 5,  1.0 / 8,  1.0 / 10,
                                                 1.0 / 20,   1.0 / 40, 1.0 / 100};
    if (method < 0 || method >= static_cast<int>(shares.size())) return 0;
    return shares[static_cast<std::size_t>(method)];
}

// Seeded from the clock, so random fills differ from run to run. Code that needs a repeatable fill
// must hand the painter another TRandomSource.
TEngineRandom::TEngineRandom()
    : engine_(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

Extended TEngineRandom::Uniform() {
    // 53 random bits over 2^53: never 1.
    return static_cast<Extended>(engine_() >> 11) * 0x1.0p-53;
}

void ReadIntervalBounds(const std::string& from, const std::string& to, int& IntervalBoundary1,
                        int& IntervalBoundary2) {
    // A half-filled pair of fields leaves both bounds as they were.
    if (from.empty() || to.empty()) return;
    try {
        // Both within the 32-bit integers, or ConvertError.
        const auto a = static_cast<int>(platform::StrToInt(from));
        // Both texts are converted before either bound is assigned, so a bad second text cannot
        // leave a new first bound beside an old second one.
        const auto b = static_cast<int>(platform::StrToInt(to));
        IntervalBoundary1 = a;
        IntervalBoundary2 = b;
    } catch (const platform::ConvertError&) {
        // Zero bounds switch interval painting off: PaintItem and ForConditionCells do nothing
        // when the first bound is not positive.
        IntervalBoundary1 = IntervalBoundary2 = 0;
    }
    // The interval loops count upward from the first bound, so it must be the smaller: "7" and "3"
    // become 3 and 7.
    if (IntervalBoundary1 > IntervalBoundary2) std::swap(IntervalBoundary1, IntervalBoundary2);
}

// ---- The pencil stroke.

void TPenStroke::Start(int i, int j) {
    cells_.clear();
    Add(i, j);
}

void TPenStroke::Add(int i, int j) {
    // The reserve counts in steps of 500; the storage itself grows
    // geometrically, so a long stroke is not copied every 500 cells.
    if (static_cast<int>(cells_.size()) >= reserved_) reserved_ += 500;
    cells_.push_back({i, j});
}

// Drops repeated cells but keeps the order of first visits, so the stroke is painted in the order
// it was drawn.
std::vector<TSectionCell> TPenStroke::DistinctCells() const {
    std::vector<TSectionCell> out;
    std::unordered_set<std::uint64_t> seen;
    for (const TSectionCell& c : cells_) {
        // Packs both coordinates into one 64-bit key. The step through 32-bit unsigned matters for
        // negative values: y = -1 becomes 0xFFFFFFFF and fills the low half only, where direct
        // widening would overwrite the half that holds x.
        const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.x)) << 32) |
                                  static_cast<std::uint32_t>(c.y);
        if (seen.insert(key).second) out.push_back(c);
    }
    return out;
}

// ---- The painter.

TCellPainter::TCellPainter(TPaintRegion& region, TOperations& journal, TRandomSource& random)
    : region_(region), journal_(journal), random_(random), types_(&GasCellTypes()) {}

// Width of the section in cells. For a region of 10 x 20 x 30, section X is 20 wide and 30 high,
// section Y is 10 by 30 and section Z is 10 by 20.
int TCellPainter::NumX() const { return ctx_.Section == kSectionX ? region_.Ny : region_.Nx; }

int TCellPainter::NumY() const { return ctx_.Section == kSectionZ ? region_.Ny : region_.Nz; }

// The section's two axes keep the order x, y, z with the normal left out, and the layer takes the
// normal's place. In section Y, i = 3, j = 4, layer 9 gives the cell (3, 9, 4). NumX, NumY and
// PlaneAt rely on the same order.
TRegionPoint TCellPainter::SectionToRegion3D(int i, int j, int layer) const {
    switch (ctx_.Section) {
        case kSectionX:
            return {layer, i, j};
        case kSectionY:
            return {i, layer, j};
        case kSectionZ:
            return {i, j, layer};
        default:
            return {};
    }
}

TRegionPoint TCellPainter::SectionToRegionNear(int i, int j) const {
    return SectionToRegion3D(i, j, ctx_.DepthMode ? ctx_.SectionNum : ctx_.IntervalBoundary1);
}

// The last layer of the run that SectionToRegionNear begins. In depth mode section 5 with depth 3
// covers layers 5, 6 and 7, hence the minus one; otherwise it is the upper interval bound.
TRegionPoint TCellPainter::SectionToRegionFar(int i, int j) const {
    return SectionToRegion3D(i, j, ctx_.DepthMode ? ctx_.SectionNum + ctx_.Depth - 1 : ctx_.IntervalBoundary2);
}

TRegionPoint TCellPainter::SectionCell(int u, int v) const { return SectionToRegion3D(u, v, ctx_.SectionNum); }

// Cells are numbered from 1 and the upper sizes are included. The pole is indexed directly in most
// places here, so this test has to come before the access.
bool TCellPainter::InRegion(int x, int y, int z) const {
    return x >= 1 && x <= region_.Nx && y >= 1 && y <= region_.Ny && z >= 1 && z <= region_.Nz;
}

// Replaces the coordinate along the normal by each layer of the interval; the one passed in is
// ignored. Only the upper edge of the region is checked here, so the caller must ensure that the
// first bound is at least 1, as PaintItem does.
template <class F>
void TCellPainter::ForIntervalRun(int x, int y, int z, F&& f) const {
    for (int k = ctx_.IntervalBoundary1; k <= ctx_.IntervalBoundary2; ++k) {
        switch (ctx_.Section) {
            case kSectionX:
                if (k <= region_.Nx) f(k, y, z);
                break;
            case kSectionY:
                if (k <= region_.Ny) f(x, k, z);
                break;
            case kSectionZ:
                if (k <= region_.Nz) f(x, y, k);
                break;
            default:
                return;
        }
    }
}

// Finds the mark plane of the current section and the cell's two indices in it, dropping the
// coordinate along the normal. All layers of a section therefore share one plane mark. The plane
// pointer may be null, so callers test it.
TCellPainter::TPlaneEntry TCellPainter::PlaneAt(int x, int y, int z) const {
    switch (ctx_.Section) {
        case kSectionX:
            return {planes_.X, y, z};
        case kSectionY:
            return {planes_.Y, x, z};
        case kSectionZ:
            return {planes_.Z, x, y};
        default:
            return {};
    }
}

void TCellPainter::SetMark(int x, int y, int z, bool value) {
    // Marks live in one of two places: on the cells themselves when marking in 3D, otherwise on
    // the section's plane. Neither kind is journaled.
    if (ctx_.Marking3D) {
        region_.Pole.marked(x, y, z) = value;
        return;
    }
    const TPlaneEntry e = PlaneAt(x, y, z);
    // A missing plane or an index outside it is passed over silently.
    if (e.plane && e.plane->InRange(e.a, e.b)) (*e.plane)(e.a, e.b) = value ? 1 : 0;
}

bool TCellPainter::PlaneMark(int x, int y, int z) const {
    const TPlaneEntry e = PlaneAt(x, y, z);
    return e.plane && e.plane->InRange(e.a, e.b) && (*e.plane)(e.a, e.b) != 0;
}

// Writes one item to one cell, which must already lie in the region. The probability argument lets
// the fill method thin out types; fix and mark items ignore it.
void TCellPainter::ApplyToCell(const TPaintItem& item, int x, int y, int z, bool probability) {
    TEditPole& pole = region_.Pole;
    switch (item.Kind) {
        case TPaintKind::Type: {
            // A fixed cell keeps its type and condition until an unfix item releases it.
            if (pole.fixed(x, y, z)) return;
            if (probability) {
                const Extended share = FillShare(ctx_.Method);
                if (share <= 0) return;
                // Uniform lies in [0, 1), so comparing with >= paints a cell with probability
                // equal to the share: at 1/4, a draw of 0.1 paints and 0.25 does not. A full share
                // takes no random number.
                if (share < 1 && random_.Uniform() >= share) return;
            }
            // Recorded before the writes below, since it reads the old condition and type from the
            // cell. Both fixed flags are false because a fixed cell has already returned.
            journal_.AddOperation(x, y, z, pole.NumberCondition(x, y, z), 0, pole.TypeCell(x, y, z), item.Code, false,
                                  false);
            pole.TypeCell(x, y, z) = item.Code;
            // The condition number belonged to the old type, so a newly painted cell starts again
            // at 0.
            pole.NumberCondition(x, y, z) = 0;
            return;
        }
        case TPaintKind::Fix:
        case TPaintKind::Unfix: {
            const bool value = item.Kind == TPaintKind::Fix;
            const int n = pole.NumberCondition(x, y, z);
            const std::uint8_t t = pole.TypeCell(x, y, z);
            // Only the fixed flag changes here, so the condition and the type are recorded with
            // equal old and new values.
            journal_.AddOperation(x, y, z, n, n, t, t, pole.fixed(x, y, z), value);
            pole.fixed(x, y, z) = value;
            return;
        }
        case TPaintKind::Mark:
        case TPaintKind::Unmark:
            SetMark(x, y, z, item.Kind == TPaintKind::Mark);
            return;
    }
}

// Decides which cells along the normal receive the item. Outside depth mode, and with any tool but
// the selection, it is the whole interval and Depth is ignored; otherwise it is Depth cells
// starting at this one. The starting cell must lie in the region, or nothing is painted.
void TCellPainter::PaintItem(const TPaintItem& item, int x, int y, int z, int Depth) {
    if (!InRegion(x, y, z)) return;
    if (!ctx_.DepthMode && ctx_.TypeMouse != kToolSelection) {
        if (ctx_.IntervalBoundary1 <= 0) return;
        // Interval runs pass false for the probability, so the fill method does not thin them:
        // every unfixed cell of the run gets the type.
        ForIntervalRun(x, y, z, [&](int cx, int cy, int cz) { ApplyToCell(item, cx, cy, cz, false); });
        return;
    }
    if (Depth <= 1) {
        ApplyToCell(item, x, y, z, true);
        return;
    }
    // With depthRuns_ off, a depth above 1 paints nothing, not even the first cell.
    if (!depthRuns_) return;
    for (int k = 0; k < Depth; ++k) {
        const TRegionPoint p = AlongNormal(x, y, z, k);
        // A run may reach past the region's edge. From z = 9 with depth 4 in a region of Nz = 10,
        // cells 9 and 10 are painted and 11 and 12 are skipped.
        if (InRegion(p.x, p.y, p.z)) ApplyToCell(item, p.x, p.y, p.z, true);
    }
}

TRegionPoint TCellPainter::AlongNormal(int x, int y, int z, int k) const {
    switch (ctx_.Section) {
        case kSectionX:
            return {x + k, y, z};
        case kSectionY:
            return {x, y + k, z};
        case kSectionZ:
            return {x, y, z + k};
        default:
            return {};
    }
}

void TCellPainter::PaintCellRun(int x, int y, int z, int Depth) {
    // A choice that is not in the current table paints nothing.
    if (const TPaintItem* item = types_->Find(ctx_.Choice)) PaintItem(*item, x, y, z, Depth);
}

namespace {

// The cells a condition command chooses through (x, y, z): `count` cells
// along the normal in depth mode (one below 2), the interval run otherwise.
template <class F>
void ForConditionCells(const TEditContext& ctx, int x, int y, int z, int count, F&& f) {
    // The cells given here are not checked against the region, so each callback has to test
    // InRegion itself.
    if (!ctx.DepthMode) {
        if (ctx.IntervalBoundary1 <= 0) return;
        for (int k = ctx.IntervalBoundary1; k <= ctx.IntervalBoundary2; ++k) {
            if (ctx.Section == kSectionX) f(k, y, z);
            if (ctx.Section == kSectionY) f(x, k, z);
            if (ctx.Section == kSectionZ) f(x, y, k);
        }
        return;
    }
    if (count < 2) {
        f(x, y, z);
        return;
    }
    for (int k = 0; k < count; ++k) {
        if (ctx.Section == kSectionX) f(x + k, y, z);
        if (ctx.Section == kSectionY) f(x, y + k, z);
        if (ctx.Section == kSectionZ) f(x, y, z + k);
    }
}

}  // namespace

// Gives the condition only to cells that have the wanted type and are not fixed; their type stays
// as it is.
void TCellPainter::SetCellCondition(int x, int y, int z, int NumberCondition, int TypeCell) {
    // With this tool each call handles a single cell whatever the condition depth. The count
    // matters in depth mode only, as ForConditionCells takes the interval otherwise.
    const int count = ctx_.TypeMouse == kToolEmptySphere ? 1 : ctx_.ConditionDepth;
    ForConditionCells(ctx_, x, y, z, count, [&](int cx, int cy, int cz) {
        if (!InRegion(cx, cy, cz)) return;
        TEditPole& pole = region_.Pole;
        const std::uint8_t t = pole.TypeCell(cx, cy, cz);
        if (t != TypeCell || pole.fixed(cx, cy, cz)) return;
        journal_.AddOperation(cx, cy, cz, pole.NumberCondition(cx, cy, cz), NumberCondition, t, t, false, false);
        pole.NumberCondition(cx, cy, cz) = NumberCondition;
    });
}

// Checks the region and the fixed flag but not the type, which is left to the caller, as
// SetConditionSelection does.
void TCellPainter::SetCellConditionNumber(int x, int y, int z, int NumberCondition) {
    if (!InRegion(x, y, z) || region_.Pole.fixed(x, y, z)) return;
    region_.Pole.NumberCondition(x, y, z) = NumberCondition;
}

// Full is a scratch flag that the hollow pyramid uses to know its own body. It must be false
// everywhere between shapes, or IsExposed would count cells of an earlier shape as neighbours.
void TCellPainter::ClearFullFlags() {
    for (int z = 1; z <= region_.Nz; ++z)
        for (int y = 1; y <= region_.Ny; ++y)
            for (int x = 1; x <= region_.Nx; ++x) region_.Pole.Full(x, y, z) = false;
}

// ---- Shape commits.

namespace {

// Paints the section cells a walk gives, then hands them to the walls hook.
template <class Walk>
void PaintSectionShape(TCellPainter& p, Walk&& walk, int Depth) {
    // The walk runs twice: the walls are adjusted only after the whole shape is painted, so the
    // hook sees the finished cells. The walk must therefore give the same cells both times.
    walk([&](int i, int j) {
        const TRegionPoint r = p.SectionToRegion(i, j);
        p.PaintCellRun(r.x, r.y, r.z, Depth);
    });
    walk([&](int i, int j) {
        const TRegionPoint r = p.SectionToRegion(i, j);
        p.AdjustWallsAlongNormal(r.x, r.y, r.z, Depth);
    });
}

// Gives the condition to the section cells a walk gives.
template <class Walk>
void ConditionSectionShape(TCellPainter& p, Walk&& walk, int NumberCondition, int TypeCell) {
    walk([&](int i, int j) {
        const TRegionPoint r = p.SectionToRegion(i, j);
        p.SetCellCondition(r.x, r.y, r.z, NumberCondition, TypeCell);
    });
}

}  // namespace

void TCellPainter::CommitLine(int x1, int x2, int y1, int y2, int Depth) {
    // Emptying the journal first leaves it with the records of this shape alone.
    journal_.DisposeOperations();
    PaintSectionShape(*this, [&](auto&& f) { ForLineCells(x1, x2, y1, y2, f); }, Depth);
}

void TCellPainter::CommitLine3D(int x1, int x2, int y1, int y2, int z1, int z2) {
    journal_.DisposeOperations();
    const bool depthMode = ctx_.DepthMode;
    // Depth mode is forced on so that PaintItem paints just the cells of the line. In interval
    // mode each cell would otherwise be spread over the whole interval along the normal. The
    // former mode is put back afterwards.
    ctx_.DepthMode = true;
    ForLine3DCells({x1, y1, z1}, {x2, y2, z2}, [&](TRegionPoint p) { PaintCellRun(p.x, p.y, p.z, 1); });
    ctx_.DepthMode = depthMode;
}

void TCellPainter::CommitLine3DAcross(int i1, int i2, int j1, int j2) {
    // The line runs from the first layer to the last: in depth mode with section 5 and depth 4,
    // from layer 5 to layer 8. Both ends must be found before CommitLine3D, which changes
    // DepthMode while it draws.
    const TRegionPoint a = SectionToRegionNear(i1, j1), b = SectionToRegionFar(i2, j2);
    CommitLine3D(a.x, b.x, a.y, b.y, a.z, b.z);
}

void TCellPainter::CommitCircle(int cx, int px, int cy, int py, int Depth, bool Filled) {
    journal_.DisposeOperations();
    const int nx = NumX(), ny = NumY();
    PaintSectionShape(*this, [&](auto&& f) { ForCircleCells(cx, px, cy, py, Filled, nx, ny, f); }, Depth);
}

void TCellPainter::CommitRectangle(int x1, int x2, int y1, int y2, int Depth, bool Filled, TFillProgress* progress) {
    journal_.DisposeOperations();
    // Counted as long long, since the product of two sides can exceed an int. The corners may come
    // in either order: x from 3 to 1 is 3 columns.
    const long long total = static_cast<long long>(std::abs(x2 - x1) + 1) * (std::abs(y2 - y1) + 1);
    // Outlines and small rectangles run without progress; a null pointer switches off the reports
    // below.
    if (!(Filled && total > kProgressCells)) progress = nullptr;
    if (progress) progress->Frame();
    bool first = true;
    PaintSectionShape(
        *this,
        [&](auto&& f) {
            // The progress belongs to the painting pass only.
            TFillProgress* shown = first ? progress : nullptr;
            // PaintSectionShape calls this walk a second time for the walls. Clearing the flag on
            // the first call keeps the bar from starting over.
            first = false;
            ForRectangleCells(x1, x2, y1, y2, Filled, f, [&](long long done) {
                if (shown) shown->Progress(static_cast<Extended>(done) / total);
            });
        },
        Depth);
}

void TCellPainter::FillAll(TFillProgress* progress) { CommitRectangle(1, region_.Nx, 1, region_.Ny, 1, true, progress); }

void TCellPainter::CommitSphere(int cx, int px, int cy, int py, bool Filled) {
    journal_.DisposeOperations();
    const int R = ShapeRadius(cx, px, cy, py);
    // The ball's cells already extend in all three directions, so each is painted with depth 1. As
    // in PaintSectionShape, the walls wait for a second pass.
    const TRegionPoint c = SectionToRegion(cx, cy);
    ForBallCells(c, R, Filled, region_.Nx, region_.Ny, region_.Nz,
                 [&](TRegionPoint p) { PaintCellRun(p.x, p.y, p.z, 1); });
    ForBallCells(c, R, Filled, region_.Nx, region_.Ny, region_.Nz,
                 [&](TRegionPoint p) { AdjustWallsAlongNormal(p.x, p.y, p.z, 1); });
}

// Paints a filled disc parallel to the section on the given layer. Offsets that fall outside the
// section are skipped, so a disc near the edge is cut off: with u = 2, an offset of -3 gives
// column -1 and paints nothing.
void TCellPainter::PaintDisc(int u, int v, int layer, int R) {
    const int nx = NumX(), ny = NumY();
    ForDiscOffsets(R, true, [&](int l, int m) {
        const int i = u + l, j = v + m;
        if (i < 1 || i > nx || j < 1 || j > ny) return;
        const TRegionPoint p = SectionToRegion3D(i, j, layer);
        PaintCellRun(p.x, p.y, p.z, 1);
    });
}

void TCellPainter::CommitCone(int x1, int x2, int y1, int y2, int Radius1, int Radius2) {
    const TRegionPoint N = SectionToRegionNear(x1, y1);
    const TRegionPoint F = SectionToRegionFar(x2, y2);
    // Builds the cone as a stack of discs. At each position s between the near and far ends, both
    // the centre and the radius are interpolated: with radii 10 and 4, halfway along the disc has
    // radius 7.
    ForAxisLayers(N, F, [&](Extended s) {
        const TRegionPoint c = Lerp(N, F, s);
        const int R = Lerp(Radius1, Radius2, s);
        switch (ctx_.Section) {
            case kSectionX:
                PaintDisc(c.y, c.z, c.x, R);
                break;
            case kSectionY:
                PaintDisc(c.x, c.z, c.y, R);
                break;
            case kSectionZ:
                PaintDisc(c.x, c.y, c.z, R);
                break;
            default:
                break;
        }
    });
    ClearFullFlags();
}

// Gives the rectangles between the near and the far base, one per step, as column range, row range
// and layer. The bases may differ in size and place; taking minimum and maximum of their corners
// first pairs low corner with low corner.
void TCellPainter::PyramidLayers(int fx1, int fx2, int fy1, int fy2, int sx1, int sx2, int sy1, int sy2,
                                 const std::function<void(int, int, int, int, int)>& layer) const {
    const TRegionPoint P1 = SectionToRegionNear(std::min(fx1, fx2), std::min(fy1, fy2));
    const TRegionPoint P2 = SectionToRegionFar(std::min(sx1, sx2), std::min(sy1, sy2));
    const TRegionPoint P3 = SectionToRegionNear(std::max(fx1, fx2), std::max(fy1, fy2));
    const TRegionPoint P4 = SectionToRegionFar(std::max(sx1, sx2), std::max(sy1, sy2));
    const std::array<std::array<int, 2>, 6> ends{{{P1.x, P2.x}, {P1.y, P2.y}, {P1.z, P2.z},
                                                  {P3.x, P4.x}, {P3.y, P4.y}, {P3.z, P4.z}}};
    // The number of steps follows the coordinate that changes most, so none moves more than about
    // one cell per step and no gaps open. On a tie the first is kept, which gives the same count.
    std::size_t best = 0;
    for (std::size_t k = 1; k < ends.size(); ++k)
        if (std::abs(ends[k][1] - ends[k][0]) > std::abs(ends[best][1] - ends[best][0])) best = k;
    const int tmin = std::min(ends[best][0], ends[best][1]), tmax = std::max(ends[best][0], ends[best][1]);
    const auto middle = [](int a, int b) { return static_cast<int>(platform::Round((a + b) / 2.0)); };
    for (int t = tmin; t <= tmax; ++t) {
        // s runs from 0 at the near base to 1 at the far one, even if the leading coordinate
        // falls: for ends 3 and 7, t = 4 gives 0.25. When nothing changes there is one layer, and
        // s = 0 avoids dividing by zero.
        const Extended s = tmax > tmin ? static_cast<Extended>(t - tmin) / (tmax - tmin) : Extended{0};
        const TRegionPoint lo = Lerp(P1, P2, s), hi = Lerp(P3, P4, s);
        // Both corners share one layer at each base, so their middle is simply that layer. A layer
        // may come more than once: columns shrinking from 1..9 to 4..6 over 3 layers take 4 steps.
        switch (ctx_.Section) {
            case kSectionX:
                layer(lo.y, hi.y, lo.z, hi.z, middle(lo.x, hi.x));
                break;
            case kSectionY:
                layer(lo.x, hi.x, lo.z, hi.z, middle(lo.y, hi.y));
                break;
            case kSectionZ:
                layer(lo.x, hi.x, lo.y, hi.y, middle(lo.z, hi.z));
                break;
            default:
                break;
        }
    }
}

void TCellPainter::CommitPyramid(int fx1, int fx2, int fy1, int fy2, int sx1, int sx2, int sy1, int sy2, bool Full) {
    // Every cell of one layer's rectangle, columns outer.
    const auto forLayer = [this](int c1, int c2, int r1, int r2, int layer, auto&& f) {
        for (int i = std::min(c1, c2); i <= std::max(c1, c2); ++i)
            for (int j = std::min(r1, r2); j <= std::max(r1, r2); ++j) {
                const TRegionPoint p = SectionToRegion3D(i, j, layer);
                // The interpolated rectangles may reach outside the region, so this test guards
                // the Full flags and the painting alike.
                if (InRegion(p.x, p.y, p.z)) f(p);
            }
    };
    const auto layers = [&](auto&& f) {
        PyramidLayers(fx1, fx2, fy1, fy2, sx1, sx2, sy1, sy2,
                      [&](int c1, int c2, int r1, int r2, int layer) { forLayer(c1, c2, r1, r2, layer, f); });
    };
    if (Full) {
        layers([&](TRegionPoint p) { PaintCellRun(p.x, p.y, p.z, 1); });
        ClearFullFlags();
        return;
    }
    // The whole body is flagged before anything is painted. IsExposed looks at neighbours in
    // layers still to come, and an unflagged one would make an inner cell look like surface.
    layers([&](TRegionPoint p) { region_.Pole.Full(p.x, p.y, p.z) = true; });
    const TPaintItem* item = types_->Find(ctx_.Choice);
    PyramidLayers(fx1, fx2, fy1, fy2, sx1, sx2, sy1, sy2, [&](int c1, int c2, int r1, int r2, int layer) {
        PaintExposedLayer(item, [&](const std::function<void(TRegionPoint)>& f) { forLayer(c1, c2, r1, r2, layer, f); });
    });
    ClearFullFlags();
}

// A cell is exposed when a neighbour across one of its six faces is in the region but not in the
// body. The region's own edge does not count: a cell at x = 1 whose other neighbours are all full
// is inside. The bounds tests also keep the flag lookups in range.
bool TCellPainter::IsExposed(TRegionPoint p) const {
    const TEditPole& pole = region_.Pole;
    return (p.x >= 2 && !pole.Full(p.x - 1, p.y, p.z)) || (p.x + 1 <= region_.Nx && !pole.Full(p.x + 1, p.y, p.z)) ||
           (p.y >= 2 && !pole.Full(p.x, p.y - 1, p.z)) || (p.y + 1 <= region_.Ny && !pole.Full(p.x, p.y + 1, p.z)) ||
           (p.z >= 2 && !pole.Full(p.x, p.y, p.z - 1)) || (p.z + 1 <= region_.Nz && !pole.Full(p.x, p.y, p.z + 1));
}

void TCellPainter::PaintExposedLayer(const TPaintItem* item,
                                     const std::function<void(const std::function<void(TRegionPoint)>&)>& walk) {
    // The shell gets the chosen item first, then the second pass gives the inner cells InnerItem.
    // Exposure depends on the Full flags, which painting does not touch, so both passes agree on
    // which cell is which.
    walk([&](TRegionPoint p) {
        if (item && IsExposed(p)) PaintItem(*item, p.x, p.y, p.z, 1);
    });
    // A flag item changes flags only: the inside keeps its types.
    if (item && IsFlagItem(*item)) return;
    walk([&](TRegionPoint p) {
        if (!IsExposed(p)) PaintItem(InnerItem(), p.x, p.y, p.z, 1);
    });
}

// ---- Contour fills: depth first with an explicit stack, each cell once.

template <class Qualifies, class Act>
void TCellPainter::Walk2D(int i, int j, Qualifies&& qualifies, Act&& act) {
    const int nu = NumX(), nv = NumY();
    if (i < 1 || i > nu || j < 1 || j > nv) return;
    const TRegionPoint start = SectionCell(i, j);
    if (!InRegion(start.x, start.y, start.z)) return;
    // The visited table is what ends the walk. A fixed cell, or one passed over by a thinned fill,
    // keeps its type and would still qualify when met again.
    std::vector<std::uint8_t> visited(static_cast<std::size_t>(nu) * static_cast<std::size_t>(nv), 0);
    const auto mark = [&](int u, int v) { visited[static_cast<std::size_t>(v - 1) * nu + static_cast<std::size_t>(u - 1)] = 1; };
    const auto seen = [&](int u, int v) { return visited[static_cast<std::size_t>(v - 1) * nu + static_cast<std::size_t>(u - 1)] != 0; };
    static constexpr int du[4] = {1, 0, -1, 0};
    static constexpr int dv[4] = {0, 1, 0, -1};
    struct Frame {
        int u, v, next;
    };
    std::vector<Frame> stack;
    mark(i, j);
    act(start);
    stack.push_back({i, j, 0});
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next == 4) {
            stack.pop_back();
            continue;
        }
        const int u = f.u + du[f.next], v = f.v + dv[f.next];
        // Advanced before the push below, which may move the stack's storage and leave f dangling.
        // After that push f must not be used.
        ++f.next;
        if (u < 1 || u > nu || v < 1 || v > nv || seen(u, v)) continue;
        const TRegionPoint p = SectionCell(u, v);
        if (!InRegion(p.x, p.y, p.z) || !qualifies(p)) continue;
        // Marked before acting, as painting may change the very value that qualifies reads; the
        // cell has to count as seen whatever the action does.
        mark(u, v);
        act(p);
        stack.push_back({u, v, 0});
    }
}

template <class Qualifies, class Act>
void TCellPainter::Walk3D(TRegionPoint start, Qualifies&& qualifies, Act&& act) {
    // The same walk as Walk2D, but over the six face neighbours and the whole region rather than
    // one section.
    if (!InRegion(start.x, start.y, start.z)) return;
    const std::size_t nx = static_cast<std::size_t>(region_.Nx), ny = static_cast<std::size_t>(region_.Ny);
    std::vector<std::uint8_t> visited(nx * ny * static_cast<std::size_t>(region_.Nz), 0);
    const auto at = [&](const TRegionPoint& p) -> std::uint8_t& {
        // One byte per cell, x running fastest. With nx = 10 and ny = 20, the cell (3, 2, 1) has
        // index (0 * 20 + 1) * 10 + 2 = 12.
        return visited[(static_cast<std::size_t>(p.z - 1) * ny + static_cast<std::size_t>(p.y - 1)) * nx +
                       static_cast<std::size_t>(p.x - 1)];
    };
    static constexpr int d[6][3] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    struct Frame {
        TRegionPoint p;
        int next;
    };
    std::vector<Frame> stack;
    at(start) = 1;
    act(start);
    stack.push_back({start, 0});
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next == 6) {
            stack.pop_back();
            continue;
        }
        const TRegionPoint p{f.p.x + d[f.next][0], f.p.y + d[f.next][1], f.p.z + d[f.next][2]};
        ++f.next;
        if (!InRegion(p.x, p.y, p.z) || at(p) || !qualifies(p)) continue;
        at(p) = 1;
        act(p);
        stack.push_back({p, 0});
    }
}

void TCellPainter::FillTypeContour(int i, int j, bool threeD) {
    const TRegionPoint s = SectionToRegion(i, j);
    if (!InRegion(s.x, s.y, s.z)) return;
    // A copy, not a reference: the start cell is repainted first, and the fill must go on
    // comparing with its old type.
    const std::uint8_t a = region_.Pole.TypeCell(s.x, s.y, s.z);
    // Filling an area with the type it already has would change no type, so it ends here.
    if (types_->ComboBoxTypeCell(ctx_.Choice) == a) return;
    const auto qualifies = [&](TRegionPoint p) { return region_.Pole.TypeCell(p.x, p.y, p.z) == a; };
    if (threeD)
        Walk3D(s, qualifies, [&](TRegionPoint p) { PaintCellRun(p.x, p.y, p.z, 1); });
    else
        Walk2D(i, j, qualifies, [&](TRegionPoint p) { PaintCellRun(p.x, p.y, p.z, ctx_.Depth); });
}

void TCellPainter::FillFixedContour(int i, int j, bool threeD) {
    const TRegionPoint s = SectionToRegion(i, j);
    if (!InRegion(s.x, s.y, s.z)) return;
    // Spreads over cells whose fixed flag equals the start cell's, whatever their types. The value
    // is kept from before painting, since a fix or unfix item changes the flag on the way.
    const bool c = region_.Pole.fixed(s.x, s.y, s.z);
    const auto qualifies = [&](TRegionPoint p) { return region_.Pole.fixed(p.x, p.y, p.z) == c; };
    if (threeD)
        Walk3D(s, qualifies, [&](TRegionPoint p) { PaintCellRun(p.x, p.y, p.z, 1); });
    else
        Walk2D(i, j, qualifies, [&](TRegionPoint p) { PaintCellRun(p.x, p.y, p.z, ctx_.Depth); });
}

void TCellPainter::SetConditionFill(int i, int j, int NumberCondition, bool threeD) {
    const TRegionPoint s = SectionToRegion(i, j);
    if (!InRegion(s.x, s.y, s.z)) return;
    const std::uint8_t a = region_.Pole.TypeCell(s.x, s.y, s.z);
    const auto qualifies = [&](TRegionPoint p) {
        // Cells that already have the number stop the spread, just as another type does. The start
        // is exempt: clicking a cell that has it still fills neighbours that do not. Fixed cells
        // are passed through, but SetCellCondition leaves them unchanged.
        return region_.Pole.TypeCell(p.x, p.y, p.z) == a && region_.Pole.NumberCondition(p.x, p.y, p.z) != NumberCondition;
    };
    const auto act = [&](TRegionPoint p) { SetCellCondition(p.x, p.y, p.z, NumberCondition, a); };
    if (threeD)
        Walk3D(s, qualifies, act);
    else
        Walk2D(i, j, qualifies, act);
}

void TCellPainter::FillContour2D(int i, int j) { FillTypeContour(i, j, false); }
void TCellPainter::FillContour3D(int i, int j) { FillTypeContour(i, j, true); }
void TCellPainter::FillFixedContour2D(int i, int j) { FillFixedContour(i, j, false); }
void TCellPainter::FillFixedContour3D(int i, int j) { FillFixedContour(i, j, true); }
void TCellPainter::SetConditionFill2D(int i, int j, int NumberCondition) { SetConditionFill(i, j, NumberCondition, false); }
void TCellPainter::SetConditionFill3D(int i, int j, int NumberCondition) { SetConditionFill(i, j, NumberCondition, true); }

// ---- The pencil.

void TCellPainter::StartPenStroke(int i, int j) {
    journal_.DisposeOperations();
    stroke_.Start(i, j);
}

// Only collects the cells and adjusts the walls; the painting waits for CommitPenStroke. Repeated
// end points do no harm, since DistinctCells drops them.
void TCellPainter::AddPenLine(int x1, int x2, int y1, int y2, int Depth) {
    ForLineCells(x1, x2, y1, y2, [&](int i, int j) { stroke_.Add(i, j); });
    ForLineCells(x1, x2, y1, y2, [&](int i, int j) {
        const TRegionPoint r = SectionToRegion(i, j);
        AdjustWallsAlongNormal(r.x, r.y, r.z, Depth);
    });
}

TPenMove TCellPainter::PenMove(int i1, int j1, int i2, int j2, int Depth) {
    if (i1 == i2 && j1 == j2) return TPenMove::None;
    // A fast pointer skips cells, so a jump of two or more on either axis is joined by a line: (3,
    // 3) to (6, 4) gives a line, while the diagonal step to (4, 4) adds one cell.
    if (std::abs(i1 - i2) >= 2 || std::abs(j1 - j2) >= 2) {
        AddPenLine(i1, i2, j1, j2, Depth);
        return TPenMove::Line;
    }
    stroke_.Add(i2, j2);
    return TPenMove::Cell;
}

void TCellPainter::CommitPenStroke(int Depth) {
    // Each cell is painted once however often the pencil crossed it. Otherwise a thinned fill
    // would draw again at every crossing: at a share of 1/2, two visits would paint 3/4 of the
    // cells.
    for (const TSectionCell& c : stroke_.DistinctCells()) {
        const TRegionPoint r = SectionToRegion(c.x, c.y);
        PaintCellRun(r.x, r.y, r.z, Depth);
    }
    // The walls close behind the painted stroke too: the segments' own pass
    // saw the cells before they were painted.
    for (const TSectionCell& c : stroke_.DistinctCells()) {
        const TRegionPoint r = SectionToRegion(c.x, c.y);
        AdjustWallsAlongNormal(r.x, r.y, r.z, Depth);
    }
    // Cleared last, because both passes above read the stroke.
    stroke_.Clear();
}

// ---- Conditions by shape.

void TCellPainter::SetConditionPen(int NumberCondition, int TypeCell) {
    // Reads the collected stroke without emptying it. It has to run before CommitPenStroke, which
    // clears the cells.
    for (const TSectionCell& c : stroke_.DistinctCells()) {
        const TRegionPoint r = SectionToRegion(c.x, c.y);
        SetCellCondition(r.x, r.y, r.z, NumberCondition, TypeCell);
    }
}

void TCellPainter::SetConditionLine(int x1, int x2, int y1, int y2, int NumberCondition, int TypeCell) {
    journal_.DisposeOperations();
    ConditionSectionShape(*this, [&](auto&& f) { ForLineCells(x1, x2, y1, y2, f); }, NumberCondition, TypeCell);
}

// Covers whole columns from the bottom to the top of the section. Equal ends give one column as a
// line; ends 3 and 6 give the filled block of columns 3 to 6.
void TCellPainter::SetConditionVerticalLine(int x1, int x2, int NumberCondition, int TypeCell) {
    if (x1 == x2)
        SetConditionLine(x1, x2, 1, NumY(), NumberCondition, TypeCell);
    else
        SetConditionRectangle(x1, x2, 1, NumY(), NumberCondition, TypeCell, true);
}

void TCellPainter::SetConditionHorizontalLine(int y1, int y2, int NumberCondition, int TypeCell) {
    if (y1 == y2)
        SetConditionLine(1, NumX(), y1, y2, NumberCondition, TypeCell);
    else
        SetConditionRectangle(1, NumX(), y1, y2, NumberCondition, TypeCell, true);
}

void TCellPainter::SetConditionCircle(int x1, int x2, int y1, int y2, int NumberCondition, int TypeCell, bool Filled) {
    journal_.DisposeOperations();
    const int nx = NumX(), ny = NumY();
    ConditionSectionShape(*this, [&](auto&& f) { ForCircleCells(x1, x2, y1, y2, Filled, nx, ny, f); }, NumberCondition,
                          TypeCell);
}

void TCellPainter::SetConditionRectangle(int x1, int x2, int y1, int y2, int NumberCondition, int TypeCell,
                                         bool Filled) {
    journal_.DisposeOperations();
    ConditionSectionShape(*this, [&](auto&& f) { ForRectangleCells(x1, x2, y1, y2, Filled, f); }, NumberCondition,
                          TypeCell);
}

void TCellPainter::SetConditionSphere(int x1, int x2, int y1, int y2, int NumberCondition, int TypeCell, bool Filled) {
    journal_.DisposeOperations();
    // The first point is the centre and the second only sets the radius, as in CommitSphere.
    ForBallCells(SectionToRegion(x1, y1), ShapeRadius(x1, x2, y1, y2), Filled, region_.Nx, region_.Ny, region_.Nz,
                 [&](TRegionPoint p) { SetCellCondition(p.x, p.y, p.z, NumberCondition, TypeCell); });
}

void TCellPainter::SetConditionSelection(int x1, int x2, int y1, int y2, int NumberCondition, int TypeCell,
                                         bool OnlyMarked) {
    journal_.DisposeOperations();
    for (int u = std::min(x1, x2); u <= std::max(x1, x2); ++u)
        for (int v = std::min(y1, y2); v <= std::max(y1, y2); ++v) {
            const TRegionPoint r = SectionToRegion(u, v);
            // Each section cell stands for its run along the normal, so the tests below are made
            // for every cell of the run, not just for the one on the section.
            ForConditionCells(ctx_, r.x, r.y, r.z, ctx_.ConditionDepth, [&](int x, int y, int z) {
                // The region test comes first because the type lookup needs a valid cell; runs
                // near the edge can leave the region.
                if (!InRegion(x, y, z) || region_.Pole.TypeCell(x, y, z) != TypeCell) return;
                // The mark is read from where SetMark puts it: the cell itself in 3D marking,
                // otherwise the section's plane, where one mark selects the whole run.
                if (OnlyMarked && !(ctx_.Marking3D ? region_.Pole.marked(x, y, z) : PlaneMark(x, y, z))) return;
                SetCellConditionNumber(x, y, z, NumberCondition);
            });
        }
}

}  // namespace editor
