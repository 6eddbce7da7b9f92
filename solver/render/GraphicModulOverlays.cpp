// Measuring overlays: marks drawn over the picture in the paint box while
// the user works with the mouse (cross-hair, frames, lines, the polyline
// preview, measuring captions), and the axis triad in its corner. They never
// touch b1, so the next picture wipes them.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Numbers.h"
#include "solver/render/GraphicModul.h"
#include "solver/render/SectionOverlays.h"

namespace solver {

using namespace overlay;

namespace {
// Draws the measuring marks on Screen() and leaves the picture alone. OverlayFrame turns cells
// into paint box pixels from the current zoom and scroll, and the shared overlay functions do the
// drawing. DrawLine and DrawSectionLine also leave their results in members: the length is the one
// BuildPolylineCellTable checks and uses as NumY. The captions are built apart from the drawing
// and placed afterwards. DrawAxisTriad depends on the strip edges that the bottom legends kept, so
// a legend has to be drawn before the triad can avoid it.
std::string LocaleNumber(Extended x, int decimals) { return platform::FloatToStrFixed(x, decimals); }
}  // namespace

TCellFrame TGraphSection::OverlayFrame() const {
    // Built afresh for each call, so a changed zoom, scroll or grid height takes effect at once; a
    // stored frame would go stale.
    return {static_cast<Extended>(Zoom()), DrawX, DrawY, NumY};
}

QRect TGraphSection::CellsOnPaintBox() const {
    // Without cells the result is a null rectangle.
    if (NumX <= 0 || NumY <= 0) return {};
    const TCellFrame f = OverlayFrame();
    // QRect counts its second corner as inside, hence the - 1: edges at 0 and 40 become 0 and 39,
    // a width of 40. The highest row number gives the top, since rows count upwards.
    return QRect(QPoint(f.Left(), f.Top(NumY)), QPoint(f.Right(NumX) - 1, f.Bottom() - 1));
}

std::string TGraphSection::SmallLineCaption(int x1, int x2, int y1, int y2, Extended dx, Extended dy,
                                            Extended dz) const {
    return LengthCaption(MeasureOf(Section, x1, x2, y1, y2, dx, dy, dz), LocaleNumber);
}

std::string TGraphSection::SmallRectangleCaption(int x1, int x2, int y1, int y2, Extended dx, Extended dy,
                                                 Extended dz) const {
    return CountAreaCaption(MeasureOf(Section, x1, x2, y1, y2, dx, dy, dz), LocaleNumber);
}

void TGraphSection::DrawPoint(int x, int y) {
    platform::TCanvas& cv = Screen();
    cv.SetColors(kRed, kRed);
    FillCellSquare(cv, OverlayFrame(), x, y);
}

void TGraphSection::DrawPointText(int x, int y, const std::string& s) {
    platform::TCanvas& cv = Screen();
    cv.SetColors(platform::clBlack, platform::clWhite);
    cv.FontSize = 6;
    cv.FontColor = platform::clBlack;
    const TCellFrame f = OverlayFrame();
    cv.TextOut(f.R(x), f.B(y), s);
}

void TGraphSection::DrawChoiseRectangle(int x1, int x2, int y1, int y2) {
    DrawDashedFrame(Screen(), OverlayFrame(), x1, x2, y1, y2, Zoom() == 1);
}

void TGraphSection::DrawCoordinateLines(int x1, int y1) {
    DrawCrossHair(Screen(), OverlayFrame(), x1, y1, NumX, NumY, GridLines);
}

void TGraphSection::DrawVerticalLine(int x2, int y2, Extended, Extended, Extended) {
    DrawColumnMark(Screen(), OverlayFrame(), x2, y2, NumX, NumY);
}

void TGraphSection::DrawHorisontalLine(int x2, int y2, Extended, Extended, Extended) {
    DrawRowMark(Screen(), OverlayFrame(), x2, y2, NumX, NumY);
}

void TGraphSection::DrawLine(int x1, int x2, int y1, int y2) {
    // Ends out of reach draw nothing and leave LengthCoordDifSection at its earlier value.
    if (!WithinReach(x1, x2) || !WithinReach(y1, y2)) return;
    LengthCoordDifSection = DrawCellLine(Screen(), OverlayFrame(), x1, x2, y1, y2, Zoom() == 1);
}

void TGraphSection::DrawSectionLine(int x1, int x2, int y1, int y2, Extended, Extended, Extended) {
    if (!WithinReach(x1, x2) || !WithinReach(y1, y2)) return;
    const TSectionLineExtent e = DrawSectionLineCells(Screen(), OverlayFrame(), x1, x2, y1, y2, NumX, NumY);
    // Length and both limits are replaced together, as SetCoordinateLine does; DrawLine replaces
    // the length alone.
    LengthCoordDifSection = e.Length;
    MinCordValue = e.MinCord;
    MaxCordValue = e.MaxCord;
}

void TGraphSection::DrawSmallLine(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) {
    platform::TCanvas& cv = Screen();
    const TCellFrame f = OverlayFrame();
    DrawRulerMarks(cv, f, x1, x2, y1, y2, GridLines);
    cv.FontSize = 8;
    cv.FontColor = platform::clBlack;
    const std::string caption = SmallLineCaption(x1, x2, y1, y2, dx, dy, dz);
    const TLabelPlace at = LabelPlace(f.CentreX(x2), f.CentreY(y2), x1, x2, y1, y2, CharCount(caption));
    // Drawn after the marks, so the caption lies on top. Only the left and upper sides are held: x
    // = -12 becomes 0, while a large x is left as it is.
    cv.TextOut(std::max(0, at.x), std::max(0, at.y), caption);
}

void TGraphSection::DrawSmallRectangle(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz,
                                       bool ViewerType) {
    platform::TCanvas& cv = Screen();
    const TCellFrame f = OverlayFrame();
    DrawMeasureFrame(cv, f, x1, x2, y1, y2, ViewerType, GridLines);
    // Without ViewerType the frame alone is drawn and the caption is never computed.
    if (!ViewerType) return;
    cv.FontSize = 8;
    cv.FontColor = platform::clBlack;
    const std::string caption = SmallRectangleCaption(x1, x2, y1, y2, dx, dy, dz);
    const TLabelPlace at = LabelPlace(f.CentreX(x2), f.CentreY(y2), x1, x2, y1, y2, CharCount(caption));
    const int x = LabelLeft(at.x, view_.PaintBoxWidth(), cv.TextWidth(caption));
    // Keeps 15 pixels for the line of text: in a paint box 400 high, y = 395 becomes 385. The
    // lower limit is applied last, so it wins in a box under 15 pixels.
    const int y = std::min(std::max(at.y, 0), view_.PaintBoxHeight() - 15);
    cv.SetColors(kGrey, kLightYellow);
    cv.TextOut(x, y, caption);
}

void TGraphSection::DrawRectangle(int x1, int x2, int y1, int y2) {
    DrawBandFrame(Screen(), OverlayFrame(), x1, x2, y1, y2);
}

void TGraphSection::DrawCircle(int x1, int x2, int y1, int y2, bool FullCircle) {
    DrawCircleCells(Screen(), OverlayFrame(), x1, x2, y1, y2, NumX, NumY, FullCircle, false);
}

void TGraphSection::DrawAxisTriad() {
    // Sections 8 to 10 are the planes across X, Y and Z; a polyline section, 11, gets no triad.
    if (!LoadRegion || Section < 8 || Section > 10) return;
    platform::TCanvas& cv = Screen();
    const int W = view_.PaintBoxWidth();
    int H = view_.PaintBoxHeight();
    // The triad stands in the lower right corner, above the legend strip
    // where the strip reaches under it (it would cover the scale's right end
    // and its last label).
    if (legendStripTop_ >= 0) {
        const int c = Zoom();
        // The strip was kept in picture pixels, so the scroll is taken off: a top of 586 with
        // DrawY = 10 and c = 4 is 546 on the screen. A negative kept top skips this step.
        const int stripTop = legendStripTop_ - DrawY * c, stripRight = legendStripRight_ - DrawX * c;
        // The triad moves only if its 120 pixel corner overlaps the strip. For stripRight = 600, W
        // = 700 gives 580 < 600 and H becomes stripTop - 2; W = 800 gives 680 and H stays.
        if (W - 120 < stripRight && H > stripTop) H = stripTop - 2;
    }
    // The qualifier is needed: inside the class the plain name finds this method and hides the
    // free function.
    solver::DrawAxisTriad(cv, W, H, Section, kGreen);
}

}  // namespace solver
