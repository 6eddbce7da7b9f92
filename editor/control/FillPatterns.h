#pragma once
// The regular fill patterns of a dragged rectangle: squares, rectangles,
// both staggered, diagonal strokes, zigzag strokes and discs. The cells of a
// pattern are computed once, in the order they are painted, so the region
// and the dialog's preview draw the same cells. No Qt.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/control/Painting.h"

namespace editor {

// The pattern list's items, in order.
enum class TFillPattern {
    Squares = 0,
    Rectangles,
    StaggeredSquares,
    StaggeredRectangles,
    Lines1,
    Lines2,
    Discs,
};
inline constexpr int kFillPatternCount = 7;

// The four numbers of the dialog (E1 .. E4); which of them a pattern reads
// is the dialog's table.
struct TPatternParameters {
    int E1 = 8, E2 = 2, E3 = 8, E4 = 2;
};

// Names of the pattern list, and the label of each used parameter (empty
// when the pattern does not read it).
const std::vector<std::string>& FillPatternNames();
std::string PatternParameterLabel(TFillPattern pattern, int parameter /*1..4*/);

// A period (or stroke length) below 1 would divide by zero or paint
// nothing: the message naming the field, or nothing when all are usable.
std::optional<std::string> PatternParametersError(TFillPattern pattern, const TPatternParameters& p);

// The cells (x, y) the pattern paints in the rectangle with corners (xl, yl)
// and (x2, y2), in either order, in painting order. Parameters refused by
// PatternParametersError give no cells.
std::vector<std::pair<int, int>> PatternCells(TFillPattern pattern, int xl, int yl, int x2, int y2,
                                              const TPatternParameters& p);

// Paints the pattern at z = 1 with the painter's current choice: each cell
// by PaintCellRun with depth 1 under the selection tool, its records added to
// the journal (the journal is not emptied).
void PaintPattern(TCellPainter& painter, TFillPattern pattern, int xl, int yl, int x2, int y2,
                  const TPatternParameters& p);

}  // namespace editor
