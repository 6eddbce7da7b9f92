#pragma once
// The earlier build's main window: the gas solver's window with a shorter
// caption, a start screen without web links, no help menu and an older
// version in the about box. Everything else, the commands added to the gas
// window later among them, it has by inheritance.
#include "solver/window/Unit1.h"

namespace solver_classic {

// The gas window's data less what the earlier build has not.
solver::TSolverWindowData ClassicWindowData();

class TForm1 : public solver::TForm1 {
public:
    using solver::TForm1::TForm1;

protected:
    // The caption (and with it the caption after a load), the start screen,
    // the menus and the about texts; the rules that use them are the gas
    // window's.
    solver::TSolverWindowData WindowData() const override { return ClassicWindowData(); }
};

}  // namespace solver_classic
