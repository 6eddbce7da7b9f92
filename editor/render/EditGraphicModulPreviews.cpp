// The tool previews over the section picture: cells, frames, bands, lines,
// circles, rulers and the cursor cross-hair, with their size labels. They
// draw on `PaintBox` only, so the next copy of `b1` wipes them.
#include <algorithm>
#include <cstdlib>

#include "editor/render/EditGraphicModul.h"
#include "platform/Numbers.h"
#include "solver/render/GraphicDraw.h"

namespace editor {

using namespace solver::overlay;
using solver::TCellFrame;

namespace {
// Three decimals with a point whatever the locale, at least two characters.
std::string PointNumber(Extended x, int decimals) {
    std::string s = platform::FormatFixed(x, decimals);
    // The size test also guards the unsigned subtraction, which would wrap round for longer
    // strings. With no decimals, 5 becomes a space and 5.
    if (s.size() < 2) s.insert(0, 2 - s.size(), ' ');
    return s;
}
}  // namespace

// The row count is needed to turn the upward row numbers into downward canvas coordinates. The
// axis sections take it from the grid axis that points up in them; the rest use the picture's own
// NumY.
int TGraphSection::PreviewRows() const {
    switch (Section) {
        case 8:
        case 9:
            return Region().Nz;
        case 10:
            return Region().Ny;
        default:
            return NumY;
    }
}

// Screen coordinates include the picture's offset DrawX, DrawY, unlike the frame used for drawing
// into the picture, which starts at 0, 0. It is built anew on each call, so a change of scale or
// offset takes effect at once.
TCellFrame TGraphSection::PreviewFrame() const { return {Coeffitiont, DrawX, DrawY, PreviewRows()}; }

// ---------------------------------------------------------------- labels

std::string TGraphSection::RectangleCaption(int x1, int x2, int y1, int y2, Extended dx, Extended dy,
                                            Extended dz) const {
    const solver::TMeasure m = solver::MeasureOf(Section, x1, x2, y1, y2, dx, dy, dz);
    // The axis names follow the cut: section 8 shows y across and z up, section 9 x and z, section
    // 10 x and y.
    const char* across = Section == 8 ? "Ly: " : "Lx: ";
    const char* up = Section == 10 ? "   Ly: " : "   Lz: ";
    return across + PointNumber(m.h * m.q, 3) + " м" + up + PointNumber(m.v * m.r, 3) + " м" + "   S=" +
           PointNumber(m.SpanUp() * m.SpanAcross(), 3) + " м2";
}

std::string TGraphSection::LineCaption(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) const {
    // PointNumber is handed over as the formatter, so lengths look the same here as in the other
    // captions.
    return solver::LengthCaption(solver::MeasureOf(Section, x1, x2, y1, y2, dx, dy, dz), PointNumber);
}

std::string TGraphSection::CountAreaCaption(int x1, int x2, int y1, int y2, Extended dx, Extended dy,
                                            Extended dz) const {
    return solver::CountAreaCaption(solver::MeasureOf(Section, x1, x2, y1, y2, dx, dy, dz), PointNumber);
}

std::string TGraphSection::RadiusCaption(int x1, int x2, int y1, int y2, Extended dx, Extended dy,
                                         Extended dz) const {
    const solver::TMeasure m = solver::MeasureOf(Section, x1, x2, y1, y2, dx, dy, dz);
    // The radius is the diagonal of the two spans: spans of 3 and 4 give R=5.000.
    const Extended a = m.SpanAcross(), b = m.SpanUp();
    return "R=" + PointNumber(std::sqrt(a * a + b * b), 3) + " м";
}

// Places the text by the end cell (x2, y2) and then pushes it back inside the paint box. It sets
// only the font colour; the font size, pen and brush are whatever the caller left on the canvas,
// so they must be set before the call.
void TGraphSection::WriteLabel(int x1, int x2, int y1, int y2, const std::string& text) {
    platform::TCanvas& cv = Screen();
    const TCellFrame f = PreviewFrame();
    // Characters are counted rather than bytes, since a Cyrillic letter takes two bytes in UTF-8
    // and would make the text seem longer than it is.
    const solver::TLabelPlace at =
        solver::LabelPlace(f.CentreX(x2), f.CentreY(y2), x1, x2, y1, y2, solver::CharCount(text));
    const int x = solver::LabelLeft(at.x, View().PaintBoxWidth(), cv.TextWidth(text));
    // Keeps 15 pixels for the text line: in a box 400 high, 395 becomes 385 and -10 becomes 0.
    const int y = std::min(std::max(at.y, 0), View().PaintBoxHeight() - 15);
    cv.FontColor = platform::clBlack;
    cv.TextOut(x, y, text);
}

// ---------------------------------------------------------------- previews

void TGraphSection::DrawCell(int x, int y) {
    platform::TCanvas& cv = Screen();
    cv.SetColors(kRed, kRed);
    solver::FillCellSquare(cv, PreviewFrame(), x, y);
}

void TGraphSection::DrawPoint(int x, int y) { DrawCell(x, y); }

void TGraphSection::DrawPointText(int x, int y, const std::string& s) {
    platform::TCanvas& cv = Screen();
    cv.SetColors(platform::clBlack, platform::clWhite);
    cv.FontSize = 6;
    cv.FontColor = platform::clBlack;
    const TCellFrame f = PreviewFrame();
    // The text starts at the cell's corner, on its right edge, so it stays beside the cell rather
    // than covering it.
    cv.TextOut(f.R(x), f.B(y), s);
}

void TGraphSection::DrawChoiseRectangle(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) {
    platform::TCanvas& cv = Screen();
    solver::DrawDashedFrame(cv, PreviewFrame(), x1, x2, y1, y2, CellDots());
    if (!SizeText) return;
    // The colours are set after the frame is drawn, as the label needs its own pair.
    cv.SetColors(kGrey, kLightYellow);
    WriteLabel(x1, x2, y1, y2, RectangleCaption(x1, x2, y1, y2, dx, dy, dz));
}

void TGraphSection::DrawRectangle(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) {
    // Coordinates out of reach are refused before anything is drawn, label included.
    if (!solver::WithinReach(x1, x2) || !solver::WithinReach(y1, y2)) return;
    platform::TCanvas& cv = Screen();
    const TCellFrame f = PreviewFrame();
    if (!CellDots()) {
        solver::DrawBandFrame(cv, f, x1, x2, y1, y2);
    } else {
        cv.SetColors(kRed, kRed);
        // The same edge is taken from both end cells, so the outline is x2 - x1 cells wide, not
        // one more, and collapses to a line when the two columns are equal.
        cv.Polyline({{f.R(x1), f.T(y1)}, {f.R(x1), f.T(y2)}, {f.R(x2), f.T(y2)}, {f.R(x2), f.T(y1)}, {f.R(x1), f.T(y1)}});
    }
    if (!SizeText) return;
    cv.SetColors(kGrey, kLightYellow);
    WriteLabel(x1, x2, y1, y2, RectangleCaption(x1, x2, y1, y2, dx, dy, dz));
}

// Ordering the ends lets the drag run in any direction, and both end cells are included: x1 = 5
// and x2 = 2 fill the four columns 2 to 5.
void TGraphSection::DrawFullRectangle(int x1, int x2, int y1, int y2) {
    platform::TCanvas& cv = Screen();
    const TCellFrame f = PreviewFrame();
    cv.SetColors(kRed, kRed);
    cv.Rectangle(f.L(std::min(x1, x2)), f.B(std::min(y1, y2)), f.R(std::max(x1, x2)), f.T(std::max(y1, y2)));
}

void TGraphSection::DrawCircle(int x1, int x2, int y1, int y2, bool FullCircle, Extended dx, Extended dy,
                               Extended dz) {
    platform::TCanvas& cv = Screen();
    // The cells the circle tool paints: columns 1..NumX, rows 1..NumY.
    const long long radius =
        solver::DrawCircleCells(cv, PreviewFrame(), x1, x2, y1, y2, NumX, NumY, FullCircle, CellDots());
    if (!SizeText) return;
    // The radius ends in the last inside cell towards the pointer: the
    // pointer's column (row) holds inside cells exactly when it lies closer
    // to the centre than the radius, offset (f, 0) being inside then.
    const bool column = !FullCircle && std::llabs(static_cast<long long>(x2) - x1) < radius;
    // Widened to 64 bits before subtracting, so distant coordinates cannot overflow. With the
    // centre at 10 and radius 5, a pointer at 13 counts as inside, one at 16 does not.
    const bool row = !FullCircle && std::llabs(static_cast<long long>(y2) - y1) < radius;
    // Without a hit the end moves one cell back towards the centre: from centre 10, a pointer at
    // 16 gives 15 and one at 4 gives 5. An end level with the centre stays. For FullCircle both
    // hits are false, so each axis that differs steps back.
    const auto end = [](int to, int from, bool hit) { return hit || to == from ? to : to < from ? to + 1 : to - 1; };
    DrawRadiusLine(x1, end(x2, x1, column), y1, end(y2, y1, row), dx, dy, dz);
}

// Also closes DrawCircle, which passes the shortened ends. It does not look at SizeText itself, so
// a direct call writes the label in any case.
void TGraphSection::DrawRadiusLine(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) {
    platform::TCanvas& cv = Screen();
    solver::DrawRulerMarks(cv, PreviewFrame(), x1, x2, y1, y2, GridLines);
    cv.FontSize = 8;
    WriteLabel(x1, x2, y1, y2, RadiusCaption(x1, x2, y1, y2, dx, dy, dz));
}

void TGraphSection::DrawLine(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) {
    if (!solver::WithinReach(x1, x2) || !solver::WithinReach(y1, y2)) return;
    platform::TCanvas& cv = Screen();
    // The length is stored before the SizeText test, so it is kept up to date with labels off; a
    // line refused above leaves the former value.
    LengthCoordDifSection = solver::DrawCellLine(cv, PreviewFrame(), x1, x2, y1, y2, CellDots());
    if (!SizeText) return;
    cv.FontSize = 8;
    cv.SetColors(platform::clBlack, kLightYellow);
    WriteLabel(x1, x2, y1, y2, LineCaption(x1, x2, y1, y2, dx, dy, dz));
}

// Only the column is marked: the three sizes are ignored and no label is written.
void TGraphSection::DrawVerticalLine(int x2, int y2, Extended, Extended, Extended) {
    solver::DrawColumnMark(Screen(), PreviewFrame(), x2, y2, NumX, NumY);
}

void TGraphSection::DrawHorisontalLine(int x2, int y2, Extended, Extended, Extended) {
    solver::DrawRowMark(Screen(), PreviewFrame(), x2, y2, NumX, NumY);
}

void TGraphSection::DrawBoundaryVerticalLine(int x2, int y2, Extended, Extended, Extended) {
    // A pointer above or below the picture draws nothing, but one beyond the left or right edge is
    // accepted. An empty picture must leave here, because std::clamp is undefined when its upper
    // bound is below the lower one.
    if (y2 < 1 || y2 > NumY || NumX < 1) return;
    // Beyond the edge the nearest border column is taken: with 10 columns, 14 becomes 10 and -3
    // becomes 1.
    x2 = std::clamp(x2, 1, NumX);
    platform::TCanvas& cv = Screen();
    const TCellFrame f = PreviewFrame();
    cv.SetColors(kRed, kRed);
    cv.Rectangle(f.L(x2), f.Bottom(), f.R(x2), f.Top(NumY));
}

void TGraphSection::DrawBoundaryHorisontalLine(int x2, int y2, Extended, Extended, Extended) {
    // The same rule with the axes exchanged: the column must lie in the picture, while the row is
    // pulled to the nearest border row.
    if (x2 < 1 || x2 > NumX || NumY < 1) return;
    y2 = std::clamp(y2, 1, NumY);
    platform::TCanvas& cv = Screen();
    const TCellFrame f = PreviewFrame();
    cv.SetColors(kRed, kRed);
    cv.Rectangle(f.Left(), f.B(y2), f.Right(NumX), f.T(y2));
}

void TGraphSection::DrawCoordinateLines(int x1, int y1, Extended, Extended, Extended) {
    solver::DrawCrossHair(Screen(), PreviewFrame(), x1, y1, NumX, NumY, GridLines);
}

// Draws the same marks as DrawRadiusLine but captions them with the line's length; the label does
// not depend on SizeText.
void TGraphSection::DrawSmallLine(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) {
    platform::TCanvas& cv = Screen();
    solver::DrawRulerMarks(cv, PreviewFrame(), x1, x2, y1, y2, GridLines);
    cv.FontSize = 8;
    WriteLabel(x1, x2, y1, y2, LineCaption(x1, x2, y1, y2, dx, dy, dz));
}

void TGraphSection::DrawSmallRectangle(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz,
                                       bool ViewerType) {
    platform::TCanvas& cv = Screen();
    solver::DrawMeasureFrame(cv, PreviewFrame(), x1, x2, y1, y2, ViewerType, GridLines);
    // Without ViewerType only the frame is drawn, and the count and area are left out.
    if (!ViewerType) return;
    cv.FontSize = 8;
    cv.SetColors(kGrey, kLightYellow);
    WriteLabel(x1, x2, y1, y2, CountAreaCaption(x1, x2, y1, y2, dx, dy, dz));
}

void TGraphSection::DrawSectionLine(int x1, int x2, int y1, int y2, Extended, Extended, Extended) {
    const solver::TSectionLineExtent e =
        solver::DrawSectionLineCells(Screen(), PreviewFrame(), x1, x2, y1, y2, NumX, NumY);
    // The length and both limits are kept in members after the drawing, so they describe the last
    // previewed section line.
    LengthCoordDifSection = e.Length;
    MinCordValue = e.MinCord;
    MaxCordValue = e.MaxCord;
}

}  // namespace editor
