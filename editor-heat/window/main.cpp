// The heat automaton editor.
#include "editor-heat/window/HeatForm.h"
#include "editor/window/EditorProgram.h"

// Passes a factory rather than a window, so RunEditorProgram decides when the heat editor's TForm1
// is built.
int main(int argc, char** argv) {
    return editor::RunEditorProgram(argc, argv, "Quorvane  Имитационное моделирование теплопроводности",
                                    [] { return std::make_unique<editor_heat::TForm1>(); });
}
