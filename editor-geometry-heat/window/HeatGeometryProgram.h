#pragma once
// The heat geometry editor's program: the windows of the gas geometry
// editor's program, with the heat solver's thermal constants dialog and a
// cell window of six lines in the heat solver's layout.
#include <memory>

#include "editor-geometry-heat/window/HeatUnit1.h"
#include "editor/window/EditorProgram.h"

namespace solver {
class TScanerForm;
}

namespace editor_geometry_heat {

class THeatGeometryProgramWindows {
public:
    explicit THeatGeometryProgramWindows(TForm1& form);
    ~THeatGeometryProgramWindows();
    THeatGeometryProgramWindows(const THeatGeometryProgramWindows&) = delete;
    THeatGeometryProgramWindows& operator=(const THeatGeometryProgramWindows&) = delete;

private:
    editor::TEditorProgramWindows shared_;
    struct TWindows;
    std::unique_ptr<TWindows> windows_;
};

int RunHeatGeometryProgram(int& argc, char** argv);

}  // namespace editor_geometry_heat
