#pragma once
// The start of a solver program: the application, the main window made by
// the program (the gas solver's or a variant of it), then the windows that
// serve it, each handed to the main window before the message loop starts.
#include <functional>
#include <memory>
#include <string>

#include "solver/window/Unit1.h"

namespace solver {

int RunSolverProgram(int& argc, char** argv, const std::string& title,
                     const std::function<std::unique_ptr<TForm1>()>& makeMainWindow);

}  // namespace solver
