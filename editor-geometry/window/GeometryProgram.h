#pragma once
// The windows of the geometry editor's program: the automaton editor's,
// then the statistics set-up dialog and its probe lists.
#include <memory>

#include "editor-geometry/window/Unit1.h"
#include "editor/window/EditorProgram.h"

namespace editor_geometry {

class TGeometryProgramWindows {
public:
    explicit TGeometryProgramWindows(editor::TForm1& form);
    ~TGeometryProgramWindows();
    TGeometryProgramWindows(const TGeometryProgramWindows&) = delete;
    TGeometryProgramWindows& operator=(const TGeometryProgramWindows&) = delete;

private:
    struct TWindows;
    std::unique_ptr<TWindows> windows_;
};

int RunGeometryProgram(int& argc, char** argv);

}  // namespace editor_geometry
