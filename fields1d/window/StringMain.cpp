// The vibrating string.
#include "fields1d/window/FieldMain.h"
#include "fields1d/window/StringForm.h"

// Runs the string form under its Russian title, returning the runner's exit code.
int main(int argc, char** argv) { return fields1d::RunFieldProgram<calstring::TForm1>(argc, argv, "Колебание струны"); }
