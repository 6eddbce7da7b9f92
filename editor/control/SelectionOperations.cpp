/*
 * Repaints, fixes or marks the cells under a selected section rectangle. ForSelectionCells takes
 * the section and the depth or interval from the painter's current context, so that must be set
 * before the walk. Replacing and fixing empty the journal first; marking leaves it alone.
 */
#include "editor/control/SelectionOperations.h"

#include <algorithm>

namespace editor {

void ReplaceCellTypeInSelection(TCellPainter& painter, int x1, int x2, int y1, int y2, int TypeFrom,
                                const std::string& TypeTo, bool OnlyMarked) {
    const TEditContext kept = painter.Context();
    TEditContext ctx = kept;
    ctx.Choice = TypeTo;
    ctx.TypeMouse = kToolSelection;
    painter.Begin(ctx);
    painter.Journal().DisposeOperations();
    // The candidates are listed first: a repainted cell must not be met again.
    std::vector<TRegionPoint> cells;
    const TRegionBase& region = painter.Region();
    ForSelectionCells(painter, x1, x2, y1, y2, [&](TRegionPoint q, int) {
        if (region.Pole.TypeCell(q.x, q.y, q.z) != TypeFrom) return;
        if (OnlyMarked && !(ctx.Marking3D ? region.Pole.marked(q.x, q.y, q.z) : painter.PlaneMark(q.x, q.y, q.z)))
            return;
        cells.push_back(q);
    });
    // With depth editing the list already holds the cells along the normal, up to three per
    // section cell for a depth of 3, so each is painted with depth 1.
    for (const TRegionPoint& q : cells) painter.PaintCellRun(q.x, q.y, q.z, 1);
    painter.Begin(kept);
}

void SetChoiseRectangleFixCells(TCellPainter& painter, TRegionBase& region, int x1, int x2, int y1, int y2,
                                int TypeCell) {
    painter.Journal().DisposeOperations();
    ForSelectionCells(painter, x1, x2, y1, y2, [&](TRegionPoint q, int) {
        if (region.Pole.TypeCell(q.x, q.y, q.z) == TypeCell) region.Pole.fixed(q.x, q.y, q.z) = true;
    });
}

void SetChoiseRectangleMarkBoundaries(TCellPainter& painter, const TRegionBase& region, int x1, int x2, int y1,
                                      int y2) {
    const bool cells = painter.Context().Marking3D;
    ForSelectionCells(painter, x1, x2, y1, y2, [&](TRegionPoint q, int t) {
        const int type = region.Pole.TypeCell(q.x, q.y, q.z);
        if (type == kGasCell || type == kNoneCell) return;
        // A plane keeps one entry per in-plane position, so only the run's first cell may set it;
        // a cell at t 2 is marked only with Marking3D.
        if (cells || t == 0) painter.SetMark(q.x, q.y, q.z, true);
    });
}

}  // namespace editor
