#pragma once
// Operations on a selected rectangle of the section, carried through the
// editing depth or the interval along the section's normal: replacing one
// cell type by another, fixing the cells of a type and marking the boundary
// cells (the type dialogs' names are SelectionTypes.h). No Qt.
#include <string>

#include "editor/control/Painting.h"

namespace editor {

// The candidate cells of a selection: for each section cell (columns
// x1..x2, rows y1..y2 in either order) the region cell and, with depth
// editing, the `Depth` cells from it along the normal (one below 2), or
// without it the interval run; cells outside the grid are skipped. `f` gets
// the cell and its index t along the run (0 first).
template <class F>
void ForSelectionCells(const TCellPainter& painter, int x1, int x2, int y1, int y2, F&& f);

// The cells of type TypeFrom (only the marked ones with OnlyMarked) get the
// type of the item `TypeTo` through PaintCellRun, as one undo step: the
// journal is emptied first, fixed cells keep their type, the fill method
// applies. The painter's context is left as it was.
void ReplaceCellTypeInSelection(TCellPainter& painter, int x1, int x2, int y1, int y2, int TypeFrom,
                                const std::string& TypeTo, bool OnlyMarked);
// Fixes the cells of TypeCell; the journal is emptied, nothing recorded.
void SetChoiseRectangleFixCells(TCellPainter& painter, TRegionBase& region, int x1, int x2, int y1, int y2,
                                int TypeCell);
// Marks the cells of a type other than 0 and 3: each cell with Marking3D,
// else the plane entry of the first cell of each run (the interval's first
// layer) when that cell is one. The journal stays as it was.
void SetChoiseRectangleMarkBoundaries(TCellPainter& painter, const TRegionBase& region, int x1, int x2, int y1,
                                      int y2);

// ---------------------------------------------------------------- template

template <class F>
void ForSelectionCells(const TCellPainter& painter, int x1, int x2, int y1, int y2, F&& f) {
    const TEditContext& c = painter.Context();
    const auto along = [&](TRegionPoint r, int k) {
        if (c.Section == kSectionX) r.x = k;
        if (c.Section == kSectionY) r.y = k;
        if (c.Section == kSectionZ) r.z = k;
        return r;
    };
    const auto normal = [&](TRegionPoint r) {
        return c.Section == kSectionX ? r.x : c.Section == kSectionY ? r.y : r.z;
    };
    for (int u = std::min(x1, x2); u <= std::max(x1, x2); ++u)
        for (int v = std::min(y1, y2); v <= std::max(y1, y2); ++v) {
            const TRegionPoint r = painter.SectionToRegion(u, v);
            if (c.DepthMode) {
                const int D = c.Depth < 2 ? 1 : c.Depth;
                for (int t = 0; t < D; ++t) {
                    const TRegionPoint q = along(r, normal(r) + t);
                    if (painter.InRegion(q.x, q.y, q.z)) f(q, t);
                }
            } else if (c.IntervalBoundary1 > 0) {
                for (int k = c.IntervalBoundary1; k <= c.IntervalBoundary2; ++k) {
                    const TRegionPoint q = along(r, k);
                    if (painter.InRegion(q.x, q.y, q.z)) f(q, k - c.IntervalBoundary1);
                }
            }
        }
}

}  // namespace editor
