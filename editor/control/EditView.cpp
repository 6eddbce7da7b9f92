/*
 * Turns pointer pixels into section cells, and drags, frames and drawn lines into scroll offsets,
 * zoom and section choices. The view functions share TEditView: cells count from 1, DrawX counts
 * the columns hidden at the left, and rows run down from NumY at the top. The drag tools expect a
 * press point such as TEditGesture::Press stores, and TIntervalByClicks keeps a drawn line between
 * two presses. SectionAndDepth and IntervalAndSection only compute a result and leave any view
 * alone.
 */
#include "editor/control/EditView.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Names.h"
#include "platform/Numbers.h"
#include "solver/control/ViewRules.h"

namespace editor {

TSectionCell EditPixelToCell(const TEditView& v, int X, int Y) {
    return solver::PixelToCell(v.Coeffitiont, v.DrawX, v.DrawY, v.NumY, X, Y);
}

bool EditCellInSection(const TEditView& v, TSectionCell c) {
    return c.x >= 1 && c.x <= v.NumX && c.y >= 1 && c.y <= v.NumY;
}

bool EditMoved(const TEditView& v, int X, int Y, int cordx, int cordy) {
    return solver::MovedOneCell(X, Y, cordx, cordy, v.Coeffitiont);
}

bool DragView(TEditView& v, int X, int Y, int& cordx, int& cordy) {
    const solver::TCellStep sx = solver::WholeCellStep(X, cordx, v.Coeffitiont);
    const solver::TCellStep sy = solver::WholeCellStep(Y, cordy, v.Coeffitiont);
    // The axes step separately: one whose move is not Handled keeps its offset.
    if (sx.Handled) v.DrawX = solver::PanOffset(v.DrawX, sx.Cells, v.NumX);
    if (sy.Handled) v.DrawY = solver::PanOffset(v.DrawY, sy.Cells, v.NumY);
    return sx.Handled || sy.Handled;
}

TZoomDragResult EditZoomDrag(const TEditView& atPress, int Y, int cordx, int cordy) {
    const TSectionCell c0 = EditPixelToCell(atPress, cordx, cordy);
    const Extended C0 = atPress.Coeffitiont;
    // Pixel Y grows downwards, so a move up gives a negative k and a larger zoom: 10 pixels up
    // from zoom 10 give k = -2 and c = 12. The sum starts from the zoom at the press, so repeated
    // calls during one drag do not accumulate.
    const auto k = platform::Round(static_cast<Extended>(Y - cordy) / 5);
    Extended c = C0 - static_cast<Extended>(k);
    if (c <= 2) c = 2;
    if (c >= 25) c = 25;
    // ax and ay are the distances, in cells of the new size, from the picture's left and top edges
    // to the pressed cell's centre. With C0 = 10, c = 20, DrawX = 0 and cell 10, ax = 9.5 * 10 /
    // 20 = 4.75 and DrawX becomes 5, which puts the centre at pixel 90 instead of 95.
    const Extended ax = (c0.x - 0.5 - atPress.DrawX) * C0 / c;
    const Extended ay = (atPress.NumY - c0.y + 0.5 - atPress.DrawY) * C0 / c;
    TZoomDragResult r;
    r.Coeffitiont = c;
    r.DrawX = solver::ClampOffset(static_cast<int>(platform::Trunc(c0.x - ax)), atPress.NumX);
    r.DrawY = solver::ClampOffset(static_cast<int>(platform::Trunc(atPress.NumY - c0.y - ay + 1)), atPress.NumY);
    return r;
}

namespace {

// The shown cell counted from a frame's first one that goes to the middle.
int MiddleOffset(int n) { return n % 2 == 0 ? n / 2 : (n - 1) / 2 + 1; }

}  // namespace

bool ZoomToFrame(TEditView& v, int& SecondCoeffitiont, int W, int H, int x1, int x2, int y1, int y2) {
    const int a = std::min(x1, x2), b = std::max(x1, x2);
    const int c = std::min(y1, y2), d = std::max(y1, y2);
    const int w = b - a + 1, h = d - c + 1;
    // The tighter axis decides: 20 by 10 cells in 400 by 300 pixels allow 20 and 30, so m = 20.
    int m = std::min(static_cast<int>(platform::Trunc(static_cast<Extended>(W) / w)),
                     static_cast<int>(platform::Trunc(static_cast<Extended>(H) / h)));
    if (m > 25) m = 25;
    // Zero pixels per cell would divide every later conversion by zero.
    if (m < 1) return false;
    const Extended mm = m;
    // Less than one spare cell means the frame fills this axis and starts at the edge; otherwise
    // its middle cell goes to the middle of the box.
    if (W - w * m < m)
        v.DrawX = a - 1;
    else
        v.DrawX = static_cast<int>(platform::Trunc(a + MiddleOffset(w) - 1 - (W / 2.0) / mm));
    if (H - h * m < m)
        v.DrawY = v.NumY - d;
    else
        v.DrawY = static_cast<int>(platform::Trunc(v.NumY - (c + MiddleOffset(h) - 1) - (H / 2.0) / mm + 1));
    // Centring a frame near the left or top edge can give a negative offset, which is cut to 0.
    v.DrawX = std::max(0, v.DrawX);
    v.DrawY = std::max(0, v.DrawY);
    SecondCoeffitiont = m;
    v.Coeffitiont = m;
    return true;
}

namespace {

// The values must stay consecutive, because Across derives Field as NewSection - kX + 1.
constexpr int kX = 8, kY = 9, kZ = 10;

bool LineInside(int x1, int x2, int y1, int y2, int numX, int numY) {
    return x1 >= 1 && x1 <= numX && x2 >= 1 && x2 <= numX && y1 >= 1 && y1 <= numY && y2 >= 1 && y2 <= numY;
}

// The section across a line: a mostly vertical line in an X or Y section
// gives a Z section, in a Z section a Y one; a mostly horizontal line in an
// X section a Y section, in the others an X one.
void Across(TSectionSetting& r, int section, bool vertical, int number) {
    r.Moved = true;
    r.SectionNumber = number;
    if (vertical) {
        r.NewSection = section == kZ ? kY : kZ;
    } else {
        r.NewSection = section == kX ? kY : kX;
    }
    r.Field = r.NewSection - kX + 1;
}

}  // namespace

TSectionSetting SectionAndDepth(int section, int x1, int x2, int y1, int y2, int numX, int numY) {
    TSectionSetting r;
    r.Inside = LineInside(x1, x2, y1, y2, numX, numY);
    if (!r.Inside) return r;
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    if (dy > dx) {
        // In a Z section a line from (3, 10) to (5, 4) has dy = 6 and dx = 2, so it selects Y
        // section 4 with depth 7.
        Across(r, section, true, std::min(y1, y2));
        r.Depth = dy + 1;
    } else if (dy < dx) {
        Across(r, section, false, std::min(x1, x2));
        r.Depth = dx + 1;
    }
    return r;
}

TSectionSetting IntervalAndSection(int section, int x1, int x2, int y1, int y2, int cx, int cy, int numX, int numY) {
    TSectionSetting r;
    r.Inside = LineInside(x1, x2, y1, y2, numX, numY);
    if (!r.Inside) return r;
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    if (dy > dx) {
        // Only the clicked coordinate along the line is used. It is not range-checked here;
        // TIntervalByClicks::Press returns true only for a cell in the section.
        Across(r, section, true, cy);
        r.From = std::min(y1, y2);
        r.To = std::max(y1, y2);
    } else if (dy < dx) {
        Across(r, section, false, cx);
        r.From = std::min(x1, x2);
        r.To = std::max(x1, x2);
    }
    return r;
}

TStatusCoordinates StatusCoordinates(int section, int sectionNum, TSectionCell c, int nx, int ny, int nz,
                                     bool spatial) {
    // A section cell has two coordinates and the section number supplies the third: in X section
    // 7, cell (3, 5) is region cell (7, 3, 5).
    int x = c.x, y = c.y, z = sectionNum;
    if (section == kX) x = sectionNum, y = c.x, z = c.y;
    if (section == kY) x = c.x, y = sectionNum, z = c.y;
    if (x < 1 || x > nx || y < 1 || y > ny || z < 1 || z > nz) return {};
    return {platform::NumberedName("x", x), platform::NumberedName("y", y),
            spatial ? platform::NumberedName("z", z) : std::string()};
}

std::string PointerCellText(const TStatusCoordinates& c) {
    if (c.x.empty()) return "Указатель вне расчетной области";
    std::string text = "Ячейка " + c.x + " " + c.y;
    if (!c.z.empty()) text += " " + c.z;
    return text;
}

void TEditGesture::Press(TMouseButton button, int X, int Y) {
    mdown = true;
    if (button == TMouseButton::Left) {
        MDown_Left = true;
        MDown_Right = false;
    } else if (button == TMouseButton::Right) {
        MDown_Left = false;
        MDown_Right = true;
    }
    cordx = X;
    cordy = Y;
}

bool TIntervalByClicks::Press(bool cellInSection) {
    if (Phase_SetInterval == 0) Phase_SetInterval = 1;
    // The press that moves phase 0 to 1 cannot also complete the tool, as completion needs phase
    // 2.
    if (Phase_SetInterval != 2 || !cellInSection) return false;
    Phase_SetInterval = 0;
    return true;
}

void TIntervalByClicks::Release(int i1, int i2, int j1, int j2) {
    // After a completing press the phase is 0, so the release of that press stores nothing.
    if (Phase_SetInterval != 1) return;
    Phase_SetInterval = 2;
    StIntvl_x1 = i1;
    StIntvl_y1 = j1;
    StIntvl_x2 = i2;
    StIntvl_y2 = j2;
}

}  // namespace editor
