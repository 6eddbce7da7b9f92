// The gas-dynamics solver.
#include "solver/window/SolverProgram.h"

// The window comes as a factory, so RunSolverProgram decides when TForm1 is built.
int main(int argc, char** argv) {
    return solver::RunSolverProgram(argc, argv, "Quorvane Газодинамический симулятор Solver",
                                    [] { return std::make_unique<solver::TForm1>(); });
}
