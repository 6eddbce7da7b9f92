#pragma once
// The geometry editors' cell editing: the shared painting commands on the
// shown section, with this editor's cell-kind chooser, runs along the
// section normal, and the walls that keep the gas closed after every
// painted shape. No Qt.
#include "editor-geometry/region/EditorRegionCell.h"
#include "editor/control/Painting.h"

#include <string>

namespace editor_geometry {

using editor::TCellTypeTable;
using editor::TEditContext;
using editor::TOperations;
using editor::TRegionPoint;

// The chooser of the gas-dynamics editor: "Gas" first, the kind the
// hollow solids are filled with.
const TCellTypeTable& GeometryCellTypes();
// The heat variant's chooser, "Solid body" first: the same codes, so the
// walls (Adiabatic) close the solid body the same way.
const TCellTypeTable& HeatGeometryCellTypes();

// How two points of a circle tool give its centre and a rim cell
// (`TypeSetCircle`).
inline constexpr int kCircleFromCentre = 58;
inline constexpr int kCircleFromRim = 59;
inline constexpr int kCircleInscribed = 60;

// "Показать всю область": the whole pixels per cell at which a section of
// NumX × NumY cells fits a W × H picture, within 2..25.
int WholeRegionScale(int W, int H, int NumX, int NumY);

// Centre (cx, cy) and rim cell (rx, ry) of the circle inscribed in the
// square on the shorter side of the box from (x1, y1) to (x2, y2).
void GetInscribedCircle(int x1, int x2, int y1, int y2, int& cx, int& rx, int& cy, int& ry);

// The context's fill method stays 0 (solid): the geometry editors have no
// fill probability.
class TGeometryPainter : public editor::TSectionPainter {
public:
    // `innerText`: the chooser text the layer painters fill a solid's
    // inside with (none: the chooser's first kind).
    TGeometryPainter(TRegionCell& region, TOperations& journal, const TCellTypeTable& types = GeometryCellTypes(),
                     std::string innerText = {});
    const std::string& InnerPassText() const { return innerText_; }
    // The inner kind of the cones' and pyramids' shells too.
    const editor::TPaintItem& InnerItem() const override;

    // The chooser's code of the current choice (0 for a text it lacks).
    int GetComboBoxTypeCell() const { return CellTypes().ComboBoxTypeCell(Context().Choice); }

    // Walls: a gas cell on the outer face becomes wall, None cells beside
    // an inner gas cell become walls; then a wall or boundary cell with no
    // gas beside it inside the region becomes a None cell. No undo record,
    // fixed cells included, condition numbers kept.
    void AdjustWallsAtCell(int x, int y, int z);
    // The cells a painted run covered: `count` along the normal by depth,
    // the interval's cells by interval.
    void AdjustWallsAlongNormal(int x, int y, int z, int count) override;
    // Every cell, x outer, z inner; the caller redraws every section.
    void RemoveExtraCells();

    // A pencil jump of two cells or more: the segment joins the stroke and
    // its cells' walls are closed as they are now.
    void AddPenSegment(int i1, int i2, int j1, int j2, int count) { AddPenLine(i1, i2, j1, j2, count); }

    // Discs with centre (ci, cj) through (ri, rj) in depth `layer`.
    void PaintFilledCircle(int ci, int ri, int cj, int rj, int layer);
    // Flags the disc `shift` layers from `layer` along the normal as part
    // of a solid; a margin layer is allowed.
    void MarkCircleFull(int ci, int ri, int cj, int rj, int layer, int shift);
    // One layer of a solid flagged beforehand: its exposed cells get the
    // choice, the inner ones the inner-pass kind; the choice is shown again
    // after (the inner-pass kind when the chooser lacks it). A choice that
    // sets flags only leaves the inside's types alone.
    void PaintCircleShell(int ci, int ri, int cj, int rj, int layer);
    void PaintPyramidLayer(int p1, int p2, int q1, int q2, int layer);

    // Conditions along a column band, a row band and a circle.
    void SetConditionVerticalLine(int x1, int x2, int y1, int y2, int NumberCondition, int TypeCell);
    void SetConditionHorizontalLine(int x1, int x2, int y1, int y2, int NumberCondition, int TypeCell);
    void SetConditionCircle(int x1, int x2, int y1, int y2, int NumberCondition, int TypeCell,
                            bool FullCircle) override;

    int TypeSetCircle = kCircleFromCentre;

private:
    std::string innerText_;
    template <class F>
    void ForDiscCells(int ci, int ri, int cj, int rj, int layer, F&& f) const;
    void PaintShellLayer(const std::function<void(const std::function<void(TRegionPoint)>&)>& walk);
};

}  // namespace editor_geometry
