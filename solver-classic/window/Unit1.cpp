#include "solver-classic/window/Unit1.h"

#include <algorithm>

namespace solver_classic {

solver::TSolverWindowData ClassicWindowData() {
    solver::TSolverWindowData d = solver::GasWindowData();
    d.Caption = "Quorvane Solver";
    // No help menu: its items and their commands are not made at all.
    d.Menu.Remove("N70");
    // The start screen ends with the examples: no heading of web links and no links.
    std::erase_if(d.StartScreen, [](const solver::TStartLabel& l) { return l.Number >= 26 && l.Number <= 34; });
    // Nothing is left that opens a line of the help list.
    d.HelpLinks.clear();
    d.AboutVersion = "Версия 3.01";
    return d;
}

}  // namespace solver_classic
