// The gas geometry editor.
#include "editor-geometry/window/Unit1.h"
#include "editor/window/EditorProgram.h"

// Hands the shared editor program this window's caption and a factory that makes its form.
int main(int argc, char** argv) {
    return editor::RunEditorProgram(argc, argv, editor_geometry::kGeometryCaption,
                                    [] { return std::make_unique<editor_geometry::TForm1>(); });
}
