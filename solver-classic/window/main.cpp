// The earlier build of the gas-dynamics solver.
#include "solver-classic/window/Unit1.h"
#include "solver/window/SolverProgram.h"

int main(int argc, char** argv) {
    return solver::RunSolverProgram(argc, argv, "Quorvane Solver",
                                    [] { return std::make_unique<solver_classic::TForm1>(); });
}
