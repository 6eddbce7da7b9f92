#pragma once
// The arithmetic of the mouse tools of the section picture: pixels to
// section cells, whole-cell steps of the dragging tools, the zoom about the
// pressed cell, paging through sections and the factors of the tools that
// adjust arrows and the colour scale. The window turns mouse events into
// these calls and applies what they return.
#include <string>

#include "platform/Extended.h"

namespace solver {

// Tool codes of the section picture (`TypeMouse`).
enum TMouseTool : int {
    ToolScanCell = 14,
    ToolPan = 15,
    ToolZoomDrag = 116,
    ToolPaging = 117,
    ToolZoomFrame = 118,
    ToolColumnSection = 119,
    ToolRowSection = 120,
    ToolPolyline = 121,
    ToolVectorLength = 125,
    ToolVectorFrequency = 126,
    ToolScaleBounds = 127,
    ToolScaleStep = 128,
    ToolLineGraph = 129,
    ToolSurfaceGraph = 130,
    ToolLengthFrequency = 226,
    ToolVectorPhase = 227,
    ToolVectorRegionMove = 228,
    ToolVectorLine = 240,
    ToolVectorRectangle = 241,
    ToolStretchScale = 242,
    ToolGraphRegionMove = 244,
    ToolProbe = 305,
    ToolProbeThree = 306,
    ToolProbeFour = 307,
    ToolProbeHistogram = 308,
    ToolProbePhase = 309,
    ToolSaveFrame = 310,
};

// The cursor a tool shows over the picture.
enum class TToolCursor { Default, SizeAll, Cross };
TToolCursor ToolCursor(int typeMouse);

// A cell of the section: column x, row y (rows count upward).
struct TSectionCell {
    int x = 0;
    int y = 0;
    bool operator==(const TSectionCell&) const = default;
};

// The picture's view: pixels per cell, scroll offsets in cells, the section's size.
struct TSectionView {
    int Coeffitiont = 1;
    int DrawX = 0;
    int DrawY = 0;
    int NumX = 0;
    int NumY = 0;
};

// The cell under paint-box pixel (X, Y); the top left pixel shows column
// DrawX + 1, row NumY - DrawY. Points outside the section give cells
// outside 1..NumX, 1..NumY.
TSectionCell PixelToCell(const TSectionView& v, int X, int Y);
// The same rule at any pixels per cell above 0 (the automaton editors zoom
// down to several cells per pixel); 0 or less counts as one.
TSectionCell PixelToCell(Extended zoom, int DrawX, int DrawY, int NumY, int X, int Y);
bool CellInSection(const TSectionView& v, TSectionCell c);
// The cell moved within the section (both corners of a release frame).
TSectionCell ClampCell(const TSectionView& v, TSectionCell c);

// The drag from the press point has covered at least one cell.
bool MovedOneCell(int X, int Y, int cordx, int cordy, Extended zoom);

// A whole-cell step along one axis: when the pointer is at least one cell
// from the reference point, the whole cells covered (signed: positive
// toward larger pixel coordinates) and the reference moved to the pointer,
// the part below one cell dropped. Otherwise 0 and the reference kept.
struct TCellStep {
    bool Handled = false;
    int Cells = 0;
};
TCellStep WholeCellStep(int pos, int& reference, Extended zoom);

// Panning: the offset after a step of `cells` (positive: the pointer moved
// right or down). Toward the section's start the offset moves only while it
// stays at 0 or above; toward its end it stops at the last cell
// (ClampOffset), so the picture never scrolls past the section.
int PanOffset(int offset, int cells, int count);
// The thinning phase (227): horizontally without a limit; vertically a step
// down (cells > 0) only while the phase stays at 0 or above.
int PhaseMoveX(int phase, int cells);
int PhaseMoveY(int phase, int cells);

// The zoom drag (116): one pixel per cell more for every 5 pixels up from
// the press point (cordx, cordy), within 1..kMaxZoom; the offsets put the
// pressed cell `press` under the press point again (as far as they stay
// within the section).
struct TZoomDrag {
    int Coeffitiont = 1;
    int DrawX = 0;
    int DrawY = 0;
};
TZoomDrag ZoomAboutCell(int Y, int cordx, int cordy, TSectionCell press, int coeffitiontOnDown, int numX, int numY);

// Paging through sections (117): recorded at the press, then one section
// number per move. Moving over 80 % of the paint box height runs through
// all sections; at either end the intercept is re-anchored so that the
// pages turn as soon as the pointer turns back.
struct TPaging {
    int Section_OnDown = 0;
    int Section_Max = 0;
    int Yr_OnDown = 0;
    int Yr_Max = 0;
    Extended Koef_MV = 0;
    Extended kfb_MV = 0;
};
TPaging StartPaging(int sectionOnDown, int sectionMax, int height, int Y);
int PageSection(TPaging& p, int height, int Y);

// The value tools: f = distance / K + 1 with K = MouseKalibr.
// GrowUp: above the press point (Y < cordy) the press value times f, below
// it divided by f. GrowDown the reverse. Level with the press point the
// press value.
Extended GrowUp(Extended onDown, int pos, int pressPos, Extended K);
Extended GrowDown(Extended onDown, int pos, int pressPos, Extended K);
// A thinning factor: GrowUp rounded, at least 1. For the horizontal factor
// pass X and cordx with the sign reversed (right of the press grows).
int ThinningByDrag(int onDown, int pos, int pressPos, Extended K);

// Colour scale bounds kept apart: the upper bound at least this margin
// above the lower one. An additive margin holds also at or below zero.
Extended ScaleMargin(Extended minValue, Extended maxValue);
// The upper bound dragged from its press value, kept above minValue.
Extended DragUpperBound(Extended maxOnDown, Extended minValue, int Y, int cordy, Extended K);
// The lower bound dragged from its press value, kept below maxValue.
Extended DragLowerBound(Extended minOnDown, Extended maxValue, int Y, int cordy, Extended K);

// The shift of the graph regions (244): columns to the right and rows
// upward, 0 for an axis moved less than one cell.
struct TRegionShift {
    bool Handled = false;
    int rx = 0;
    int ry = 0;
};
TRegionShift GraphRegionShift(int X, int Y, int& cordx, int& cordy, int zoom);

// The value readouts: integers in plain decimal; real values fixed with
// max(0, DecimalsForMagnitude - 1) decimals, at least two characters.
std::string ReadoutInteger(const std::string& caption, int value);
std::string ReadoutReal(const std::string& caption, Extended value);

}  // namespace solver
