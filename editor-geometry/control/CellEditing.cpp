/*
 * Paints shapes on the shown section of a region and keeps the gas, or the solid body in the heat
 * variant, enclosed by walls. Shapes are walked in section coordinates, turned into region cells
 * and handed to the shared painter. For a hollow solid the cells are first flagged through
 * MarkCircleFull, then each layer is painted by PaintShellLayer, which relies on those flags to
 * tell exposed cells from inner ones. The wall pass changes cell types in place, so it has to
 * follow the painting it closes.
 */
#include "editor-geometry/control/CellEditing.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace editor_geometry {

using editor::TPaintItem;
using editor::TPaintKind;

const TCellTypeTable& GeometryCellTypes() {
    static const TCellTypeTable table{editor::WithFlagItems({{"Gas", TPaintKind::Type, editor::kGasCell},
                                                             {"Wall", TPaintKind::Type, editor::kWallCell},
                                                             {"None cell", TPaintKind::Type, editor::kNoneCell},
                                                             {"Inlet", TPaintKind::Type, editor::kInletCell},
                                                             {"Thermal wall", TPaintKind::Type, editor::kThermalWallCell},
                                                             {"Outlet", TPaintKind::Type, editor::kOutletCell},
                                                             {"Inlet/Outlet", TPaintKind::Type, editor::kInletOutletCell},
                                                             {"Opening", TPaintKind::Type, editor::kOpeningCell},
                                                             {"Porosity", TPaintKind::Type, editor::kPorosityCell}})};
    return table;
}

const TCellTypeTable& HeatGeometryCellTypes() {
    // Codes 0 and 1 have to stay the inner kind and its wall, because AdjustWallsAtCell compares
    // raw codes and never looks at the texts.
    static const TCellTypeTable table{editor::WithFlagItems({{"Solid body", TPaintKind::Type, 0},
                                                             {"Adiabatic", TPaintKind::Type, 1},
                                                             {"None cell", TPaintKind::Type, 3},
                                                             {"Heat flow", TPaintKind::Type, 4},
                                                             {"Temperature", TPaintKind::Type, 5},
                                                             {"Temp Alfa", TPaintKind::Type, 6},
                                                             {"Inlet/Outlet", TPaintKind::Type, 7},
                                                             {"Opening", TPaintKind::Type, 8},
                                                             {"Porosity", TPaintKind::Type, 9}})};
    return table;
}

void GetInscribedCircle(int x1, int x2, int y1, int y2, int& cx, int& rx, int& cy, int& ry) {
    const int e = x2 < x1 ? -1 : 1, f = y2 < y1 ? -1 : 1;
    // Half the shorter side, kept as a fraction until the sums are rounded. For (10, 10) to (20,
    // 16) it is 3, which gives centre (13, 13) and rim cell (16, 16).
    const Extended l = std::min(std::abs(x2 - x1), std::abs(y2 - y1)) / 2.0;
    const auto rnd = [](Extended v) { return static_cast<int>(platform::Round(v)); };
    cx = rnd(x1 + e * l);
    cy = rnd(y1 + f * l);
    rx = std::min(rnd(x1 + e * l + l), x2);
    ry = std::min(rnd(y1 + f * l + l), y2);
}

namespace {

// The geometry editors have no fill probability: nothing draws from it.
class TNoDraws : public editor::TRandomSource {
public:
    Extended Uniform() override { return 0; }
};

editor::TRandomSource& NoDraws() {
    // Static, so the reference given to the base painter stays valid for the whole run; the source
    // has no state, so painters can share it.
    static TNoDraws source;
    return source;
}

}  // namespace

int WholeRegionScale(int W, int H, int NumX, int NumY) {
    // An empty section counts as one cell to avoid dividing by zero. A picture of 800 × 600 with
    // 100 × 50 cells gives 8 and 12, so 8 is used; with 1000 cells across the quotient is 0, and
    // the lower limit of 2 makes the section wider than the picture.
    const int a = static_cast<int>(platform::Trunc(static_cast<Extended>(W) / std::max(1, NumX)));
    const int b = static_cast<int>(platform::Trunc(static_cast<Extended>(H) / std::max(1, NumY)));
    return std::clamp(std::min(a, b), 2, 25);
}

TGeometryPainter::TGeometryPainter(TRegionCell& region, TOperations& journal, const TCellTypeTable& types,
                                   std::string innerText)
    : TSectionPainter(region, journal, NoDraws()),
      innerText_(innerText.empty() ? types.EmptyItem().Text : std::move(innerText)) {
    SetCellTypes(types);
    depthRuns_ = true;
}

// Works in two steps on the same reference t, so the second step judges the type the first one has
// just written. A lone gas cell at x = 1 becomes wall in the first step and, having no gas
// neighbour, a None cell in the second.
void TGeometryPainter::AdjustWallsAtCell(int x, int y, int z) {
    if (!InRegion(x, y, z)) return;
    editor::TEditPole& pole = region_.Pole;
    // Without the third dimension z is neither a face nor a direction to look for neighbours in.
    const bool spatial = region_.TypeDimmensionTask == 2;
    const int nx = region_.Nx, ny = region_.Ny, nz = region_.Nz;
    std::uint8_t& t = pole.TypeCell(x, y, z);
    if (t == editor::kGasCell) {
        const bool face = x == 1 || x == nx || y == 1 || y == ny || (spatial && (z == 1 || z == nz));
        if (face) {
            t = editor::kWallCell;
        } else {
            // The cell is off every face here, so its neighbours lie inside the region and need no
            // range check. Only None cells change, which keeps inlets, outlets and other painted
            // kinds next to the gas.
            const auto close = [&](int a, int b, int c) {
                std::uint8_t& n = pole.TypeCell(a, b, c);
                if (n == editor::kNoneCell) n = editor::kWallCell;
            };
            close(x - 1, y, z);
            close(x + 1, y, z);
            close(x, y - 1, z);
            close(x, y + 1, z);
            if (spatial) {
                close(x, y, z - 1);
                close(x, y, z + 1);
            }
        }
    }
    // Inner gas and None cells leave here; walls and codes from kInletCell up go on to the
    // neighbour test.
    if (t != editor::kWallCell && t < editor::kInletCell) return;
    const auto gas = [&](int a, int b, int c) { return pole.TypeCell(a, b, c) == editor::kGasCell; };
    // Each range test comes before its read, so margin cells are not consulted. Diagonal
    // neighbours do not count: a corner wall that touches gas only diagonally is dropped.
    const bool beside = (x >= 2 && gas(x - 1, y, z)) || (x < nx && gas(x + 1, y, z)) || (y >= 2 && gas(x, y - 1, z)) ||
                        (y < ny && gas(x, y + 1, z)) ||
                        (spatial && ((z >= 2 && gas(x, y, z - 1)) || (z < nz && gas(x, y, z + 1))));
    if (!beside) t = editor::kNoneCell;
}

void TGeometryPainter::AdjustWallsAlongNormal(int x, int y, int z, int count) {
    const TEditContext& c = Context();
    if (!c.DepthMode && c.TypeMouse != editor::kToolSelection) {
        // The walls close where the interval was painted, not along the
        // depth count from the shown layer.
        if (c.IntervalBoundary1 <= 0) return;
        // Here count is ignored and k replaces the coordinate along the normal: on a Z section the
        // interval 3 to 5 at (10, 4) adjusts (10, 4, 3), (10, 4, 4) and (10, 4, 5). Cells outside
        // the region are skipped by AdjustWallsAtCell.
        for (int k = c.IntervalBoundary1; k <= c.IntervalBoundary2; ++k) {
            if (c.Section == editor::kSectionX) AdjustWallsAtCell(k, y, z);
            if (c.Section == editor::kSectionY) AdjustWallsAtCell(x, k, z);
            if (c.Section == editor::kSectionZ) AdjustWallsAtCell(x, y, k);
        }
        return;
    }
    // A single cell needs no direction, so it is handled before the section is checked.
    if (count <= 1) {
        AdjustWallsAtCell(x, y, z);
        return;
    }
    if (Context().Section < editor::kSectionX || Context().Section > editor::kSectionZ) return;
    for (int k = 0; k < count; ++k) {
        const TRegionPoint p = AlongNormal(x, y, z, k);
        AdjustWallsAtCell(p.x, p.y, p.z);
    }
}

void TGeometryPainter::RemoveExtraCells() {
    // One pass in place: each visit sees what earlier visits changed, so the loop order is part of
    // the result.
    for (int x = 1; x <= region_.Nx; ++x)
        for (int y = 1; y <= region_.Ny; ++y)
            for (int z = 1; z <= region_.Nz; ++z) AdjustWallsAtCell(x, y, z);
}

template <class F>
void TGeometryPainter::ForDiscCells(int ci, int ri, int cj, int rj, int layer, F&& f) const {
    // The points are passed on without a region check, so each caller filters them by its own
    // rule.
    editor::ForCircleCells(ci, ri, cj, rj, true, NumX(), NumY(), [&](int i, int j) { f(SectionToRegion3D(i, j, layer)); });
}

void TGeometryPainter::PaintFilledCircle(int ci, int ri, int cj, int rj, int layer) {
    PaintDisc(ci, cj, layer, editor::ShapeRadius(ci, ri, cj, rj));
}

void TGeometryPainter::MarkCircleFull(int ci, int ri, int cj, int rj, int layer, int shift) {
    ForDiscCells(ci, ri, cj, rj, layer, [&](TRegionPoint p) {
        const TRegionPoint q = shift == 0 ? p : AlongNormal(p.x, p.y, p.z, shift);
        // Contains is the test here instead of InRegion so that margin layers can be flagged too;
        // the point (0, 0, 0) is left out in any case.
        if (region_.Pole.Contains(q.x, q.y, q.z) && (q.x || q.y || q.z)) region_.Pole.Full(q.x, q.y, q.z) = true;
    });
}

const TPaintItem& TGeometryPainter::InnerItem() const {
    // Looked up on each call, and a text missing from the table falls back to the empty item, so
    // the returned reference is always valid.
    const TPaintItem* inner = CellTypes().Find(innerText_);
    return inner ? *inner : CellTypes().EmptyItem();
}

// The walk argument is the shape: it calls the function it is given once for each cell it covers.
// This lets discs and rectangles share the filtering, the painting and the restoring of the
// choice.
void TGeometryPainter::PaintShellLayer(const std::function<void(const std::function<void(TRegionPoint)>&)>& walk) {
    // A choice the chooser lacks counts as the inner kind, and is shown so.
    const TPaintItem* item = CellTypes().Find(Context().Choice);
    if (!item) item = &InnerItem();
    PaintExposedLayer(item, [&](const std::function<void(TRegionPoint)>& f) {
        walk([&](TRegionPoint p) {
            if (InRegion(p.x, p.y, p.z)) f(p);
        });
    });
    // The context is copied after the painting, so only Choice is replaced and the other fields
    // stay as the painting left them.
    TEditContext shown = Context();
    shown.Choice = item->Text;
    Begin(shown);
}

void TGeometryPainter::PaintCircleShell(int ci, int ri, int cj, int rj, int layer) {
    PaintShellLayer([&](const std::function<void(TRegionPoint)>& f) { ForDiscCells(ci, ri, cj, rj, layer, f); });
}

void TGeometryPainter::PaintPyramidLayer(int p1, int p2, int q1, int q2, int layer) {
    PaintShellLayer([&](const std::function<void(TRegionPoint)>& f) {
        // The corners may come in either order, and both ends are included: p1 = 7 and p2 = 3
        // walks 3 to 7.
        for (int p = std::min(p1, p2); p <= std::max(p1, p2); ++p)
            for (int q = std::min(q1, q2); q <= std::max(q1, q2); ++q) f(SectionToRegion3D(p, q, layer));
    });
}

// Only the x pair is passed on; the y pair is accepted but has no effect on the band. The
// horizontal version does the reverse.
void TGeometryPainter::SetConditionVerticalLine(int x1, int x2, int, int, int NumberCondition, int TypeCell) {
    TSectionPainter::SetConditionVerticalLine(x1, x2, NumberCondition, TypeCell);
}

void TGeometryPainter::SetConditionHorizontalLine(int, int, int y1, int y2, int NumberCondition, int TypeCell) {
    TSectionPainter::SetConditionHorizontalLine(y1, y2, NumberCondition, TypeCell);
}

void TGeometryPainter::SetConditionCircle(int x1, int x2, int y1, int y2, int NumberCondition, int TypeCell,
                                          bool FullCircle) {
    // The two points are taken as centre and rim unless the mode says otherwise. With
    // kCircleFromRim, (5, 5) and (9, 5) give centre (9, 5) and rim (5, 5).
    int cx = x1, rx = x2, cy = y1, ry = y2;
    if (TypeSetCircle == kCircleFromRim) {
        std::swap(cx, rx);
        std::swap(cy, ry);
    } else if (TypeSetCircle == kCircleInscribed) {
        GetInscribedCircle(x1, x2, y1, y2, cx, rx, cy, ry);
    }
    // The base class is named explicitly because this method overrides it; a plain call would come
    // back here without end.
    TSectionPainter::SetConditionCircle(cx, rx, cy, ry, NumberCondition, TypeCell, FullCircle);
}

}  // namespace editor_geometry
