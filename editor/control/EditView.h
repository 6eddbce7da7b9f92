#pragma once
// The automaton editors' mouse arithmetic on the section picture: pixels to
// cells at a real zoom (down to one pixel per ten cells), the drag
// threshold, dragging, the zoom drag, the zoom frame and the bookkeeping of
// a gesture and of the two-step tools. The window reads the pointer and its
// controls and applies what these return; no Qt.
#include <string>

#include "platform/Extended.h"
#include "solver/control/ViewTools.h"

namespace editor {

using solver::TSectionCell;

// The renderer's view of the current section.
struct TEditView {
    Extended Coeffitiont = 1;  // pixels per cell
    int DrawX = 0;             // cells scrolled off the left edge
    int DrawY = 0;             // cells scrolled off the top edge
    int NumX = 0;
    int NumY = 0;
};

TSectionCell EditPixelToCell(const TEditView& v, int X, int Y);
bool EditCellInSection(const TEditView& v, TSectionCell c);
// The pointer has moved at least one cell size from the press point.
bool EditMoved(const TEditView& v, int X, int Y, int cordx, int cordy);

// The drag tool: whole cells of the move scroll the picture, the rest is
// dropped and the press point follows the pointer. The offsets stay within
// the section on both sides, so the picture's bitmap never outgrows it.
// True when the picture moved.
bool DragView(TEditView& v, int X, int Y, int& cordx, int& cordy);

// The zoom drag: one pixel per cell more for every 5 pixels up from the
// press point, within 2..25, the pressed cell kept about where it was.
// `atPress` is the view at the press.
struct TZoomDragResult {
    Extended Coeffitiont = 2;
    int DrawX = 0;
    int DrawY = 0;
};
TZoomDragResult EditZoomDrag(const TEditView& atPress, int Y, int cordx, int cordy);

// The zoom frame: the whole pixels per cell (at most 25) at which the framed
// cells fill a W × H paint box, the frame centred or put at the edge it
// fills. A frame with more cells than the box has pixels along an axis
// leaves the view (and the zoom step) as it was and gives false.
bool ZoomToFrame(TEditView& v, int& SecondCoeffitiont, int W, int H, int x1, int x2, int y1, int y2);

// Paging through sections: the solver's rule, unchanged.
using solver::PageSection;
using solver::StartPaging;
using solver::TPaging;

// What a line drawn with "Установить сечение и глубину рисования" or the
// two clicks of "Установить интервал и сечение рисования" set. Nothing
// unless all ends lie in the section; a line with equal extents sets only
// the mode (Moved false).
struct TSectionSetting {
    bool Inside = false;
    bool Moved = false;
    int Field = 0;  // the section-number field written: 1 X, 2 Y, 3 Z
    int SectionNumber = 0;
    int NewSection = 0;   // 8, 9 or 10
    int Depth = 0;        // depth mode: the new depth
    int From = 0, To = 0;  // interval mode: the new bounds
};
// Depth mode: the section across the line at its first cell, the depth its
// length in cells.
TSectionSetting SectionAndDepth(int section, int x1, int x2, int y1, int y2, int numX, int numY);
// Interval mode: the interval the line spans, the section through the
// clicked cell (cx, cy).
TSectionSetting IntervalAndSection(int section, int x1, int x2, int y1, int y2, int cx, int cy, int numX, int numY);

// Status panels 7 to 9 for section cell c: "x", "y" and, in a spatial
// region, "z" with the region cell's coordinates; all empty outside the
// region.
struct TStatusCoordinates {
    std::string x, y, z;
};
TStatusCoordinates StatusCoordinates(int section, int sectionNum, TSectionCell c, int nx, int ny, int nz, bool spatial);
// What the picture tells a screen reader of the pointer: the cell the
// status panels show, or that the pointer is outside the region.
std::string PointerCellText(const TStatusCoordinates& c);

enum class TMouseButton { Left, Right, Middle };

// The pressed state of one gesture. Every release ends it, wherever it
// happens, and a press stopped by a bad field ends it at once, so no move
// is taken for a drag of a gesture that is over.
struct TEditGesture {
    bool mdown = false;
    bool MDown_Left = false;
    bool MDown_Right = false;
    int cordx = 0;
    int cordy = 0;
    // The middle button keeps the flags of the other two.
    void Press(TMouseButton button, int X, int Y);
    void End() { mdown = MDown_Left = MDown_Right = false; }
};

// "Установить интервал и сечение рисования": a drag stores the line, the
// next press gives the section.
struct TIntervalByClicks {
    int Phase_SetInterval = 0;  // 0 idle, 1 pressed, 2 line stored
    int StIntvl_x1 = 0, StIntvl_y1 = 0, StIntvl_x2 = 0, StIntvl_y2 = 0;
    // True when the press completes the tool with its cell; a press outside
    // the section does nothing and the stored line waits for the next one.
    bool Press(bool cellInSection);
    void Release(int i1, int i2, int j1, int j2);
};

// The cone and the pyramid: a press advances the phase (0, 1, 2), a moved
// release stores the first shape (phase 1) or the second (phase 2), and the
// second ends the tool.
struct TTwoShapePhase {
    int Phase = 0;
    void Press() { Phase = Phase < 2 ? Phase + 1 : 2; }
    // True when this release completes the body (the phase returns to 0).
    bool Release() {
        if (Phase != 2) return false;
        Phase = 0;
        return true;
    }
};

}  // namespace editor
