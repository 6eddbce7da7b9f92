/*
 * Turns pointer positions into cells, offsets, zooms, section numbers and scale values without
 * touching a widget. The functions keep no state: what a drag must remember, such as the press
 * point, the press value or the TPaging record, is held by the caller and passed in on each move.
 * Some calls update that state through references, so their order matters within a drag.
 */
#include "solver/control/ViewTools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/Functions.h"
#include "platform/Numbers.h"
#include "solver/control/MainWindowRules.h"
#include "solver/control/ViewRules.h"

namespace solver {

TToolCursor ToolCursor(int typeMouse) {
    switch (typeMouse) {
        case ToolPan:
        case ToolGraphRegionMove:
        case ToolVectorRegionMove:
            return TToolCursor::SizeAll;
        case ToolVectorLine:
        case ToolVectorRectangle:
        case ToolLineGraph:
        case ToolSurfaceGraph:
            return TToolCursor::Cross;
        default:
            return TToolCursor::Default;
    }
}

TSectionCell PixelToCell(Extended zoom, int DrawX, int DrawY, int NumY, int X, int Y) {
    const Extended z = zoom > 0 ? zoom : 1;
    // With zoom 4, DrawX 10, DrawY 3 and NumY 20, pixel (9, 9) gives column 2 + 10 + 1 = 13 and
    // row 20 - 2 - 3 = 15.
    return {static_cast<int>(platform::Trunc(X / z)) + DrawX + 1, NumY - static_cast<int>(platform::Trunc(Y / z)) - DrawY};
}

TSectionCell PixelToCell(const TSectionView& v, int X, int Y) {
    return PixelToCell(v.Coeffitiont, v.DrawX, v.DrawY, v.NumY, X, Y);
}

bool CellInSection(const TSectionView& v, TSectionCell c) {
    return c.x >= 1 && c.x <= v.NumX && c.y >= 1 && c.y <= v.NumY;
}

TSectionCell ClampCell(const TSectionView& v, TSectionCell c) {
    // An empty section yields cell 1, because std::clamp needs an upper bound not below the lower.
    return {std::clamp(c.x, 1, std::max(1, v.NumX)), std::clamp(c.y, 1, std::max(1, v.NumY))};
}

bool MovedOneCell(int X, int Y, int cordx, int cordy, Extended zoom) {
    return std::abs(X - cordx) >= zoom || std::abs(Y - cordy) >= zoom;
}

TCellStep WholeCellStep(int pos, int& reference, Extended zoom) {
    const Extended z = zoom > 0 ? zoom : 1;
    const int d = pos - reference;
    if (std::abs(d) < z) return {};
    // With zoom 8 and reference 100, position 119 gives 2 cells and 81 gives -2.
    const int k = static_cast<int>(platform::Trunc(std::abs(d) / z));
    reference = pos;
    return {true, d > 0 ? k : -k};
}

int PanOffset(int offset, int cells, int count) {
    // A step that would pass 0 is dropped whole, not shortened: offset 2 with 3 cells stays 2.
    if (cells > 0) return offset - cells >= 0 ? offset - cells : offset;
    return ClampOffset(offset - cells, count);
}

int PhaseMoveX(int phase, int cells) { return phase + cells; }

int PhaseMoveY(int phase, int cells) {
    if (cells > 0) return phase - cells >= 0 ? phase - cells : phase;
    return phase - cells;
}

TZoomDrag ZoomAboutCell(int Y, int cordx, int cordy, TSectionCell press, int coeffitiontOnDown, int numX, int numY) {
    // Upward motion makes m negative and so raises the zoom: 12 pixels up gives -2.4, rounded to
    // -2, and zoom 4 becomes 6.
    const int m = static_cast<int>(platform::Round(static_cast<Extended>(Y - cordy) / 5));
    TZoomDrag r;
    r.Coeffitiont = ClampZoom(coeffitiontOnDown - m);
    // The press point's column and row counted from the picture's corner at
    // the new zoom; the offsets make them show the pressed cell.
    r.DrawX = ClampOffset(press.x - 1 - cordx / r.Coeffitiont, numX);
    // Inverts PixelToCell: with 20 rows, pressed row 15, cordy 30 and zoom 6 the offset is 20 - 15
    // - 5 = 0, and pixel 30 shows row 15 again.
    r.DrawY = ClampOffset(numY - press.y - cordy / r.Coeffitiont, numY);
    return r;
}

TPaging StartPaging(int sectionOnDown, int sectionMax, int height, int Y) {
    TPaging p;
    p.Section_OnDown = sectionOnDown;
    p.Section_Max = sectionMax;
    p.Yr_OnDown = height - Y;
    p.Yr_Max = height;
    // A picture without height pages nothing (the slope stays 0).
    p.Koef_MV = height > 0 ? (sectionMax - 1) / (height * 0.8) : 0;
    // Chosen so that the line passes through the pressed section: 41 sections, height 500 and
    // section 20 pressed at Y 200 give slope 0.1 and intercept 20 - 30 = -10.
    p.kfb_MV = sectionOnDown - p.Yr_OnDown * p.Koef_MV;
    return p;
}

int PageSection(TPaging& p, int height, int Y) {
    const Extended h = height - Y;
    int n = static_cast<int>(platform::Round(h * p.Koef_MV + p.kfb_MV));
    if (n < 1) {
        n = 1;
        // Continuing those numbers, h = 50 gives -5, so section 1 is shown and the intercept
        // becomes -4; at h = 60 the next page, 2, already appears.
        p.kfb_MV = 1 - h * p.Koef_MV;
    }
    if (n > p.Section_Max) {
        n = std::max(1, p.Section_Max);
        p.kfb_MV = n - h * p.Koef_MV;
    }
    return n;
}

namespace {

// The added 1 makes the factor start at 1 on the press point, so values change without a jump and
// the divisor is never below 1.
Extended Factor(int pos, int pressPos, Extended K) { return std::abs(pos - pressPos) / (K > 0 ? K : 1) + 1; }

}  // namespace

Extended GrowUp(Extended onDown, int pos, int pressPos, Extended K) {
    if (pos < pressPos) return onDown * Factor(pos, pressPos, K);
    if (pos > pressPos) return onDown / Factor(pos, pressPos, K);
    return onDown;
}

Extended GrowDown(Extended onDown, int pos, int pressPos, Extended K) {
    if (pos < pressPos) return onDown / Factor(pos, pressPos, K);
    if (pos > pressPos) return onDown * Factor(pos, pressPos, K);
    return onDown;
}

int ThinningByDrag(int onDown, int pos, int pressPos, Extended K) {
    if (pos == pressPos) return onDown;
    return std::max(1, static_cast<int>(platform::Round(GrowUp(onDown, pos, pressPos, K))));
}

Extended ScaleMargin(Extended minValue, Extended maxValue) {
    const Extended magnitude = std::max(std::fabs(minValue), std::fabs(maxValue));
    // The fallback keeps the margin above zero when both bounds are 0.
    return magnitude > 0 ? magnitude * 1e-4 : 1e-4;
}

Extended DragUpperBound(Extended maxOnDown, Extended minValue, int Y, int cordy, Extended K) {
    const Extended v = GrowDown(maxOnDown, Y, cordy, K);
    const Extended margin = ScaleMargin(minValue, v);
    // With a lower bound of 100 and a dragged value of 90 the margin is 0.01 and the result
    // 100.01.
    return v < minValue + margin ? minValue + margin : v;
}

Extended DragLowerBound(Extended minOnDown, Extended maxValue, int Y, int cordy, Extended K) {
    const Extended v = GrowDown(minOnDown, Y, cordy, K);
    const Extended margin = ScaleMargin(v, maxValue);
    return v > maxValue - margin ? maxValue - margin : v;
}

TRegionShift GraphRegionShift(int X, int Y, int& cordx, int& cordy, int zoom) {
    // Both axes are stepped before either is tested, since each call moves its own reference
    // point.
    const TCellStep sx = WholeCellStep(X, cordx, zoom);
    const TCellStep sy = WholeCellStep(Y, cordy, zoom);
    // Pixel Y grows downward while section rows grow upward, hence the sign change.
    return {sx.Handled || sy.Handled, sx.Cells, -sy.Cells};
}

std::string ReadoutInteger(const std::string& caption, int value) { return caption + std::to_string(value); }

std::string ReadoutReal(const std::string& caption, Extended value) {
    std::string text = platform::FloatToStrFixed(value, std::max(0, common::DecimalsForMagnitude(value) - 1));
    if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
    return caption + text;
}

}  // namespace solver
