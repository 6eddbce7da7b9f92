// The heat conduction solver.
#include "solver-heat/window/HeatProgram.h"
#include "solver-heat/window/Unit1.h"
#include "solver/window/SolverProgram.h"

int main(int argc, char** argv) {
    solver_heat::THeatProgram program;
    // The window comes from a factory because Qt allows no widget before its application object
    // exists.
    return solver::RunSolverProgram(
        argc, argv, "Quorvane Тепловой симулятор", [] { return std::make_unique<solver_heat::TForm1>(); }, &program);
}
