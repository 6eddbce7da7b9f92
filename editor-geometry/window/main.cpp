// The gas geometry editor.
#include "editor-geometry/window/GeometryProgram.h"

int main(int argc, char** argv) { return editor_geometry::RunGeometryProgram(argc, argv); }
