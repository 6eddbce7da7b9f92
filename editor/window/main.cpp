// The gas automaton editor.
#include "editor/window/EditorProgram.h"

// Starts the editor, handing over a factory that makes the TForm1 main window.
int main(int argc, char** argv) {
    return editor::RunEditorProgram(argc, argv, "Quorvane  Имитационное моделирование газа",
                                    [] { return std::make_unique<editor::TForm1>(); });
}
