#pragma once
// The start of an automaton editor: the application, the main window made
// by the program (the gas automaton editor's or a variant of it), then the
// windows that serve it, in the program's order, each handed to the main
// window before the message loop starts.
#include <functional>
#include <memory>
#include <string>

#include "editor/window/Unit1.h"

namespace editor {

// Every window of an editor program, made for its main window and handed
// to it as the program does (the window tests make them so too).
class TEditorProgramWindows {
public:
    explicit TEditorProgramWindows(TForm1& form);
    ~TEditorProgramWindows();
    TEditorProgramWindows(const TEditorProgramWindows&) = delete;
    TEditorProgramWindows& operator=(const TEditorProgramWindows&) = delete;

private:
    struct TWindows;
    std::unique_ptr<TWindows> windows_;
};

int RunEditorProgram(int& argc, char** argv, const std::string& title,
                     const std::function<std::unique_ptr<TForm1>()>& makeMainWindow);

}  // namespace editor
