#pragma once
// The geometry editors' section picture: the automaton editor's picture
// (extraction, marking planes, the section line, axes, sketch, settings,
// most previews) painting what the geometry region holds: cell types with
// the flow of inlets and outlets, the values the conditions prescribe as a
// colour map or isolines, velocity arrows, the cells still missing a
// condition, and the interval previews. Whole pixels per cell only; the
// bitmap holds the part of the picture the view shows.
#include <array>
#include <cstdint>

#include "common/Constant.h"
#include "editor-geometry/region/EditorRegionCell.h"
#include "editor/render/EditGraphicModul.h"
#include "platform/Color.h"
#include "platform/Extended.h"

namespace editor_geometry {

using platform::TColor;

// How the colour map paints a cell type.
enum class TFillRule : std::uint8_t {
    ByValue,            // by its value, below and above the range the end colours
    WallByTemperature,  // by value in the temperature map when walls show it, else black
    White,
    Black,
};

// What the heat editor's pictures paint otherwise; everything else is the
// same code.
struct TPictureScheme {
    // Under the scalar, the vector and the cell-type pictures.
    TColor Background;
    // The cell-type picture and the picture of cells without a condition.
    std::array<TColor, 10> CellColors;
    // The cells the vector picture fills over a clear picture (types 0 and 3
    // stay white).
    std::array<TColor, 10> VectorFills;
    std::array<TFillRule, 10> FillRules;
    // Cells of this type outlined after the colour map (-1: none).
    int OutlinedType;
    TColor OutlinedColor;
    // Arrows on the inlets, outlets and inlet/outlets of the cell-type picture.
    bool CellTypeArrows;
    // A gas cell with a condition in the picture of all cells without one.
    TColor ConditionedGas;
};
const TPictureScheme& GasPictureScheme();

class TGraphSection : public editor::TGraphSection {
public:
    TGraphSection(solver::IGraphView& view, const TRegionCell& region);

    virtual const TPictureScheme& Scheme() const { return GasPictureScheme(); }

    // Whole pixels per cell: steps 1..25.
    void SetZoomStep(int step) override;

    // True extracts where needed and paints the visible part of the picture
    // into `b1`; false copies it again unless the view left what it holds.
    // A section number that is not a whole number raises
    // platform::ConvertError before anything changes.
    void DrawPicture(bool NewPicture) override;
    // The pixel of the picture at `b1`'s top left corner.
    int PictureLeft() const { return heldX_; }
    int PictureTop() const { return heldY_; }

    // ---- Painters
    void DrawVectors(int Colour, bool Clear) override;
    void DrawVectorArrow(const common::TVector& v, int X, int Y);
    void DrawAdditionalVectors(int Colour, bool Clear) override;
    void DrawAdditionalVectorArrow(const common::TVector& v, int X, int Y);
    void DrawScalarPole() override;
    void DrawColorFill() override;
    void DrawCellTypes() override;
    void DrawCellsWithoutCondition() override;
    TColor CellTypeColor(int type) const override;
    TColor OverlayColor() const override;
    // A square whose corners hold one value meets no level: the conditions
    // give whole patches of cells one value.
    void DrawCellIsolines(const std::array<Extended, 4>& Corners, const std::array<Extended, 4>& q,
                          Extended Step) override;
    // The steps the colour map paints: a step that is no positive number
    // gives one step over the range, and at most solver::kMaxScaleLevels.
    struct TColorSteps {
        int n;
        Extended step;
    };
    TColorSteps ColorMapSteps() const;

    // ---- Previews the automaton editor has not
    void DrawCoordinateLines(int x1, int y1, Extended dx, Extended dy, Extended dz) override;
    void DrawSetIntervalLines(int x1, int y1) override;
    void DrawSetIntervalLines1(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) override;
    void DrawSetIntervalLines2(int x1, int x2, int y1, int y2, int ax, int ay, Extended dx, Extended dy,
                               Extended dz) override;
    // The two texts of the cursor cross: along the picture's columns and rows.
    std::array<std::string, 2> CoordinateCaptions(int x1, int y1, Extended dx, Extended dy, Extended dz) const;

protected:
    bool CellDots() const override { return false; }
    // No averaging blocks here: only the projection.
    void FinishExtraction() override;
    int Zoom() const { return SecondCoeffitiont; }
    // Cell (i, j) in one colour, pen and brush.
    void FillCell(int i, int j, TColor c);
    // The grid lines over the section.
    void DrawGrid(TColor c);
    // Outline of cell (i, j), twice with the grid.
    void OutlineCell(int i, int j);
    // The fixed outlines, then the marked ones.
    void DrawFixedAndMarked();
    // The gas cells under a condition, outlined.
    void DrawConditionedGas();

private:
    // Interval previews: bands, arrows.
    void RowBand(int j, TColor c);
    void ColumnBand(int i, TColor c);
    void IntervalArrow(int x1, int x2, int y1, int y2, bool twoHeads);

    int heldX_ = 0;
    int heldY_ = 0;
};

}  // namespace editor_geometry
