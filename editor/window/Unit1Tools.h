#pragma once
// What the main window keeps of the mouse tools between events: the
// gesture, the interval bounds, the press values of paging and zooming, and
// the two shapes of the cone and the pyramid; and the tool buttons with the
// code each sets.
#include <array>
#include <memory>

#include "editor/control/EditView.h"
#include "editor/control/Painting.h"
#include "platform/Extended.h"

namespace editor {

struct TMouseToolState {
    TEditGesture Gesture;
    TIntervalByClicks IntervalClicks;
    // The layer interval of interval mode, read at a left press.
    int IntervalBoundary1 = 0;
    int IntervalBoundary2 = 0;
    // Paging (117, 304) from the press.
    TPaging Paging;
    // The zoom drag (116): the view at the press.
    int DrawX_OnDown = 0;
    int DrawY_OnDown = 0;
    Extended Coeffitiont_OnDown = 0;
    // The cone: its first circle and, for the preview, that circle's cells.
    TTwoShapePhase Conus;
    int Conusx1 = 0, Conusy1 = 0, Conusradius1 = 0;
    int Conusx2 = 0, Conusy2 = 0, Conusradius2 = 0;
    int ConusCirclex1 = 0, ConusCircley1 = 0, ConusCirclex2 = 0, ConusCircley2 = 0;
    // The pyramid: its two rectangles; full or hollow by its button.
    TTwoShapePhase Piramida;
    int Piramidafx1 = 0, Piramidafy1 = 0, Piramidafx2 = 0, Piramidafy2 = 0;
    int Piramidasx1 = 0, Piramidasy1 = 0, Piramidasx2 = 0, Piramidasy2 = 0;
    bool FullPiramida = true;
};

// One tool button: its number, the code it sets and what it does with the
// fill-method group.
enum class TFillGroup { Unchanged, Hidden, Shown };
struct TToolButtonEntry {
    int Button = 0;
    int Code = 0;
    TFillGroup FillGroup = TFillGroup::Unchanged;
};
// The tool buttons that set a code; with the automaton's run, stop and step
// buttons they form the group of which one is pressed.
extern const std::array<TToolButtonEntry, 27> kToolButtons;
extern const std::array<int, 3> kAutomatonButtons;

class TForm1;
// The progress box of a large filled rectangle over the window's picture.
std::unique_ptr<TFillProgress> NewFillProgressBox(TForm1& form);

}  // namespace editor
