#pragma once
// The marks both section pictures draw over their paint boxes while the user
// works with the mouse (cells, frames, lines, rulers, circles, cross-hairs,
// the axis triad) and the orientation sketch, as routines on a canvas. Cells
// are placed by a frame of real pixels per cell: the solver's whole zooms
// and the editors' fractions below one share one rule, each edge rounded
// once (halves to even), which at whole zooms is the exact product.
#include <QImage>

#include <string>

#include "platform/Color.h"
#include "platform/Extended.h"
#include "platform/qt/Canvas.h"
#include "solver/render/GraphicDraw.h"

namespace solver {

namespace overlay {
constexpr platform::TColor kRed = platform::RGBToColor(255, 0, 0);
constexpr platform::TColor kDarkGreen = platform::RGBToColor(0, 120, 0);
constexpr platform::TColor kGrey = platform::RGBToColor(100, 100, 100);
constexpr platform::TColor kLightYellow = platform::RGBToColor(255, 255, 166);
constexpr platform::TColor kLightRed = platform::RGBToColor(255, 100, 100);
constexpr platform::TColor kOrange = platform::RGBToColor(255, 150, 100);
constexpr platform::TColor kGreen = platform::RGBToColor(15, 200, 10);
constexpr platform::TColor kBlue = platform::RGBToColor(0, 0, 255);
}  // namespace overlay

// Paint-box edges of section cells, scrolled by (drawX, drawY) cells, H rows
// in the plane: cell (i, j) spans x from L(i) to R(i) and y from T(j) to B(j).
struct TCellFrame {
    Extended C;
    int drawX, drawY, H;
    int L(int i) const { return PixelOf((static_cast<Extended>(i) - 1 - drawX) * C); }
    int R(int i) const { return PixelOf((static_cast<Extended>(i) - drawX) * C); }
    int T(int j) const { return PixelOf(H * C - (static_cast<Extended>(j) + drawY) * C); }
    int B(int j) const { return PixelOf(H * C - (static_cast<Extended>(j) - 1 + drawY) * C); }
    int CentreX(int i) const { return PixelOf((i - 0.5 - drawX) * C); }
    int CentreY(int j) const { return PixelOf(H * C - (j - 0.5 + drawY) * C); }
    // The section's extent: columns 1..numX, rows 1..numY.
    int Left() const { return PixelOf(-drawX * C); }
    int Right(int numX) const { return PixelOf((static_cast<Extended>(numX) - drawX) * C); }
    int Bottom() const { return PixelOf(H * C - drawY * C); }
    int Top(int numY) const { return PixelOf(H * C - (static_cast<Extended>(numY) + drawY) * C); }
};

// The paint box's picture at w x h pixels (a new one black), so that the
// overlays draw where the window shows them.
void FitPaintBox(QImage& box, int w, int h);

// Lines and frames farther out than this lie beyond any section.
bool WithinReach(int a, int b);

// Cell (i, j) as a square in pen and brush.
void FillCellSquare(platform::TCanvas& cv, const TCellFrame& f, int i, int j);
// A cell of a mark: with `dot` the single pixel (R(i), T(j)) in the pen's
// colour, else its square.
void MarkCell(platform::TCanvas& cv, const TCellFrame& f, int i, int j, bool dot);
// The outline of a cell from its lower left corner, shifted by s pixels
// right and down.
void OutlineCell(platform::TCanvas& cv, const TCellFrame& f, int i, int j, int s);

// Dashed red frame: every second cell of each side and both its ends.
void DrawDashedFrame(platform::TCanvas& cv, const TCellFrame& f, int x1, int x2, int y1, int y2, bool dot);
// Cross-hair through a cell of the section (nothing outside it), twinned
// inside the cell with `gridLines` from 4 pixels per cell.
void DrawCrossHair(platform::TCanvas& cv, const TCellFrame& f, int x1, int y1, int numX, int numY, bool gridLines);
// The column or the row of a cell of the section marked by double red lines
// over the whole section; both leave the font at 8 points.
void DrawColumnMark(platform::TCanvas& cv, const TCellFrame& f, int x2, int y2, int numX, int numY);
void DrawRowMark(platform::TCanvas& cv, const TCellFrame& f, int x2, int y2, int numX, int numY);
// The red cells of the straight line between two cells; the length the line
// sections keep: its cell count, 0 for a single cell.
int DrawCellLine(platform::TCanvas& cv, const TCellFrame& f, int x1, int x2, int y1, int y2, bool dot);
// The line through two cells across a plane of numX x numY cells, each cell
// a double red outline. An end outside the plane or a single cell shows the
// segment alone and defines no line (length 0, the extremes 1000000 and 0).
struct TSectionLineExtent {
    int Length = 0;
    int MinCord = 1000000;
    int MaxCord = 0;
};
TSectionLineExtent DrawSectionLineCells(platform::TCanvas& cv, const TCellFrame& f, int x1, int x2, int y1, int y2,
                                        int numX, int numY);
// Ruler: both end cells outlined in dark green (twice with `gridLines`),
// a grey line between their centres; the brush is left light yellow.
void DrawRulerMarks(platform::TCanvas& cv, const TCellFrame& f, int x1, int x2, int y1, int y2, bool gridLines);
// Measuring frame from the top of row y1 to the bottom of row y2: red for
// the viewer, green for a zoom frame; twice with `gridLines`.
void DrawMeasureFrame(platform::TCanvas& cv, const TCellFrame& f, int x1, int x2, int y1, int y2, bool viewer,
                      bool gridLines);
// Frame one cell wide: four red bands.
void DrawBandFrame(platform::TCanvas& cv, const TCellFrame& f, int x1, int x2, int y1, int y2);
// Disc or ring of red cells about (x1, y1) through (x2, y2); only cells of
// the section (columns 1..numX, rows 1..numY) are drawn. Returns the radius
// in cells (rounded, halves to even).
long long DrawCircleCells(platform::TCanvas& cv, const TCellFrame& f, int x1, int x2, int y1, int y2, int numX,
                          int numY, bool full, bool dot);
// The circle radius of the circle tools: round(distance), capped far out.
long long CircleRadius(int x1, int x2, int y1, int y2);

// The two arrows of a plane section (8, 9 or 10) with their letters drawn in
// strokes, in the lower right corner of a W x H paint box: X red, Z blue,
// Y in `yColour`.
void DrawAxisTriad(platform::TCanvas& cv, int W, int H, int section, platform::TColor yColour);

// The oblique sketch of the region box in a 142 x 142 `b2` with the axis
// across the section (8, 9, 10) in red. The X axis ends at `xAxisEnd`, its
// letter at (xLetter, 100). The section plane is drawn when `planeShift` is
// set: moved by it from the box's back face (8), towards the viewer (9) or
// up from the bottom face (10).
void DrawOrientationSketch(QImage& b2, int section, int xAxisEnd, int xLetter, bool drawPlane, int planeShift);

// Size labels. Cell counts and grid steps along the two picture axes of a
// plane (8 YZ, 9 XZ, 10 XY), with the axis names.
struct TMeasure {
    int q, r;      // cells across and up, at least 1
    Extended h, v;  // steps across and up
    const char* across;
    const char* up;
    // A count of one cell measures nothing.
    Extended SpanAcross() const { return q == 1 ? 0 : q * h; }
    Extended SpanUp() const { return r == 1 ? 0 : r * v; }
};
TMeasure MeasureOf(int section, int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz);
// Number text of a label: the locale's separator in the solver, always a
// point in the editors.
using TLabelNumber = std::string (*)(Extended x, int decimals);
// "X: q   Y: r   L=... м" and "X: q   Y: r   S=... м2".
std::string LengthCaption(const TMeasure& m, TLabelNumber number);
std::string CountAreaCaption(const TMeasure& m, TLabelNumber number);
// Where a label of `chars` characters starts beside the centre (cx, cy) of
// the pointer cell (x2, y2) of a drag from (x1, y1), before any clamping.
struct TLabelPlace {
    int x, y;
};
TLabelPlace LabelPlace(int cx, int cy, int x1, int x2, int y1, int y2, int chars);
// The label's left edge kept on a picture `width` pixels wide: a label
// longer than the usual 120 pixels moves further left, so that it shows
// whole, a little clear of the right edge.
int LabelLeft(int x, int width, int textWidth);

}  // namespace solver
