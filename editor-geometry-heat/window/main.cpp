// The heat geometry editor.
#include "editor-geometry-heat/window/HeatGeometryProgram.h"

int main(int argc, char** argv) { return editor_geometry_heat::RunHeatGeometryProgram(argc, argv); }
