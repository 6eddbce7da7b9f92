// The heat rod.
#include "fields1d/window/FieldMain.h"
#include "fields1d/window/RodForm.h"

// Runs the rod's window and returns the event loop's exit code.
int main(int argc, char** argv) { return fields1d::RunFieldProgram<calrod::TForm1>(argc, argv, "Тепловой стержень"); }
