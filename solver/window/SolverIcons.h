#pragma once
#include <QIcon>

namespace solver {

// The picture of the main window's tool button `ToolButton<number>`, drawn
// in code; an empty picture for a number without one.
QIcon SolverToolIcon(int number);

}  // namespace solver
